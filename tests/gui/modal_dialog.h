#pragma once

#include "scripted_prompter.h"

#include <QApplication>
#include <QElapsedTimer>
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
// Work before the dialog may show a modal window of its own (progress): it is waited out. One
// of another type that stays fails the test and is closed. What act leaves open is closed, so
// that a failed check inside act cannot hang the test. A dialog that never came fails the test
// when this goes, unless the test has failed already.
template <typename Dialog> class OnNextModal {
public:
    explicit OnNextModal(std::function<void(Dialog&)> act) : act_(std::move(act)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    OnNextModal(const OnNextModal&) = delete;
    OnNextModal& operator=(const OnNextModal&) = delete;
    ~OnNextModal() {
        if (!seen_ && !QtTestFailure::TestFailed()) {
            QtTestFailure::Report("no modal dialog appeared");
        }
    }

    // Whether the dialog came and act ran on it.
    bool Seen() const { return seen_; }

private:
    static constexpr int ForeignModalMilliseconds = 5000;

    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (auto* dialog = qobject_cast<Dialog*>(modal)) {
            timer_.stop();
            seen_ = true;
            act_(*dialog);
            if (dialog->isVisible()) {
                dialog->close(); // a dialog rejects on closing
            }
            return;
        }
        if (modal != foreign_) {
            foreign_ = modal;
            foreignSince_.start();
        } else if (foreignSince_.elapsed() > ForeignModalMilliseconds) {
            timer_.stop();
            QtTestFailure::Report(std::string("an unexpected modal window appeared: ") +
                                  modal->metaObject()->className() + " \"" +
                                  modal->windowTitle().toStdString() + '"');
            modal->close();
        }
    }

    std::function<void(Dialog&)> act_;
    QTimer timer_;
    QWidget* foreign_ = nullptr;
    QElapsedTimer foreignSince_;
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
