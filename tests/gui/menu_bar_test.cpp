/*
 * Drives the main window's menu bar through Qt Test. Each private slot opens a fresh window with a
 * ScriptedPrompter that supplies file choices, answers and warnings, triggers menu actions found
 * by object name, then checks the window, the files written and the prompter's recorded requests.
 * initTestCase points XDG_CONFIG_HOME at a temporary directory, and init deletes the recent-files
 * and language files before every test, so no state carries from one test to the next. Modal
 * dialogs are met by OnNextModal or NoModal guards, declared in a block before the triggering
 * action so that their destructors check the outcome when the block ends.
 */
#include "analysis/basin_table.h"
#include "data/language_file.h"
#include "dialogs/about_box.h"
#include "dialogs/basin_table_dialog.h"
#include "dialogs/comparison_dialog.h"
#include "dialogs/from_dem_dialog.h"
#include "dialogs/help_router.h"
#include "dialogs/help_window.h"
#include "dialogs/sensitivity_dialog.h"
#include "files/recent_files.h"
#include "main_window/main_window.h"
#include "modal_dialog.h"
#include "open_window.h"
#include "scripted_prompter.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace korbal;
using korbal::testing::NoModal;
using korbal::testing::OnNextModal;
using korbal::testing::ScriptedPrompter;

