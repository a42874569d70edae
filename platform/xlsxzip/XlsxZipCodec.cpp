// The zip container of XLSX packages through libzip, reached through XlsxZipPackage: libzip
// links OpenSSL's libcrypto, which the program's start would otherwise map.
#include "platform/xlsxzip/XlsxZipCodec.h"

#include <QDebug>

#include <zip.h>

#include <memory>
#include <type_traits>

namespace XlsxZipCodec {

namespace {

struct ArchiveCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, FileCloser>;

} // namespace

ReadResult readWithLibzip(const QByteArray& bytes, QList<QPair<QString, QByteArray>>* files)
{
    files->clear();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return ReadResult::NotZip;
    }
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip_source_free(source);
        zip_error_fini(&error);
        return ReadResult::NotZip;
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > kMaxEntries) {
        qWarning() << "[XlsxZipCodec::readWithLibzip] Refused package entries=" << count;
        return ReadResult::TooLarge;
    }
    // Sizes first, from the central directory: nothing is inflated for a package that is refused.
    QList<QPair<zip_uint64_t, QString>> wanted;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            continue;
        }
        const QString name = QString::fromUtf8(stat.name);
        if (name.endsWith(QLatin1Char('/'))) {
            continue;
        }
        const qint64 size = (stat.valid & ZIP_STAT_SIZE) ? qint64(stat.size) : 0;
        if (size > kMaxEntryBytes || size < 0) {
            qWarning() << "[XlsxZipCodec::readWithLibzip] Refused package: entry over" << kMaxEntryBytes
                       << "bytes";
            return ReadResult::TooLarge;
        }
        total += size;
        if (total > kMaxTotalBytes) {
            qWarning() << "[XlsxZipCodec::readWithLibzip] Refused package: over" << kMaxTotalBytes
                       << "bytes in all";
            return ReadResult::TooLarge;
        }
        wanted.append({zip_uint64_t(i), name});
    }
    for (const auto& entry : wanted) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_stat_index(archive.get(), entry.first, 0, &stat);
        const qint64 size = qint64(stat.size);
        QByteArray data;
        ZipFile file(zip_fopen_index(archive.get(), entry.first, 0));
        if (file) {
            data.resize(int(size));
            qint64 got = 0;
            while (got < size) {
                const zip_int64_t n = zip_fread(file.get(), data.data() + got, zip_uint64_t(size - got));
                if (n <= 0) {
                    break;
                }
                got += n;
            }
            data.resize(int(got));
        }
        files->append({entry.second, data});
    }
    return ReadResult::Ok;
}

QByteArray writeWithLibzip(const QList<QPair<QString, QByteArray>>& entries, int deflateLevel)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!target) {
        return {};
    }
    // The archive's close would free the buffer source; it is kept to read the package back.
    zip_source_keep(target);
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(target);
        zip_source_free(target);
        return {};
    }
    bool ok = true;
    for (const auto& entry : entries) {
        // The data outlives zip_close: `entries` is the caller's.
        zip_source_t* data = zip_source_buffer(archive, entry.second.constData(), zip_uint64_t(entry.second.size()), 0);
        if (!data) {
            ok = false;
            break;
        }
        const zip_int64_t index =
            zip_file_add(archive, entry.first.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(data);
            ok = false;
            break;
        }
        if (deflateLevel > 0 && zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE,
                                                         zip_uint32_t(qBound(1, deflateLevel, 9))) != 0) {
            ok = false;
            break;
        }
    }
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(target);
        return {};
    }
    QByteArray bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(target) == 0) {
        bytes.resize(int(stat.size));
        const zip_int64_t n = zip_source_read(target, bytes.data(), stat.size);
        bytes.resize(n < 0 ? 0 : int(n));
        zip_source_close(target);
    }
    zip_source_free(target);
    return bytes;
}

} // namespace XlsxZipCodec

extern "C" Q_DECL_EXPORT int velmoXlsxZipRead(const QByteArray& bytes, QList<QPair<QString, QByteArray>>* files)
{
    return int(XlsxZipCodec::readWithLibzip(bytes, files));
}

extern "C" Q_DECL_EXPORT void velmoXlsxZipWrite(const QList<QPair<QString, QByteArray>>& entries,
                                               int deflateLevel, QByteArray* package)
{
    *package = XlsxZipCodec::writeWithLibzip(entries, deflateLevel);
}

static_assert(std::is_same_v<decltype(&velmoXlsxZipRead), XlsxZipCodec::ReadEntry>);
static_assert(std::is_same_v<decltype(&velmoXlsxZipWrite), XlsxZipCodec::WriteEntry>);
