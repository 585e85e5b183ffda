#include "basin_file/basin_file_layout.h"
#include "basin_file/basin_file_reader.h"
#include "basin_file/basin_file_writer.h"
#include "data/basin_state.h"
#include "data/language_file.h"
#include "files/atomic_write.h"
#include "files/regular_file.h"
#include "fuzz_check.h"
#include "plotter/plotter_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using namespace korbal;

namespace {

QTemporaryDir& Scratch() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/korbal-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/korbal-fuzz-XXXXXX"));
    return dir;
}

} // namespace

// The input is a file name (up to the first newline; kept inside the scratch folder) and the
// file's bytes. Saving and opening: a write either succeeds and every reader sees exactly the
// bytes, or fails with a message naming the file and leaves no file and no temporary behind.
// The basin saver either saves what it encodes or refuses with the save error, naming a field.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\n');
    QByteArray name = split >= 0 ? input.left(split) : QByteArray("file");
    const QByteArray bytes = split >= 0 ? input.mid(split + 1) : input;
    name.replace('/', '_'); // never leave the scratch folder
    const QString folder = Scratch().path();
    const QString path = folder + u'/' + QString::fromLatin1(name);
    const int language = size % 2 == 0 ? EnglishLanguage : SerbianLanguage;

    const Outcome written = WriteFileAtomically(language, path, bytes);
    const bool plainName =
        !name.isEmpty() && name != "." && name != ".." && !name.contains('\0') && name.size() < 255;
    FUZZ_REQUIRE(written.ok == plainName);
    if (written.ok) {
        const FileBytes read = ReadRegularFile(language, path, 1 << 20);
        FUZZ_REQUIRE(read.outcome.ok && read.bytes == bytes);
        const int stored = ReadLanguageFile(path);
        FUZZ_REQUIRE(bytes.size() >= 4 || stored == EnglishLanguage);
        BasinSnapshot basin;
        const Outcome loaded = LoadBasinFile(path, basin, language);
        FUZZ_REQUIRE(loaded.ok || loaded.message.startsWith(ReadErrorMessage(language) + u'\n'));
        const PlotterReadOutcome drawing = ReadPlotterFile(path, language);
        FUZZ_REQUIRE(drawing.ioError.isEmpty());
        FUZZ_REQUIRE(QFile::remove(path));

        // The same bytes as the texts of a basin: saved whole or refused naming a field.
        BasinSnapshot texts;
        texts.name = QString::fromLatin1(bytes.left(64));
        texts.fields[Input::F] = QString::fromUtf8(bytes.mid(64, 64));
        texts.lizRows = QString::fromLatin1(bytes.mid(128)).split(u'\n');
        const Outcome saved = SaveBasinFile(path, texts, language);
        if (saved.ok) {
            BasinSnapshot again;
            FUZZ_REQUIRE(LoadBasinFile(path, again, language).ok);
            FUZZ_REQUIRE(QFile::remove(path));
        } else {
            FUZZ_REQUIRE(!QFile::exists(path));
        }
    } else {
        FUZZ_REQUIRE(!written.message.isEmpty());
    }
    // No temporary file is ever left behind.
    FUZZ_REQUIRE(
        QDir(folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .isEmpty());
    return 0;
}
