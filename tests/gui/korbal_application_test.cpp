#include "data/number_parsing.h"
#include "main_window/korbal_application.h"
#include "modal_dialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// A handler that converts a text nobody checked, as an untested field would.
class Throwing : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            korbal::ParseNumber(QStringLiteral("12a"));
        }
        return QObject::event(event);
    }
};

} // namespace

class KorbalApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void errorInAHandlerIsShownAndTheProgramGoesOn() {
        QString shown;
        const korbal::testing::OnNextModal<QMessageBox> message([&shown](QMessageBox& box) {
            shown = box.text();
            box.accept();
        });
        Throwing target;
        QEvent event(QEvent::User);
        QCOMPARE(QCoreApplication::sendEvent(&target, &event), false);
        QCOMPARE(shown, QStringLiteral("'12a' is not a valid number"));
    }

    // A display name set by the program is appended to every window's caption by the X11
    // platform ("Results — Korbal"); an unset one follows the application's name.
    void captionsAreTheWindowsOwnTexts() {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Korbal"));
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        const QString display = QGuiApplication::applicationDisplayName();
        QCoreApplication::setApplicationName(name);
        QCOMPARE(display, QStringLiteral("probe"));
    }
};

int main(int argc, char* argv[]) {
    korbal::KorbalApplication application(argc, argv);
    KorbalApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "korbal_application_test.moc"
