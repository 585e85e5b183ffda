#pragma once

#include "scripted_prompter.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string>

namespace korbal::testing {

// Acts on the modal dialog that the test's next step opens, from inside the dialog's own event
// loop. Declare it, then do what opens the dialog:
//
//     OnNextModal<SettingsDialog> settings([](SettingsDialog& dialog) { ... });
//     QTest::mouseClick(settingsButton, Qt::LeftButton);
//
// The test fails when no modal dialog comes, or one of another type (which is closed). What act
// leaves open is closed, so that a failed check inside act cannot hang the test. A dialog that
// never came fails the test when this goes, unless the test has failed already.
template <typename Dialog> class OnNextModal {
public:
    explicit OnNextModal(std::function<void(Dialog&)> act) : act_(std::move(act)) {
        timer_.setSingleShot(true);
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Run(); });
        timer_.start();
    }
    OnNextModal(const OnNextModal&) = delete;
    OnNextModal& operator=(const OnNextModal&) = delete;
    ~OnNextModal() {
        if (!fired_ && !QtTestFailure::TestFailed()) {
            QtTestFailure::Report("no modal dialog appeared");
        }
    }

    // Whether the dialog came and act ran on it.
    bool Seen() const { return seen_; }

private:
    void Run() {
        fired_ = true;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            QtTestFailure::Report("no modal dialog appeared");
            return;
        }
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog == nullptr) {
            QtTestFailure::Report(std::string("an unexpected modal window appeared: ") +
                                  modal->metaObject()->className() + " \"" +
                                  modal->windowTitle().toStdString() + '"');
            modal->close();
            return;
        }
        seen_ = true;
        act_(*dialog);
        if (dialog->isVisible()) {
            dialog->close(); // a dialog rejects on closing
        }
    }

    std::function<void(Dialog&)> act_;
    QTimer timer_;
    bool fired_ = false;
    bool seen_ = false;
};

// Fails the test on any modal window that appears while it lives, and closes it: for steps that
// must not open one (a refused command), so that a regression fails instead of hanging.
class NoModal {
public:
    NoModal() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                QtTestFailure::Report(std::string("an unexpected modal window appeared: ") +
                                      modal->metaObject()->className());
                modal->close();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

} // namespace korbal::testing
