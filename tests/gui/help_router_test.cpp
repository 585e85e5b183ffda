/*
 * Checks how HelpRouter maps numeric help commands to actions, which place in the help page each
 * request opens, and how its single HelpWindow is hidden and reused across requests and a change
 * of help file. The router is built from a help file path; Request(command, data) shows or hides
 * the window, and Window() stays null until a request first shows something. HelpFilePath and
 * HelpFileName are checked for the choice of file by language and by where it lies relative to the
 * program folder. The last test loads each language's page into a QTextBrowser and checks that
 * every topic anchor and every in-page link target exists in it.
 */
#include "data/basin_state.h"
#include "dialogs/help_file.h"
#include "dialogs/help_router.h"
#include "dialogs/help_topics.h"
#include "dialogs/help_window.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using namespace korbal;

class HelpRouterTest : public QObject {
    Q_OBJECT

private slots:
    void routingTable_data();
    void routingTable();
    void requestsShowTheMatchingPlace_data();
    void requestsShowTheMatchingPlace();
    void closeAllHidesTheWindowWhichIsThenReused();
    void missingFileIsReportedInTheWindow();
    void helpFileByLanguageAndPlace();
    void pagesHoldEveryTopicAndLinkTarget_data();
    void pagesHoldEveryTopicAndLinkTarget();
};

// Registers HelpAction with the meta-type system so it can be a QTest data column and be read with
// QFETCH.
Q_DECLARE_METATYPE(HelpAction)

namespace {

// The help folder is reached from the examples folder through "..".
const QString HelpDirectory = QStringLiteral(KORBAL_EXAMPLES_DIR "/../help");

QString EnglishHelp() {
    return HelpFilePath(korbal::EnglishLanguage, HelpDirectory);
}

// Creates an empty file at the path, which is all HelpFilePath needs to count the file as present.
void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// Commands not mapped to another action fall back to DefaultTopic, including 3 and the
// out-of-range values 0, 256 and -1.
void HelpRouterTest::routingTable_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<HelpAction>("action");
    QTest::newRow("1 context topic") << 1 << HelpAction::ContextTopic;
    QTest::newRow("8 context topic in a pop-up") << 8 << HelpAction::ContextTopic;
    QTest::newRow("2 quit help") << 2 << HelpAction::CloseAll;
    QTest::newRow("257 keyword") << 257 << HelpAction::Index;
    QTest::newRow("3 index request") << 3 << HelpAction::DefaultTopic;
    QTest::newRow("0") << 0 << HelpAction::DefaultTopic;
    QTest::newRow("256") << 256 << HelpAction::DefaultTopic;
    QTest::newRow("-1") << -1 << HelpAction::DefaultTopic;
}

void HelpRouterTest::routingTable() {
    QFETCH(int, command);
    QFETCH(HelpAction, action);
    QCOMPARE(HelpRouter::ActionFor(command), action);
}

// The anchor is the fragment of the shown URL; an empty one means the top of the page, where the
// unknown context 4711 and the index request 3 both land, while the keyword command goes to
// "index" whatever its data.
void HelpRouterTest::requestsShowTheMatchingPlace_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("data");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("context") << 1 << int(HelpContext::ContourTables) << "contour-tables";
    QTest::newRow("pop-up context") << 8 << int(HelpContext::Interpretation) << "interpretation";
    QTest::newRow("unknown context: contents") << 1 << 4711 << "";
    QTest::newRow("keyword: index") << 257 << 0 << "index";
    QTest::newRow("index request: contents") << 3 << int(HelpContext::Measuring) << "";
}

void HelpRouterTest::requestsShowTheMatchingPlace() {
    QFETCH(int, command);
    QFETCH(int, data);
    QFETCH(QString, anchor);
    // A new router per row, so each row opens a new window.
    HelpRouter router(EnglishHelp());
    QVERIFY(router.Request(command, data));
    QVERIFY(router.Window());
    QVERIFY(router.Window()->isVisible());
    QCOMPARE(router.Window()->Source().fileName(), QStringLiteral("Korbal_EN.html"));
    QCOMPARE(router.Window()->Source().fragment(), anchor);
    QCOMPARE(router.Window()->windowTitle(), QStringLiteral("Korbal — Help"));
}

