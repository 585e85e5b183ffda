/*
 * Packs a list of named byte entries into a zip archive and unpacks an archive back into entries,
 * both through libzip buffer sources so nothing touches the disk. PackZip writes into a growing
 * in-memory source and reads it back through ReadSource. UnpackZip reads each entry in archive
 * order. Each path releases the libzip objects it created before returning, and a failure returns
 * the library's error text with no partial result.
 */
#include "zip_archive.h"

#include <zip.h>

namespace korbal {

namespace {

QString Reason(zip_error_t* error) {
    return QString::fromUtf8(zip_error_strerror(error));
}

QString Reason(zip_t* archive) {
    return Reason(zip_get_error(archive));
}

// Reads all of a source that zip_close has written into.
OfficeResult<QByteArray> ReadSource(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_open(source) < 0) {
        return OfficeResult<QByteArray>::Failure(
            Outcome::Failure(Reason(zip_source_error(source))));
    }
    QByteArray bytes;
    // Without a known size nothing is read, so bytes stays empty and the call fails below.
    if (zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0) {
        bytes.resize(static_cast<qsizetype>(stat.size));
        const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
        // A short read counts as a failure rather than returning a truncated archive.
        if (read != static_cast<zip_int64_t>(stat.size)) {
            bytes.clear();
        }
    }
    zip_source_close(source);
    if (bytes.isEmpty()) {
        return OfficeResult<QByteArray>::Failure(
            Outcome::Failure(Reason(zip_source_error(source))));
    }
    return OfficeResult<QByteArray>::Success(bytes);
}

} // namespace

OfficeResult<QByteArray> PackZip(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer source that grows as zip_close writes into it.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive =
        target != nullptr ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    if (archive == nullptr) {
        const QString reason = Reason(&error);
        zip_source_free(target);
        zip_error_fini(&error);
        return OfficeResult<QByteArray>::Failure(Outcome::Failure(reason));
    }
    zip_error_fini(&error);
    // zip_close frees the archive's hold on the target; this one keeps it to read back.
    zip_source_keep(target);

    // The entry sources borrow the data, which outlives zip_close below.
    for (const ZipEntry& entry : entries) {
        // The final 0 tells libzip not to free the data when the source is released.
        zip_source_t* source = zip_source_buffer(archive, entry.data.constData(),
                                                 static_cast<zip_uint64_t>(entry.data.size()), 0);
        if (source == nullptr ||
            zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            const QString reason = Reason(archive);
            // A source that zip_file_add refused stays the caller's to free.
            zip_source_free(source);
            // Discarding drops the archive without writing it; the kept target still needs its own
            // free.
            zip_discard(archive);
            zip_source_free(target);
            return OfficeResult<QByteArray>::Failure(Outcome::Failure(reason));
        }
    }
    // zip_close is where the compressed archive is actually written into target.
    if (zip_close(archive) < 0) {
        const QString reason = Reason(archive);
        zip_discard(archive);
        zip_source_free(target);
        return OfficeResult<QByteArray>::Failure(Outcome::Failure(reason));
    }
    OfficeResult<QByteArray> packed = ReadSource(target);
    // Drops the reference kept above; packed already holds the bytes in its own buffer.
    zip_source_free(target);
    return packed;
}

OfficeResult<std::vector<ZipEntry>> UnpackZip(const QByteArray& archiveBytes) {
    using Result = OfficeResult<std::vector<ZipEntry>>;
    zip_error_t error;
    zip_error_init(&error);
    // The source borrows archiveBytes without copying; this works because the bytes outlive the
    // archive within this call.
    zip_source_t* source = zip_source_buffer_create(
        archiveBytes.constData(), static_cast<zip_uint64_t>(archiveBytes.size()), 0, &error);
    zip_t* archive = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (archive == nullptr) {
        const QString reason = Reason(&error);
        zip_source_free(source);
        zip_error_fini(&error);
        return Result::Failure(Outcome::Failure(reason));
    }
    zip_error_fini(&error);

    std::vector<ZipEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_file_t* file = nullptr;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) < 0 ||
            (file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0)) == nullptr) {
            const QString reason = Reason(archive);
            zip_discard(archive);
            return Result::Failure(Outcome::Failure(reason));
        }
        // Left uninitialized because zip_fread fills all of it, or the entry fails.
        QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        // One short entry fails the whole unpack; no partial list is returned.
        if (read != static_cast<zip_int64_t>(stat.size)) {
            const QString reason = Reason(archive);
            zip_discard(archive);
            return Result::Failure(Outcome::Failure(reason));
        }
        entries.push_back({QString::fromUtf8(stat.name), data});
    }
    // Discarding the archive frees its source as well.
    zip_discard(archive);
    return Result::Success(std::move(entries));
}

} // namespace korbal
