/*
 * Adapts the Progress interface to a window-modal QProgressDialog with 1000 steps. Report updates
 * the stage text and value, and returns false once Cancel has been pressed. Auto-close and
 * auto-reset are off, so the dialog stays until this object is destroyed.
 */
#include "cancellable_progress.h"

#include <QProgressDialog>
#include <algorithm>

namespace korbal {

namespace {
constexpr int Steps = 1000;
} // namespace

CancellableProgress::CancellableProgress(QWidget* parent, const QString& title,
                                         const QString& cancelText)
    : dialog_(std::make_unique<QProgressDialog>(QString(), cancelText, 0, Steps, parent)) {
    dialog_->setWindowTitle(title);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(1000);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
}

CancellableProgress::~CancellableProgress() = default;

bool CancellableProgress::Report(double fraction, const QString& stage) {
    dialog_->setLabelText(stage);
    // A modal progress dialog handles the pending events here, Cancel among them.
    dialog_->setValue(std::clamp(int(fraction * Steps), 0, Steps));
    return !dialog_->wasCanceled();
}

} // namespace korbal
