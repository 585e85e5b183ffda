#pragma once

#include "progress/progress.h"

#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace korbal {

// Long work's progress in a window-modal dialog with Cancel. The dialog shows itself only
// when the work takes longer than a second; quick work never flashes it.
class CancellableProgress final : public Progress {
public:
    CancellableProgress(QWidget* parent, const QString& title, const QString& cancelText);
    ~CancellableProgress() override;

    bool Report(double fraction, const QString& stage) override;

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace korbal
