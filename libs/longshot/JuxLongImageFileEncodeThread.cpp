#include "longshot/JuxLongImageFileEncodeThread.h"

#include "longshot/LongImageRows.h"
#include "platform/kits/FastPngWriter.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QFileInfo>

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

// Hands out the output rows in order: straight from the tile memory for a vertical image (one
// tile converted at a time when its format is not the coder's), assembled across the rotated
// tiles for a horizontal one.
struct LongImageEncodeRows
{
    LongImageEncodeRows(JuxLongImageFileEncodeThread& encoder, QImage::Format coderFormat, bool asStored,
                        const char* logTag)
        : owner(encoder)
        , format(coderFormat)
        , takeTilesAsStored(asStored)
        , tag(logTag)
    {
    }

    JuxLongImageFileEncodeThread& owner;
    QImage::Format format;      // what the coder takes
    bool takeTilesAsStored;     // the coder reads the tiles' own format
    const char* tag;
    size_t cursor = 0;
    QImage current;             // the tile under the cursor, in the coder's format
    std::vector<uchar> buffer;  // one assembled row of a horizontal image

    const uchar* row(qint64 r)
    {
        const EncodeSnapshot& snap = owner.mSnapshot;
        if (!snap.vertical) {
            if (!owner.assembleRow(int(r), buffer.data(), QImage(1, 1, format).depth() / 8, tag)) {
                return nullptr;
            }
            return buffer.data();
        }
        bool moved = current.isNull();
        while (cursor < snap.tiles.size()
               && snap.tiles[cursor].startIndex + snap.tiles[cursor].image.height() <= r) {
            ++cursor;
            moved = true;
        }
        if (cursor >= snap.tiles.size()) {
            qWarning().noquote() << tag << "Missing tile data at row:" << r;
            return nullptr;
        }
        const TileSnapshot& tile = snap.tiles[cursor];
        if (moved) {
            current = (takeTilesAsStored || tile.image.format() == format) ? tile.image
                                                                            : tile.image.convertToFormat(format);
            if (current.isNull()) {
                qWarning() << "[LongImageEncodeRows::row] Failed to convert tile image.";
                return nullptr;
            }
        }
        return current.constScanLine(int(r - tile.startIndex));
    }
};

namespace JuxLongImageEncodeIo {

struct JpegError
{
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[200];
};

void jpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::memset(err->message, 0, sizeof(err->message));
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

struct JpegDest
{
    jpeg_destination_mgr mgr;
    velmo::platform::SafeFile* file;
    JOCTET buffer[4096];
};

void jpegInitDest(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<JpegDest*>(cinfo->dest);
    dest->mgr.next_output_byte = dest->buffer;
    dest->mgr.free_in_buffer = sizeof(dest->buffer);
}

boolean jpegEmpty(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<JpegDest*>(cinfo->dest);
    if (dest->file->write(reinterpret_cast<const char*>(dest->buffer), sizeof(dest->buffer))
        != qint64(sizeof(dest->buffer))) {
        ERREXIT(cinfo, JERR_FILE_WRITE);
    }
    dest->mgr.next_output_byte = dest->buffer;
    dest->mgr.free_in_buffer = sizeof(dest->buffer);
    return TRUE;
}

void jpegTerm(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<JpegDest*>(cinfo->dest);
    const qint64 count = qint64(sizeof(dest->buffer) - dest->mgr.free_in_buffer);
    if (count > 0 && dest->file->write(reinterpret_cast<const char*>(dest->buffer), count) != count) {
        ERREXIT(cinfo, JERR_FILE_WRITE);
    }
}

bool isBgraMemory(QImage::Format format)
{
    return (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32)
        && Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
}

} // namespace JuxLongImageEncodeIo

JuxLongImageFileEncodeThread::JuxLongImageFileEncodeThread(EncodeSnapshot snapshot, const QString& filePath,
                                                           QObject* parent)
    : QThread(parent)
    , mSnapshot(std::move(snapshot))
    , mFilePath(filePath)
{
}

void JuxLongImageFileEncodeThread::run()
{
    mSuccess.store(encode());
}

qint64 JuxLongImageFileEncodeThread::outputWidth() const
{
    const qint64 v = mSnapshot.vertical ? mSnapshot.fixedSize : mSnapshot.logicalLength;
    return (v >= 1 && v <= INT_MAX) ? v : 0;
}

qint64 JuxLongImageFileEncodeThread::outputHeight() const
{
    const qint64 v = mSnapshot.vertical ? mSnapshot.logicalLength : mSnapshot.fixedSize;
    return (v >= 1 && v <= INT_MAX) ? v : 0;
}

bool JuxLongImageFileEncodeThread::snapshotValid() const
{
    const EncodeSnapshot& s = mSnapshot;
    if (s.fixedSize <= 0 || s.logicalLength <= 0 || (s.channels != 1 && s.channels != 3 && s.channels != 4)
        || s.tiles.empty()) {
        return false;
    }
    qint64 next = 0;
    for (const TileSnapshot& tile : s.tiles) {
        if (tile.image.isNull() || tile.image.width() != s.fixedSize || tile.image.height() < 1
            || tile.startIndex != next) {
            return false;
        }
        next += tile.image.height();
    }
    return next == s.logicalLength;
}