namespace {

// Paths to the example basins under KORBAL_EXAMPLES_DIR, joined by literal concatenation; the
// tests read them or copy them and never write to them.
const QString WorkedExample = QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.sli");
const QString Cehotina = QStringLiteral(KORBAL_EXAMPLES_DIR "/cehotina-erosion.sli");

// Searches every descendant of the window for an action with that object name and returns null if
// there is none.
QAction* Item(const QWidget& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// The letter after the "&" of a caption, upper case; none without one.
QChar Mnemonic(const QString& text) {
    // The first "&" followed by a non-"&" character wins, e.g. "Too&ls" yields 'L' and "Po&moć"
    // yields 'M'; a caption without such a pair gives a null QChar.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("&([^&])")).match(text);
    return match.hasMatch() ? match.captured(1).toUpper()[0] : QChar();
}

// An unreadable file gives an empty list, so a missing table fails the size check instead of
// crashing; SkipEmptyParts drops the empty piece after a trailing newline.
QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class MenuBarTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;
    QTemporaryDir config; // XDG_CONFIG_HOME: the recent files of these tests only

    // programDir is where OpenWindow looks for the language file; an empty basin starts the window
    // with no file loaded.
    std::unique_ptr<MainWindow> Open(ScriptedPrompter& prompter, const QString& basin = {}) {
        return korbal::testing::OpenWindow(prompter, programDir.path(), basin);
    }

private slots:
    // Set once before any window exists, so the per-user config paths that QStandardPaths resolves
    // fall inside config.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path())); }

    void init() {
        QFile::remove(RecentFilesPath());
        QFile::remove(LanguageFilePath(programDir.path()));
    }

    void menusHoldTheirItemsInBothLanguagesWithoutClashingKeys() {
        ScriptedPrompter prompter;
        auto window = Open(prompter);
        const QStringList menus{QStringLiteral("fileMenu"), QStringLiteral("toolsMenu"),
                                QStringLiteral("helpMenu")};
        QCOMPARE(window->MenuBar()->actions().size(), menus.size());
        const std::vector<std::pair<int, QStringList>> titles{
            {EnglishLanguage, {"&File", "Too&ls", "&Help"}},
            {SerbianLanguage, {"&Datoteka", "&Alati", "Po&moć"}}};
        for (const auto& [language, expected] : titles) {
            window->ApplySettings(AllOutputsSelected(), language);
            QSet<QChar> formKeys;
            // Gathers the Alt letters of every button on the form, so a menu title cannot take a
            // letter the form already uses.
            for (const QAbstractButton* button : window->Form()->findChildren<QAbstractButton*>()) {
                if (const QChar key = Mnemonic(button->text()); !key.isNull()) {
                    formKeys << key;
                }
            }
            QVERIFY(formKeys.contains(u'R')); // Results has its Alt key in both languages
            for (int i = 0; i < menus.size(); ++i) {
                const QAction* bar = window->MenuBar()->actions()[i];
                QCOMPARE(bar->menu()->objectName(), menus[i]);
                QCOMPARE(bar->text(), expected[i]);
                QVERIFY2(!formKeys.contains(Mnemonic(bar->text())), qPrintable(bar->text()));
                // Within a menu every item has a text and a letter of its own.
                QSet<QChar> itemKeys;
                for (const QAction* item : bar->menu()->actions()) {
                    if (item->isSeparator()) {
                        continue;
                    }
                    QVERIFY2(!item->text().isEmpty(), qPrintable(item->objectName()));
                    // An item with no "&" adds a null QChar, so a second such item in the same
                    // menu also fails here; every item therefore needs its own letter.
                    QVERIFY2(!itemKeys.contains(Mnemonic(item->text())), qPrintable(item->text()));
                    itemKeys << Mnemonic(item->text());
                }
            }
        }
        QCOMPARE(Item(*window, "basinTableMenuItem")->text(), QStringLiteral("&Tabela slivova…"));
        // Alt and the menu's letter opens it, also while a field has the focus.
        window->Field(Input::F)->setFocus();
        auto* tools = window->findChild<QMenu*>(QStringLiteral("toolsMenu"));
        QTest::keyClick(window->Field(Input::F), Qt::Key_A, Qt::AltModifier);
        // The menu pops up through the event loop, so the check is retried until it holds or times
        // out.
        QTRY_VERIFY(tools->isVisible());
        tools->close();
        QVERIFY(window->Field(Input::F)->text().isEmpty());
        // The Ctrl+O shortcut is checked while Serbian is active, so it must not depend on the
        // language.
        QCOMPARE(Item(*window, "openMenuItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    }

    void classicFormKeepsItsPlacesBelowTheBar() {
        ScriptedPrompter prompter;
        auto window = Open(prompter);
        const int bar = window->MenuBar()->height();
        // The bar spans the full 792-pixel width at the top, and the form starts directly below
        // it.
        QCOMPARE(window->MenuBar()->geometry(), QRect(0, 0, 792, bar));
        QCOMPARE(window->Form()->pos(), QPoint(0, bar));
        const std::vector<std::pair<const char*, QRect>> places{
            {"basinNameLabel", {4, 10, 64, 15}},   {"settingsButton", {685, 6, 98, 24}},
            {"resultsButton", {18, 511, 140, 25}}, {"exitButton", {18, 547, 140, 25}},
            {"geometryGroup", {9, 32, 775, 49}},   {"drawingGroup", {176, 248, 609, 329}},
        };
        for (const auto& [name, place] : places) {
            const auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(control != nullptr, name);
            QCOMPARE(control->parentWidget(), window->Form());
            QCOMPARE(control->geometry(), place);
            // Form coordinates move down by the bar's height in the window, e.g. resultsButton at
            // (18, 511) maps to (18, 511 + bar).
            QCOMPARE(control->mapTo(window.get(), QPoint()), place.topLeft() + QPoint(0, bar));
        }
        // Nothing of the form is cut off by the window's edge.
        for (const QWidget* control :
             window->Form()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Only direct children are checked; controls nested in a group are covered by their
            // group's rectangle.
            QVERIFY2(window->Form()->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
        }
    }

    void fileItemsRunTheButtonsCommands() {
        ScriptedPrompter prompter;
        auto window = Open(prompter);
        // The prompter hands this path to the open-file request that the menu item makes.
        prompter.ExpectOpenFile(WorkedExample);
        Item(*window, "openMenuItem")->trigger();
        // A second window that loads the same file at startup serves as the reference for name and
        // fields.
        auto loaded = Open(prompter, WorkedExample);
        QVERIFY(!window->Snapshot().name.isEmpty());
        QCOMPARE(window->Snapshot().name, loaded->Snapshot().name);
        QVERIFY(window->Snapshot().fields == loaded->Snapshot().fields);
        QVERIFY(!window->Modified());

        QTemporaryDir saved;
        // Each save item is given its own path, so each file's existence proves that item wrote
        // it.
        for (const char* name : {"saveMenuItem", "saveAsMenuItem"}) {
            const QString path = saved.filePath(QString::fromLatin1(name) + QStringLiteral(".sli"));
            prompter.ExpectSaveFile(path);
            Item(*window, name)->trigger();
            QVERIFY2(QFile::exists(path), name);
        }
        // The last request belongs to Save As, the second trigger.
        QCOMPARE(prompter.fileRequests.back().title, QStringLiteral("Saving the river basin data"));

        window->Field(Input::F)->setText(QStringLiteral("12"));
        prompter.ExpectQuestion(Answer::No);
        Item(*window, "newBasinMenuItem")->trigger(); // unsaved: asked, and No keeps the basin
        // Exactly one question was asked, so the modified basin did trigger the unsaved-changes
        // prompt.
        QCOMPARE(prompter.questions.size(), 1);
        QCOMPARE(window->Field(Input::F)->text(), QStringLiteral("12"));
    }

    void fromDemAboutAndHelpOpenTheirWindows() {
        ScriptedPrompter prompter;
        auto window = Open(prompter);
        {
            // An empty act accepts the dialog as it is; the guard closes it, and its destructor
            // fails the test if no dialog came.
            const OnNextModal<FromDemDialog> dem([](FromDemDialog&) {});
            Item(*window, "fromDemMenuItem")->trigger();
        }
        {
            const OnNextModal<AboutBox> about([](AboutBox&) {});
            Item(*window, "aboutMenuItem")->trigger();
        }
        // The help window is not modal and is created lazily, so no guard is used and it is null
        // before the first trigger.
        QVERIFY(window->Help().Window() == nullptr);
        Item(*window, "helpMenuItem")->trigger();
        QVERIFY(window->Help().Window() != nullptr);
        QVERIFY(window->Help().Window()->isVisible());
        window->Help().Window()->close();
    }

    void recentFilesFollowOpenAndSaveAndSurviveARestart() {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("copy.sli"));
        QVERIFY(QFile::copy(WorkedExample, copy));
        QString name;
        {
            ScriptedPrompter prompter;
            auto window = Open(prompter);
            QVERIFY(window->RecentFiles().isEmpty());
            QVERIFY(!window->findChild<QMenu*>(QStringLiteral("recentFilesMenu"))->isEnabled());
            prompter.ExpectOpenFile(copy);
            Item(*window, "openMenuItem")->trigger();
            const QString saved = dir.filePath(QStringLiteral("saved.sli"));
            prompter.ExpectSaveFile(saved);
            Item(*window, "saveMenuItem")->trigger();
            prompter.ExpectOpenFile(copy); // again: moves to the front, not listed twice
            Item(*window, "openMenuItem")->trigger();
            // The newest entry comes first: copy was reopened after saved.sli was written.
            QCOMPARE(window->RecentFiles(), (QStringList{copy, saved}));
            name = window->Snapshot().name;
        }
        // Deleting the copy before the restart makes its entry disabled, while the entry stays
        // listed.
        QVERIFY(QFile::remove(copy));
        ScriptedPrompter prompter;
        auto restarted = Open(prompter);
        QCOMPARE(restarted->RecentFiles(),
                 (QStringList{copy, dir.filePath(QStringLiteral("saved.sli"))}));
        auto* menu = restarted->findChild<QMenu*>(QStringLiteral("recentFilesMenu"));
        QVERIFY(menu->isEnabled());
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.size(), 2);
        // Entries are numbered with a mnemonic, "&1 " then the full path.
        QCOMPARE(entries[0]->text(), QStringLiteral("&1 ") + copy);
        QVERIFY(!entries[0]->isEnabled()); // gone since
        QVERIFY(entries[1]->isEnabled());
        // saved.sli was written from copy, so loading it must give the same basin name without any
        // warning.
        entries[1]->trigger();
        QVERIFY(!name.isEmpty());
        QCOMPARE(restarted->Snapshot().name, name);
        QVERIFY(prompter.warnings.isEmpty());
    }

    void tableOfBasinsComputesShowsAndSavesTwoBasins() {
        ScriptedPrompter prompter;
        auto window = Open(prompter);
        QTemporaryDir out;
        const QString table = out.filePath(QStringLiteral("basins.csv"));
        // Both expectations are queued in order: the files to tabulate first, then the CSV path
        // used by SaveTable.
        prompter.ExpectOpenFiles({WorkedExample, Cehotina}).ExpectSaveFile(table);
        int shownRows = 0;
        {
            // Runs inside the dialog's own event loop, before the guard closes the dialog.
            const OnNextModal<BasinTableDialog> shown([&](BasinTableDialog& dialog) {
                shownRows =
                    dialog.findChild<QTableWidget*>(QStringLiteral("basinTable"))->rowCount();
                QVERIFY(dialog.SaveTable());
            });
            Item(*window, "basinTableMenuItem")->trigger();
        }
        QCOMPARE(shownRows, 3); // two basins and the total
        const QStringList lines = ReadLines(table);
        QCOMPARE(lines.size(), 4); // heading, two basins, total
        QVERIFY(lines[1].startsWith(WorkedExample));
        QVERIFY(lines[2].startsWith(Cehotina));
        // The save request asks for a ".csv" default suffix.
        QCOMPARE(prompter.fileRequests.back().defaultSuffix, QStringLiteral("csv"));

        // Cancelled choice: no dialog at all.
        prompter.ExpectOpenFiles({});
        {
            // Choosing no files must not open the dialog; any modal window that appears fails the
            // test.
            const NoModal none;
            Item(*window, "basinTableMenuItem")->trigger();
        }
    }

    void tableDialogAddsAFolderAndRefusesAnUnknownFormat() {
        ScriptedPrompter prompter;
        QTemporaryDir dir;
        QVERIFY(QFile::copy(WorkedExample, dir.filePath(QStringLiteral("a.sli"))));
        QVERIFY(QFile::copy(Cehotina, dir.filePath(QStringLiteral("b.sli"))));
        // Built directly, without a main window, with the directory as its start path.
        BasinTableDialog dialog(EnglishLanguage, prompter, dir.path());
        prompter.ExpectFolder(dir.path());
        QVERIFY(dialog.AddFolder());
        prompter.ExpectOpenFiles({WorkedExample});
        QVERIFY(dialog.AddFiles());
        // A folder is listed as one basin, and the table expands it to its two files: a, b, the
        // worked example and the total make four rows.
        QCOMPARE(dialog.Basins(), (QStringList{dir.path(), WorkedExample}));
        QCOMPARE(dialog.Table().rows.size(), std::size_t(4)); // a, b, the worked example, total
        const QString unknown = dir.filePath(QStringLiteral("basins.txt"));
        // The ".txt" extension is not a known format, so one warning is expected and no file is
        // written.
        prompter.ExpectSaveFile(unknown).ExpectWarning();
        QVERIFY(!dialog.SaveTable());
        QCOMPARE(prompter.warnings.size(), 1);
        QVERIFY(!QFile::exists(unknown));
    }

    void compareAndSensitivityFirstRunTheResultsChecks() {
        ScriptedPrompter prompter;
        auto window = Open(prompter);
        // An empty basin: the Results command's own refusal, and no dialog.
        prompter.ExpectWarning();
        {
            const NoModal none;
            // With no data the compare item uses the Results command's own check, which warns
            // instead of opening anything.
            Item(*window, "compareMenuItem")->trigger();
        }
        QCOMPARE(prompter.captions.last(), QStringLiteral("Results"));
        QCOMPARE(prompter.warnings.size(), 1);
        QVERIFY(prompter.fileRequests.empty()); // refused before asking for the other basin

        // Loads the basin directly, so the prompter gets no file request from loading; the next
        // open request comes from compare.
        window->LoadBasin(WorkedExample);
        // The basin compared against is the same worked example.
        prompter.ExpectOpenFile(WorkedExample);
        QString compared;
        {
            const OnNextModal<ComparisonDialog> comparison(
                [&](ComparisonDialog& dialog) { compared = dialog.Text(); });
            Item(*window, "compareMenuItem")->trigger();
        }
        QVERIFY(!compared.isEmpty());
        {
            const OnNextModal<SensitivityDialog> sensitivity([](SensitivityDialog&) {});
            Item(*window, "sensitivityMenuItem")->trigger();
        }
        // Still one warning, so neither dialog was refused this time.
        QCOMPARE(prompter.warnings.size(), 1);

        // Value-initialized flags are all false, so only T is selected.
        Flags22 onlyT{};
        onlyT[Result::T] = true;
        window->ApplySettings(onlyT, EnglishLanguage);
        QVERIFY(!Item(*window, "sensitivityMenuItem")->isEnabled()); // as the dialog's button
    }
};

// Creates the application and runs the private slots in declaration order; the moc include is
// needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
