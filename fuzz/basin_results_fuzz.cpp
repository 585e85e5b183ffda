#include "automation/zip_archive.h"
#include "basin_file/basin_file_reader.h"
#include "computation/erosion_computation.h"
#include "data/basin_state.h"
#include "fuzz_check.h"
#include "report/output_file_office.h"
#include "report/report_options.h"
#include "report/report_text_check.h"
#include "report/sheet_report_writer.h"
#include "report/word_report_writer.h"
#include "results/results_command.h"
#include "results/results_for_file.h"
#include "results/results_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace korbal;

namespace {

// A folder in memory where there is one: the reports are written and synced on every run.
QTemporaryDir& Scratch() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/korbal-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/korbal-fuzz-XXXXXX"));
    return dir;
}

// Every XML part of the written package parses back without an error.
void RequireWellFormedPackage(const QString& path) {
    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::ReadOnly));
    const OfficeResult<std::vector<ZipEntry>> entries = UnpackZip(file.readAll());
    FUZZ_REQUIRE(entries.status.ok && !entries.value.empty());
    for (const ZipEntry& entry : entries.value) {
        if (!entry.name.endsWith(QStringLiteral(".xml")) &&
            !entry.name.endsWith(QStringLiteral(".rels"))) {
            continue;
        }
        QXmlStreamReader xml(entry.data);
        while (!xml.atEnd()) {
            xml.readNext();
        }
        FUZZ_REQUIRE(!xml.hasError());
    }
}

} // namespace

// A loaded basin computes to finite results or to "not computed", and its text shows no
// infinity or NaN; the detailed report of any computed basin is a well-formed .docx and .xlsx.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    BasinSnapshot window;
    if (!ReadBasin(bytes, window, EnglishLanguage).ok) {
        return 0;
    }
    BasinState state;
    state.Language = size % 2 == 0 ? EnglishLanguage : SerbianLanguage;
    FixedAnswerPrompter yes(true);
    const ResultsOutcome outcome = RunResultsCommand(window, state, yes);
    if (outcome.status != ResultsOutcome::Status::Computed) {
        return 0;
    }
    // Each result is computed to a finite number, or marked not computed with its cause.
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        if (state.IsComputed(j)) {
            FUZZ_REQUIRE(std::isfinite(state.ResultValues[j]));
        } else {
            FUZZ_REQUIRE(state.ResultValues[j] == NotComputed);
        }
    }
    for (const QString& line : ResultsTextLines(state)) {
        const QString upper = line.toUpper();
        FUZZ_REQUIRE(!upper.contains(QStringLiteral("INF")) &&
                     !upper.contains(QStringLiteral("NAN")));
    }
    // A report costs a package and a sync: one input in eight writes both.
    if (size % 8 == 0) {
        const QString word = Scratch().filePath(QStringLiteral("report.docx"));
        const QString sheet = Scratch().filePath(QStringLiteral("report.xlsx"));
        OutputFileOffice wordOffice(state.Language, word);
        OutputFileOffice sheetOffice(state.Language, sheet);
        const ReportOptions options;
        const Outcome wordStatus = WriteWordReport(state, options, wordOffice);
        const Outcome sheetStatus = WriteSheetReport(state, options, sheetOffice);
        // A name or year no document can hold is refused, naming the field; all else is written.
        const Outcome texts = CheckReportTexts(state);
        if (!texts.ok) {
            FUZZ_REQUIRE(wordStatus.message == texts.message &&
                         sheetStatus.message == texts.message);
            return 0;
        }
        FUZZ_REQUIRE(wordStatus.ok && sheetStatus.ok);
        RequireWellFormedPackage(word);
        RequireWellFormedPackage(sheet);
    }
    ClearSeries(state);
    return 0;
}
