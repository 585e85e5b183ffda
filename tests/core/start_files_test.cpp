/*
 * Tests how start files are classified and paired. IsBasinFile recognizes the header as the first
 * line, with surrounding spaces trimmed, wherever it appears, and falls back to the file's
 * extension only when that line is not the header, including for empty or missing files.
 * SortStartFiles accepts no files, a drawing alone, or one basin and one drawing in either order.
 * It refuses two of a kind or three files, leaving both paths empty and setting an error.
 */
#include "basin_file/start_files.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace korbal {
namespace {

struct KindCase {
    const char* name;
    QByteArray content; // null: the file does not exist
    bool basin;
};

class StartFilesTest : public ::testing::Test {
protected:
    // A null content creates no file, so the path names a missing file, while an empty but
    // non-null content creates an empty one.
    QString Make(const char* name, const QByteArray& content) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        if (!content.isNull()) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(StartFilesTest, TheFirstLineDecidesAndTheNameOnlyWithoutAHeader) {
    const KindCase cases[] = {
        {"a.sli", QByteArray("\aKorbal\a\r\n22\r\n"), true},
        {"basin.txt", QByteArray("\aKorbal\a\n2\n"), true},    // content over name
        {"no-extension", QByteArray("  \aKorbal\a \r"), true}, // spaces as the reader trims
        {"old.SLI", QByteArray("Lim\t1998\r\n10\r\n"), true},  // early layout: no header
        {"drawing.plt", QByteArray("PU0,0;\r\nPD10,0;\r\n"), false},
        {"drawing.hpgl", QByteArray("IN;PU0,0;PD5,5;"), false},
        {"almost.plt", QByteArray("\aKorbal\aX\r\n"), false},
        {"empty.plt", QByteArray(""), false},
        {"missing.sli", QByteArray(), true},
        {"missing.plt", QByteArray(), false},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(IsBasinFile(Make(c.name, c.content)), c.basin) << c.name;
    }
}

// Checks the example basin, the early-format fixture and the example drawing.
TEST_F(StartFilesTest, TheShippedFilesAreToldApart) {
    EXPECT_TRUE(IsBasinFile(QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.sli")));
    EXPECT_TRUE(IsBasinFile(QStringLiteral(KORBAL_FIXTURES_DIR "/basin_file/early_format.sli")));
    EXPECT_FALSE(IsBasinFile(QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.plt")));
}

TEST_F(StartFilesTest, OneBasinAndOneDrawingInEitherOrder) {
    const QString basin = Make("renamed.dat", "\aKorbal\a\r\n0\r\n");
    const QString drawing = Make("d.plt", "PU0,0;\r\n");
    for (const QStringList& order : {QStringList{basin, drawing}, QStringList{drawing, basin}}) {
        const StartFiles files = SortStartFiles(order);
        EXPECT_EQ(files.basin, basin);
        EXPECT_EQ(files.drawing, drawing);
        EXPECT_TRUE(files.error.isEmpty());
    }
    EXPECT_EQ(SortStartFiles({drawing}).drawing, drawing);
    EXPECT_TRUE(SortStartFiles({drawing}).basin.isEmpty());
    const StartFiles none = SortStartFiles({});
    EXPECT_TRUE(none.basin.isEmpty() && none.drawing.isEmpty() && none.error.isEmpty());
}

// b.sli has no header, but its extension still makes it a basin, so pairing it with a.sli gives
// two basins.
TEST_F(StartFilesTest, TwoOfAKindOrThreeFilesAreRefused) {
    const QString basin = Make("a.sli", "\aKorbal\a\r\n");
    const QString other = Make("b.sli", "Lim\t1998\r\n");
    const QString drawing = Make("d.plt", "PU0,0;\r\n");
    const QStringList refused[] = {{basin, other}, {drawing, drawing}, {basin, drawing, other}};
    for (const QStringList& paths : refused) {
        const StartFiles files = SortStartFiles(paths);
        EXPECT_FALSE(files.error.isEmpty()) << paths.join(u' ').toStdString();
        EXPECT_TRUE(files.basin.isEmpty() && files.drawing.isEmpty()) << files.error.toStdString();
    }
    EXPECT_TRUE(SortStartFiles({basin, other}).error.contains(QStringLiteral("both basin files")));
}

} // namespace
} // namespace korbal