void JuxLongImageFileEncodeThread::reportProgress(qint64 rowsDone, qint64 height)
{
    int p = height < 1 ? 100 : int(qBound<qint64>(0, rowsDone * 100 / height, 100));
    if (p != mLastProgress) {
        mLastProgress = p;
        if (mProgressCallback) {
            mProgressCallback(p);
        }
    }
}

bool JuxLongImageFileEncodeThread::encode()
{
    if (!snapshotValid()) {
        qWarning() << "[JuxLongImageFileEncodeThread::encode] Invalid snapshot.";
        return false;
    }
    if (mCancel.load()) {
        return false;
    }
    reportProgress(0, outputHeight());
    const QString suffix = QFileInfo(mFilePath).suffix().toLower();
    const bool png = suffix == QLatin1String("png");
    if (!png && suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg")) {
        qWarning().noquote() << "[JuxLongImageFileEncodeThread::encode] Unsupported file suffix:" << suffix;
        return false;
    }
    const bool written = png ? encodePng() : encodeJpeg();
    if (!written && mFile && mFile->error() != QFileDevice::NoError) {
        mFailure = GetSaveFileErrorMessage(mFile->error(), mFile->errorString());
    }
    // Not committed: what was written goes.
    mFile.reset();
    return written;
}

bool JuxLongImageFileEncodeThread::prepareOneTile(TileSnapshot& tile, QImage::Format format)
{
    if (tile.image.isNull()) {
        qWarning() << "[JuxLongImageFileEncodeThread::prepareOneTile] Encountered null tile image.";
        return false;
    }
    QImage image = tile.image;
    if (!mSnapshot.vertical) {
        image = LongImageRows::rotate90(image, false);
        if (image.isNull()) {
            qWarning() << "[JuxLongImageFileEncodeThread::prepareOneTile] Failed to rotate tile image for "
                          "horizontal output.";
            return false;
        }
        if (image.height() != mSnapshot.fixedSize) {
            qWarning() << "[JuxLongImageFileEncodeThread::prepareOneTile] Rotated tile height mismatch:"
                       << image.height() << mSnapshot.fixedSize;
            return false;
        }
    }
    if (image.format() != format) {
        image = image.convertToFormat(format);
        if (image.isNull()) {
            qWarning() << "[JuxLongImageFileEncodeThread::prepareOneTile] Failed to convert tile image.";
            return false;
        }
    }
    tile.image = image;
    return true;
}

bool JuxLongImageFileEncodeThread::prepareTileImages(QImage::Format format)
{
    if (format == QImage::Format_Invalid) {
        return false;
    }
    for (TileSnapshot& tile : mSnapshot.tiles) {
        if (mCancel.load() || !prepareOneTile(tile, format)) {
            return false;
        }
    }
    return true;
}

bool JuxLongImageFileEncodeThread::assembleRow(int row, uchar* buffer, int bytesPerPixel, const char* tag) const
{
    const qint64 expected = outputWidth() * bytesPerPixel;
    qint64 offset = 0;
    for (const TileSnapshot& tile : mSnapshot.tiles) {
        if (tile.image.isNull()) {
            qWarning().noquote() << tag << "Encountered null rotated tile image.";
            return false;
        }
        if (row < 0 || row >= tile.image.height()) {
            qWarning().noquote() << tag << "Row index is out of range:" << row << tile.image.height();
            return false;
        }
        const qint64 bytes = qint64(tile.image.width()) * bytesPerPixel;
        if (offset + bytes > expected) {
            qWarning().noquote() << tag << "Scanline buffer overflow, offset:" << offset << "copyBytes:" << bytes;
            return false;
        }
        std::memcpy(buffer + offset, tile.image.constScanLine(row), size_t(bytes));
        offset += bytes;
    }
    if (offset != expected) {
        qWarning().noquote() << tag << "Scanline width mismatch, actualBytes:" << offset << "expectedBytes:" << expected;
        return false;
    }
    return true;
}