void HelpRouterTest::closeAllHidesTheWindowWhichIsThenReused() {
    HelpRouter router(EnglishHelp());
    // Quit with no window yet succeeds and creates none.
    QVERIFY(router.Request(HelpCommand::Quit, 0)); // nothing open: nothing to do
    QVERIFY(!router.Window());

    router.Request(HelpCommand::Context, HelpContext::Results);
    HelpWindow* first = router.Window();
    // A second request reuses the first window and only moves it to the index anchor.
    router.Request(HelpCommand::Key, 0);
    QCOMPARE(router.Window(), first);
    QCOMPARE(first->Source().fragment(), HelpIndexAnchor);

    QVERIFY(router.Request(HelpCommand::Quit, 0));
    QVERIFY(!first->isVisible());

    // After a language change the same window shows the other file.
    router.SetHelpFile(HelpFilePath(korbal::SerbianLanguage, HelpDirectory));
    router.Request(HelpCommand::Index, 0);
    QCOMPARE(router.Window(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->Source().fileName(), QStringLiteral("Korbal_SR.html"));
    QCOMPARE(first->windowTitle(), QStringLiteral("Korbal — Pomoć"));
}

void HelpRouterTest::missingFileIsReportedInTheWindow() {
    const QString missing = QStringLiteral("/nonexistent/Korbal_EN.html");
    // A path that does not exist still yields a shown window, with an empty source and the path
    // quoted in its text.
    HelpRouter router(missing);
    router.Request(HelpCommand::Index, 0);
    QVERIFY(router.Window()->isVisible());
    QVERIFY(router.Window()->Source().isEmpty());
    QVERIFY(router.Window()->Browser()->toPlainText().contains(missing));
}

void HelpRouterTest::helpFileByLanguageAndPlace() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/korbal/help")));
    // The program folder is bin; the installed copy lies under share/korbal/help beside it.
    const QString program = root.filePath(QStringLiteral("bin"));
    const QString beside = program + QStringLiteral("/Korbal_SR.html");
    const QString installed = root.filePath(QStringLiteral("share/korbal/help/Korbal_SR.html"));

    // Neither: the path beside the program, so that the report names it.
    QCOMPARE(HelpFilePath(korbal::SerbianLanguage, program), beside);
    // Only the installed copy exists, so it is chosen; once the copy beside the program also
    // exists, that one wins.
    Touch(installed);
    QCOMPARE(HelpFilePath(korbal::SerbianLanguage, program), installed);
    Touch(beside);
    QCOMPARE(HelpFilePath(korbal::SerbianLanguage, program), beside);

    // Only language 1 gets the Serbian file; any other value, including the out-of-range ones,
    // gets the English one.
    for (int language : {0, 2, 3, -1})
        QCOMPARE(HelpFileName(language), QStringLiteral("Korbal_EN.html"));
    QCOMPARE(HelpFileName(1), QStringLiteral("Korbal_SR.html"));
}

void HelpRouterTest::pagesHoldEveryTopicAndLinkTarget_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << korbal::EnglishLanguage;
    QTest::newRow("Serbian") << korbal::SerbianLanguage;
}

// What the help window can scroll to is what its document knows as anchors, so look there.
void HelpRouterTest::pagesHoldEveryTopicAndLinkTarget() {
    QFETCH(int, language);
    const QString path = HelpFilePath(language, HelpDirectory);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString html = QString::fromUtf8(file.readAll());
    QTextBrowser browser;
    // Loading the file into a QTextBrowser parses the HTML into a document, whose character
    // formats carry the anchor names.
    browser.setSource(QUrl::fromLocalFile(path));

    QSet<QString> anchors;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);

    // Each topic the help can be asked for must exist as an anchor on both pages.
    for (const QString& topic : HelpAnchors())
        QVERIFY2(anchors.contains(topic), qPrintable(topic));
    // Captures the target of every in-page link href="#name"; each must match an anchor.
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
        QVERIFY2(anchors.contains(match.captured(1)), qPrintable(match.captured(1)));
        ++links;
    }
    // At least one link must be found, so the check above is not passed by a page without links.
    QVERIFY(links > 0);
}

QTEST_MAIN(HelpRouterTest)
#include "help_router_test.moc"
