/*
 * Derives basin inputs from GIS data for a command-line run and writes them out. FieldTextsOf
 * turns the derived numbers into fixed-decimal texts, making the zone areas add up exactly to the
 * rounded total area. DeriveForFile loads the basin to update if one is named, runs DeriveInputs,
 * and prints each value with its source. It then writes the optional PNG map before the basin
 * file. ApplyDerived copies the texts into the snapshot, and ParseLayerSpec splits a
 * "path:layer#fid" argument.
 */
#include "derive_for_file.h"

#include "basin_file/basin_file_reader.h"
#include "basin_file/basin_file_writer.h"
#include "data/bilingual_text.h"
#include "data/text_routines.h"
#include "derive_map.h"
#include "files/atomic_write.h"

#include <QBuffer>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace korbal {

namespace {

// value in units of 10^-decimals, rounded half to even.
long long Units(long double value, int decimals) {
    return std::llrint(double(value * std::pow(10.0L, decimals)));
}

// Formats a count of 10^-decimals units as a decimal string, e.g. units -12345 with decimals 4
// gives "-1.2345" and units 5 gives "0.0005". The magnitude is negated in unsigned arithmetic, so
// even the lowest long long is printed without overflow.
QString UnitsText(long long units, int decimals) {
    const bool negative = units < 0;
    const unsigned long long a = negative ? 0ULL - static_cast<unsigned long long>(units)
                                          : static_cast<unsigned long long>(units);
    unsigned long long p = 1;
    for (int k = 0; k < decimals; ++k) {
        p *= 10;
    }
    QString text = QString::number(a / p);
    // The fraction is padded with leading zeros to exactly decimals digits, so 1.05 at 4 decimals
    // reads "1.0500", never "1.500".
    if (decimals > 0) {
        text += u'.' + QString::number(a % p).rightJustified(decimals, u'0');
    }
    return negative ? u'-' + text : text;
}

QString Text(long double value, int decimals) {
    return UnitsText(Units(value, decimals), decimals);
}

// Rounds the parts so that they add up to the rounded total: the parts that lost most by
// rounding down get the units left over.
std::vector<long long> RoundToTotal(const std::vector<long double>& parts, long long total,
                                    int decimals) {
    std::vector<long long> units(parts.size());
    std::vector<std::pair<long double, std::size_t>> rest;
    long long sum = 0;
    const long double scale = std::pow(10.0L, decimals);
    // Each part is first floored, so the sum can only fall short of or match the floored parts'
    // total; the remainders decide who gets the missing units.
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const long double exact = parts[k] * scale;
        units[k] = static_cast<long long>(std::floor(exact));
        sum += units[k];
        rest.push_back({exact - static_cast<long double>(units[k]), k});
    }
    std::sort(rest.begin(), rest.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    // Example at 4 decimals: parts 0.33335, 0.33335, 0.3333 with total 10000 floor to 3333 each
    // (sum 9999), so one remainder-0.5 part becomes 3334. The modulo lets units cycle round again
    // if the gap exceeds the number of parts.
    for (std::size_t k = 0; sum < total && !rest.empty(); ++k, ++sum) {
        ++units[rest[k % rest.size()].second];
    }
    // If the total is below the floored sum, units come off the parts with the smallest remainders
    // first, again cycling.
    for (std::size_t k = 0; sum > total && !rest.empty(); ++k, --sum) {
        --units[rest[rest.size() - 1 - k % rest.size()].second];
    }
    return units;
}

bool SaveBytes(const QString& path, const QByteArray& bytes) {
    return WriteFileAtomically(EnglishLanguage, path, bytes).ok;
}

} // namespace

DerivedTexts FieldTextsOf(const DerivedInputs& derived) {
    DerivedTexts texts;
    for (const DerivedValue& v : derived.values) {
        texts.fields[std::size_t(v.tag)] = Text(v.value, v.decimals);
    }
    for (long double liz : derived.liz) {
        texts.liz << Text(liz, 4);
    }
    // Zone areas f and the Fv/Fm split are rounded only when the total area F was derived, because
    // their target sum is F's own rounded value.
    const DerivedValue* area = derived.Find(Input::F);
    if (area != nullptr) {
        const long long total = Units(area->value, 4);
        for (long long u : RoundToTotal(derived.f, total, 4)) {
            texts.f << UnitsText(u, 4);
        }
        const DerivedValue* fv = derived.Find(Input::Fv);
        const DerivedValue* fm = derived.Find(Input::Fm);
        if (fv != nullptr && fm != nullptr) {
            // Fv and Fm are forced to the same 4-decimal total as F, so Fv + Fm matches F's text
            // exactly.
            const std::vector<long long> parts = RoundToTotal({fv->value, fm->value}, total, 4);
            texts.fields[Input::Fv] = UnitsText(parts[0], 4);
            texts.fields[Input::Fm] = UnitsText(parts[1], 4);
        }
    }
    return texts;
}

// Only fields with a derived, non-empty text are overwritten; every other field of the loaded
// basin keeps its value.
void ApplyDerived(const DerivedTexts& texts, BasinSnapshot& basin) {
    for (int tag = 1; tag <= InputCount; ++tag) {
        if (!texts.fields[std::size_t(tag)].isEmpty()) {
            basin.fields[std::size_t(tag)] = texts.fields[std::size_t(tag)];
        }
    }
    // The contour lengths and zone areas replace the whole row lists together, each followed by
    // one empty row.
    if (!texts.f.isEmpty()) {
        basin.lizRows = texts.liz;
        basin.lizRows << QString();
        basin.fRows = texts.f;
        basin.fRows << QString();
    }
}