bool JuxLongImageFileEncodeThread::encodeJpeg()
{
    static const char tag[] = "[JuxLongImageFileEncodeThread::encodeJpeg]";
    const qint64 w = outputWidth();
    const qint64 h = outputHeight();
    if (w < 1 || h < 1) {
        qWarning().noquote() << tag << "Invalid output size:" << w << h;
        return false;
    }
    if (w > 65000 || h > 65000) {
        qWarning().noquote() << tag << "JPEG edge is too large:" << w << h;
        return false;
    }
    const bool grey = mSnapshot.channels == 1;
    const QImage::Format format = grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
    // Screen frames are B,G,R,X in memory: libjpeg-turbo takes that directly, without a copy.
    const bool bgrx = !grey && mSnapshot.vertical
        && JuxLongImageEncodeIo::isBgraMemory(mSnapshot.tiles.front().image.format());
    if (!mSnapshot.vertical && !prepareTileImages(format)) {
        return false;
    }
    mFile = std::make_unique<velmo::platform::SafeFile>(mFilePath);
    velmo::platform::SafeFile& file = *mFile;
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << tag << "Failed to open output file:" << describePathForLog(mFilePath);
        return false;
    }
    LongImageEncodeRows rows{*this, format, bgrx, tag};
    rows.buffer.resize(size_t(w) * (grey ? 1 : 3));

    jpeg_compress_struct cinfo;
    JuxLongImageEncodeIo::JpegError err;
    JuxLongImageEncodeIo::JpegDest dest;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JuxLongImageEncodeIo::jpegErrorExit;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        qWarning().noquote() << tag << "libjpeg reported an encoding failure:" << err.message;
        return false;
    }
    jpeg_create_compress(&cinfo);
    dest.file = &file;
    dest.mgr.init_destination = JuxLongImageEncodeIo::jpegInitDest;
    dest.mgr.empty_output_buffer = JuxLongImageEncodeIo::jpegEmpty;
    dest.mgr.term_destination = JuxLongImageEncodeIo::jpegTerm;
    cinfo.dest = &dest.mgr;
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    if (bgrx) {
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_EXT_BGRX;
        jpeg_default_colorspace(&cinfo);
    }
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    for (qint64 r = 0; r < h; ++r) {
        if (mCancel.load()) {
            jpeg_destroy_compress(&cinfo);
            qWarning().noquote() << tag << "Encoding cancelled.";
            return false;
        }
        const uchar* line = rows.row(r);
        if (!line) {
            jpeg_destroy_compress(&cinfo);
            return false;
        }
        JSAMPROW sample = const_cast<JSAMPROW>(line);
        jpeg_write_scanlines(&cinfo, &sample, 1);
        if (mCancel.load()) {
            jpeg_destroy_compress(&cinfo);
            return false;
        }
        reportProgress(r + 1, h);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    if (!file.commit()) {
        qWarning().noquote() << tag << "Failed to commit output file:" << describePathForLog(mFilePath)
                             << file.errorString();
        return false;
    }
    return true;
}

bool JuxLongImageFileEncodeThread::encodePng()
{
    static const char tag[] = "[JuxLongImageFileEncodeThread::encodePng]";
    const int channels = mSnapshot.channels;
    // The writer takes RGB or RGBA rows; grey frames are written as RGB.
    const QImage::Format format = channels == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    // Screen frames are B,G,R,A words in memory: the writer swaps them itself, so no tile is
    // converted.
    const QImage::Format stored = mSnapshot.tiles.front().image.format();
    const bool bgra = channels == 4 && mSnapshot.vertical && JuxLongImageEncodeIo::isBgraMemory(stored);
    // An RGB32 frame is opaque by definition: its fourth byte is dropped rather than written as an
    // alpha channel that carries nothing (a quarter less to filter and compress).
    const bool opaque = bgra && stored == QImage::Format_RGB32;
    if (!mSnapshot.vertical && !prepareTileImages(format)) {
        return false;
    }
    const qint64 w = outputWidth();
    const qint64 h = outputHeight();
    if (w <= 0 || h <= 0) {
        qWarning().noquote() << tag << "Invalid output size:" << w << h;
        return false;
    }
    mFile = std::make_unique<velmo::platform::SafeFile>(mFilePath);
    velmo::platform::SafeFile& file = *mFile;
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << tag << "Failed to open output file:" << describePathForLog(mFilePath);
        return false;
    }
    LongImageEncodeRows rows{*this, format, bgra, tag};
    rows.buffer.resize(size_t(w) * size_t(QImage(1, 1, format).depth() / 8));
    const uint32_t pngChannels = (channels == 4 && !opaque) ? 4 : 3;
    velmo::kits::FastPngWriter writer(uint32_t(w), uint32_t(h), pngChannels,
                                      bgra ? uint32_t(velmo::kits::FastPng::SourceBgr32) : 0u,
                                      [&file](const uint8_t* data, size_t size) {
                                          return file.write(reinterpret_cast<const char*>(data), qint64(size))
                                              == qint64(size);
                                      });
    for (qint64 r = 0; r < h; ++r) {
        if (mCancel.load()) {
            qWarning().noquote() << tag << "Encoding cancelled.";
            return false;
        }
        const uchar* line = rows.row(r);
        if (!line) {
            return false;
        }
        if (!writer.writeRow(line)) {
            qWarning().noquote() << tag << "PNG encoding failure: the file took only part of the data.";
            return false;
        }
        reportProgress(r + 1, h);
    }
    if (!writer.finish()) {
        qWarning().noquote() << tag << "PNG encoding failure: the file took only part of the data.";
        return false;
    }
    if (!file.commit()) {
        qWarning().noquote() << tag << "Failed to commit output file:" << describePathForLog(mFilePath);
        return false;
    }
    return true;
}
