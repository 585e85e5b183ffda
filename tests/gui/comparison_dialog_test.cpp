#include "automation/recording_office.h"
#include "dialogs/comparison_dialog.h"
#include "dialogs/results_dialog.h"
#include "results/results_for_file.h"
#include "scripted_prompter.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace korbal;
using korbal::testing::ScriptedPrompter;

namespace {

QString Example(const char* name) {
    return QStringLiteral(KORBAL_EXAMPLES_DIR "/") + QString::fromLatin1(name);
}

BasinState WorkedExample(int language) {
    BasinState state;
    ComputeBasinFile(Example("worked-example.sli"), language, false, state);
    return state;
}

} // namespace

class ComparisonDialogTest : public QObject {
    Q_OBJECT

private slots:
    void comparesWithTheChosenFileAndExports() {
        const BasinState state = WorkedExample(EnglishLanguage);
        ResultsDialog results(state);
        ScriptedPrompter prompter;
        RecordingOffice office;
        results.UseReportServices(office, prompter);
        auto* button = results.findChild<QPushButton*>(QStringLiteral("compareButton"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Compare with…"));

        prompter.ExpectOpenFile(Example("worked-example-afforested.sli"));
        const std::unique_ptr<ComparisonDialog> dialog = results.PrepareComparison();
        QVERIFY(dialog);
        QCOMPARE(prompter.fileRequests.at(0).title, QStringLiteral("Compare with a river basin"));
        const QString text = dialog->Text();
        QVERIFY(text.startsWith(QStringLiteral("Before: Primjer sliva (2011)\n")));
        QVERIFY2(text.contains(QStringLiteral("Destruction category (Z): IV -> ")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Warning")));

        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("comparison.xlsx"));
        prompter.ExpectSaveFile(saved);
        dialog->Export();
        QVERIFY(QFile::exists(saved));
        QVERIFY(prompter.warnings.isEmpty());
        prompter.ExpectSaveFile(dir.filePath(QStringLiteral("none/comparison.xlsx")))
            .ExpectWarning();
        dialog->Export();
        QCOMPARE(prompter.warnings.size(), 1);
        QVERIFY(prompter.warnings[0].contains(QStringLiteral("could not be written")));
    }

    void cancelledOrRefusedFileShowsNoComparison() {
        const BasinState state = WorkedExample(SerbianLanguage);
        ResultsDialog results(state);
        ScriptedPrompter prompter;
        RecordingOffice office;
        results.UseReportServices(office, prompter);
        QCOMPARE(results.findChild<QPushButton*>(QStringLiteral("compareButton"))->text(),
                 QStringLiteral("Uporedi sa…"));
        prompter.ExpectOpenFile(QString());
        QVERIFY(!results.PrepareComparison()); // cancelled: nothing asked or shown
        QVERIFY(prompter.warnings.isEmpty());

        // Asks, and No ends it with a message.
        prompter.ExpectOpenFile(Example("djurdjevac-redistribution.sli"))
            .ExpectQuestion(Answer::No)
            .ExpectWarning();
        QVERIFY(!results.PrepareComparison());
        QCOMPARE(prompter.questions.size(), 1);
        QCOMPARE(prompter.warnings.size(), 1);
        QCOMPARE(prompter.captions.last(), QStringLiteral("Poređenje"));
    }
};

QTEST_MAIN(ComparisonDialogTest)
#include "comparison_dialog_test.moc"