bool ParseLayerSpec(const QString& text, QString& path, QString& layer,
                    std::optional<long long>& fid) {
    path = text;
    layer.clear();
    fid.reset();
    // The last '#' starts a feature id that must be a non-negative integer; anything else fails
    // the whole spec.
    const qsizetype hash = path.lastIndexOf(u'#');
    if (hash >= 0) {
        bool ok = false;
        const long long n = path.mid(hash + 1).toLongLong(&ok);
        if (!ok || n < 0) {
            return false;
        }
        fid = n;
        path.truncate(hash);
    }
    const qsizetype colon = path.lastIndexOf(u':');
    // A colon at index 0 or 1 (as in a drive letter "C:") is never a layer separator. A colon
    // splits only when the full text is not an existing path but the part before it is a file,
    // e.g. "roads.gpkg:streams#7" yields path roads.gpkg, layer streams, fid 7.
    if (colon > 1 && !QFileInfo::exists(path) && QFileInfo(path.left(colon)).isFile()) {
        layer = path.mid(colon + 1);
        path.truncate(colon);
    }
    return !path.isEmpty();
}

DeriveRun DeriveForFile(const DeriveCommand& command, Progress& progress) {
    DeriveRun run;
    const int language = command.request.language;
    BasinSnapshot basin;
    // With an update path the existing basin is loaded first, so that failing to read it stops
    // before any derivation; without one, derived values go into an empty snapshot.
    if (!command.updatePath.isEmpty()) {
        const Outcome loaded = LoadBasinFile(command.updatePath, basin, language);
        if (!loaded.ok) {
            run.exitCode = 1;
            run.standardError = command.updatePath + QStringLiteral(": ") + loaded.message + u'\n';
            return run;
        }
    }
    DeriveRequest request = command.request;
    // The map is kept in the result only when a PNG is requested.
    request.keepMap = !command.pngPath.isEmpty();
    const DerivedInputs derived = DeriveInputs(request, progress);
    if (!derived.ok) {
        // Exit codes: 1 for file errors, 2 when derivation fails, 3 when it was cancelled.
        run.exitCode = derived.cancelled ? 3 : 2;
        run.standardError = derived.message + u'\n';
        return run;
    }
    const DerivedTexts texts = FieldTextsOf(derived);
    QString& out = run.standardOutput;
    for (const DerivedValue& v : derived.values) {
        out += QStringLiteral("%1 = %2 %3  (%4)\n")
                   .arg(v.symbol, texts.fields[std::size_t(v.tag)], v.unit, v.source);
    }
    const QString m = QStringLiteral(" m");
    for (qsizetype k = 0; k < texts.liz.size(); ++k) {
        out += QStringLiteral("Liz[%1] = %2 km  (%3)\n")
                   .arg(k + 1)
                   .arg(texts.liz[k], PickText(language, {u"izohipsa %1 m u slivu",
                                                          u"contour %1 m inside the outline"})
                                          .arg(derived.levels[std::size_t(k)], 0, 'g', 12));
    }
    for (qsizetype k = 0; k < texts.f.size(); ++k) {
        const QString from = k == 0
                                 ? QStringLiteral("Hmin")
                                 : QString::number(derived.levels[std::size_t(k - 1)], 'g', 12) + m;
        const QString to = k == texts.f.size() - 1
                               ? QStringLiteral("Hmax")
                               : QString::number(derived.levels[std::size_t(k)], 'g', 12) + m;
        out +=
            QStringLiteral("f[%1] = %2 km²  (%3)\n")
                .arg(k + 1)
                .arg(texts.f[k],
                     PickText(language, {u"celije DEM-a od %1 do %2", u"DEM cells from %1 to %2"})
                         .arg(from, to));
    }
    out += QStringLiteral("Isr = %1 %  (%2)\n")
               .arg(QString::number(derived.contourSlope, 'f', 2),
                    PickText(language, {u"iz izohipsi, informativno",
                                        u"from the contours, for information"}));
    out += QStringLiteral("I(DEM) = %1 %  (%2)\n")
               .arg(QString::number(derived.demSlope, 'f', 2),
                    PickText(language, {u"srednji nagib celija DEM-a, informativno",
                                        u"mean slope of the DEM cells, for information"}));
    for (const QString& note : derived.notes) {
        out += QStringLiteral("# ") + note + u'\n';
    }

    // Files: the map first, then the basin; each complete or not written at all.
    if (!command.pngPath.isEmpty()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The PNG is encoded in memory and saved atomically. A failure returns before the basin is
        // touched, so the basin file is never written without its requested map.
        if (!PaintDeriveMap(derived.map, QSize(480, 360)).save(&buffer, "PNG") ||
            !SaveBytes(command.pngPath, bytes)) {
            run.exitCode = 1;
            run.standardError += command.pngPath + PickText(language, {u": ne moze se snimiti\n",
                                                                       u": cannot be written\n"});
            return run;
        }
    }
    // Updating writes back to the file that was loaded; otherwise the output path is used, and
    // with neither only the text report is produced.
    const QString target = !command.updatePath.isEmpty() ? command.updatePath : command.outputPath;
    if (!target.isEmpty()) {
        ApplyDerived(texts, basin);
        const Outcome saved = SaveBasinFile(target, basin, language);
        if (!saved.ok) {
            run.exitCode = 1;
            // A failed save sets exit code 1 but keeps the printed values in standard output.
            run.standardError += target + QStringLiteral(": ") + saved.message + u'\n';
        }
    }
    return run;
}

} // namespace korbal
