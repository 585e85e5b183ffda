/*
 * Tests the about box. Its Help caption and credit labels follow the chosen language. Clicking
 * Help closes the box and opens the language's help file through the router at the default topic.
 * Enter, keypad Enter and Esc close the box without opening help. The grabbed image shows a black
 * frame around the artwork.
 */
#include "data/basin_state.h"
#include "dialogs/about_box.h"
#include "dialogs/help_file.h"
#include "dialogs/help_router.h"
#include "dialogs/help_window.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace korbal;

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void helpButtonOpensTheContentsInTheLanguage_data();
    void helpButtonOpensTheContentsInTheLanguage();
    void enterAndEscClose_data();
    void enterAndEscClose();
    void blackFrameAroundTheArtwork();
};

namespace {

// Help files are looked up relative to the examples directory fixed at build time.
const QString HelpDirectory = QStringLiteral(KORBAL_EXAMPLES_DIR "/../help");

} // namespace

void AboutBoxTest::helpButtonOpensTheContentsInTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("credit");
    QTest::addColumn<QString>("helpFile");
    // Each row gives a language, the Help caption, the credit shown in both the label and its
    // shadow, and the help file the router must open.
    QTest::newRow("English") << korbal::EnglishLanguage << "&Help"
                             << "Erosion control"
                             << "Korbal_EN.html";
    QTest::newRow("Serbian") << korbal::SerbianLanguage << "&Pomoć"
                             << "Zaštita od erozije"
                             << "Korbal_SR.html";
}

void AboutBoxTest::helpButtonOpensTheContentsInTheLanguage() {
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QString, credit);
    QFETCH(QString, helpFile);

    // As the main window does at start: the help file follows the language.
    HelpRouter router(HelpFilePath(language, HelpDirectory));
    AboutBox box(language, router);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* help = box.findChild<QPushButton*>(QStringLiteral("helpButton"));
    QCOMPARE(help->text(), caption);
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("Credit"))->text(), credit);
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("CreditShadow"))->text(), credit);

    QTest::mouseClick(help, Qt::LeftButton);
    // The router holds the window it opened, so after the click that window must exist and be
    // visible.
    QVERIFY(router.Window());
    QVERIFY(router.Window()->isVisible());
    QCOMPARE(router.Window()->Source().fileName(), helpFile);
    QCOMPARE(router.Window()->Source().fragment(), QString()); // the default topic
    QVERIFY(!box.isVisible()); // a modal box left open would block the help window
}

void AboutBoxTest::enterAndEscClose_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void AboutBoxTest::enterAndEscClose() {
    QFETCH(int, key);
    HelpRouter router(HelpFilePath(korbal::EnglishLanguage, HelpDirectory));
    AboutBox box(korbal::EnglishLanguage, router);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // Keys go to the focused child when there is one, and to the box itself otherwise.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box, Qt::Key(key));
    QVERIFY(!box.isVisible());
    QVERIFY(!router.Window()); // Enter must not have pressed Help
}

void AboutBoxTest::blackFrameAroundTheArtwork() {
    // A default-built router is enough here, because only the painted frame is checked.
    HelpRouter router;
    AboutBox box(korbal::EnglishLanguage, router);
    QCOMPARE(box.size(), QSize(354, 550));
    const QImage image = box.grab().toImage();
    const QRgb black = qRgb(0, 0, 0);
    // The corners and edge midpoints of the 354 by 550 image must be black, and the pixel
    // diagonally inside the top-left corner must not be, so the frame there is one pixel thick.
    for (const QPoint& p : {QPoint(0, 0), QPoint(353, 0), QPoint(0, 549), QPoint(353, 549),
                            QPoint(177, 0), QPoint(0, 300), QPoint(353, 300), QPoint(177, 549)})
        QCOMPARE(image.pixel(p), black);
    QVERIFY(image.pixel(QPoint(1, 1)) != black);
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
