#include "saving/JuxSaveWorker.h"

#include "platform/files/SafeFile.h"
#include "saving/JuxPdfOutput.h"
#include "utils/FileUtils.h"
#include "utils/ImageOutputExif.h"
#include "utils/QFPng.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>

using velmo::platform::SafeFile;

namespace JuxSaveWorkerDetail {

// The reason alone: the save window names the file beside it.
QString fileError(const SafeFile& file)
{
    return GetSaveFileErrorMessage(file.error(), file.errorString());
}

bool fail(QString* error, const QString& text)
{
    if (error) {
        *error = text;
    }
    return false;
}

// Writes all bytes and commits; the file error otherwise.
bool writeAll(const QString& path, const QByteArray& bytes, QString* error)
{
    SafeFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(error, fileError(file));
    }
    if (file.write(bytes) != bytes.size()) {
        const QString message = fileError(file);
        file.cancelWriting();
        return fail(error, message);
    }
    if (!file.commit()) {
        return fail(error, fileError(file));
    }
    return true;
}

bool takesQuality(const QString& format)
{
    return format == QLatin1String("jpg") || format == QLatin1String("jpeg") ||
           format == QLatin1String("webp") || format == QLatin1String("avif");
}

} // namespace JuxSaveWorkerDetail

JuxSaveWorker::JuxSaveWorker(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<JuxSaveResult>("JuxSaveResult");
}

JuxSaveWorker::~JuxSaveWorker()
{
    stop();
    wait();
}

void JuxSaveWorker::requestSave(const JuxSaveRequest& request)
{
    mSlot.post(request);
}

void JuxSaveWorker::stop()
{
    mSlot.stop();
}

void JuxSaveWorker::run()
{
    JuxSaveRequest request;
    while (mSlot.take(&request)) {
        const JuxSaveResult result = performSave(request);
        // On this object's thread, where its receivers run, direct ones too.
        QMetaObject::invokeMethod(
            this, [this, generation = request.generation, result] { emit saveFinished(generation, result); },
            Qt::QueuedConnection);
    }
}

JuxSaveResult JuxSaveWorker::performSave(const JuxSaveRequest& request)
{
    JuxSaveResult result;
    bool saved = false;
    if (request.isPdf) {
        SafeFile file(request.filePath);
        if (!file.open(QIODevice::WriteOnly)) {
            result.errorMessage = JuxSaveWorkerDetail::fileError(file);
        } else {
            const QVector<QImage> strips =
                splitImageForPages(request.image, request.pageLayout, request.paging);
            if (!writePdfDocument(&file, request.pageLayout, strips, &result.errorMessage)) {
                file.cancelWriting();
            } else if (!file.commit()) {
                result.errorMessage = JuxSaveWorkerDetail::fileError(file);
            } else {
                saved = true;
            }
        }
    } else {
        const bool avifExif =
            request.outputExif && request.format.compare(QLatin1String("avif"), Qt::CaseInsensitive) == 0;
        if (request.encodedData.isEmpty() || avifExif) {
            saved = encodeAndWrite(request, &result.errorMessage);
        } else {
            QByteArray bytes = request.encodedData;
            const QByteArray format = request.format.toLatin1();
            bool ready = true;
            if (request.outputExif && SupportsImageOutputExif(format)) {
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::ReadOnly);
                const QSize size = QImageReader(&buffer, format).size();
                buffer.close();
                if (!AddImageOutputExif(bytes, size, QDateTime::currentDateTime())) {
                    result.errorMessage = tr("Failed to write image EXIF metadata.");
                    ready = false;
                }
            }
            saved = ready && JuxSaveWorkerDetail::writeAll(request.filePath, bytes, &result.errorMessage);
        }
    }
    if (saved) {
        result.success = true;
        result.filePath = QDir::toNativeSeparators(request.filePath);
        result.errorMessage.clear();
    }
    return result;
}

bool JuxSaveWorker::encodeAndWrite(const JuxSaveRequest& request, QString* error)
{
    if (request.image.isNull()) {
        return JuxSaveWorkerDetail::fail(error, tr("Source image is empty"));
    }
    QImage image = request.image;
    const QSize target = request.targetSize;
    if (target.isValid() && !target.isEmpty() && target != image.size()) {
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (image.isNull()) {
            return JuxSaveWorkerDetail::fail(
                error, tr("The image could not be encoded. The image may be too large or the selected image "
                          "format may be unavailable."));
        }
    }
    const QString format = request.format.toLower();
    if (request.outputExif && SupportsImageOutputExif(format.toLatin1())) {
        const QByteArray bytes = EncodeImageOutput(image, format.toLatin1(), request.quality, true, error,
                                                   QDateTime::currentDateTime());
        return !bytes.isEmpty() && JuxSaveWorkerDetail::writeAll(request.filePath, bytes, error);
    }
    SafeFile file(request.filePath);
    if (format == QLatin1String("png")) {
        QFApplyHiDpiSaveMetadata(image, request.image, false);
        if (!file.open(QIODevice::WriteOnly)) {
            return JuxSaveWorkerDetail::fail(error, JuxSaveWorkerDetail::fileError(file));
        }
        QFPngSaveTo(image, &file);
        if (file.error() != QFileDevice::NoError || file.pos() == 0) {
            const QString message =
                file.error() != QFileDevice::NoError
                    ? JuxSaveWorkerDetail::fileError(file)
                    : tr("The image could not be encoded. The image may be too large or the "
                         "selected image format may be unavailable.");
            file.cancelWriting();
            return JuxSaveWorkerDetail::fail(error, message);
        }
    } else {
        QFApplyHiDpiSaveMetadata(image, request.image, true);
        if (!file.open(QIODevice::WriteOnly)) {
            return JuxSaveWorkerDetail::fail(error, JuxSaveWorkerDetail::fileError(file));
        }
        QImageWriter writer(&file, format.toLatin1());
        if (JuxSaveWorkerDetail::takesQuality(format)) {
            writer.setQuality(request.quality);
        }
        if (!writer.write(image)) {
            // A refused write is the file's failure, whatever the image writer makes of it.
            const QString message =
                file.error() != QFileDevice::NoError || writer.errorString().trimmed().isEmpty()
                    ? JuxSaveWorkerDetail::fileError(file)
                    : writer.errorString();
            file.cancelWriting();
            return JuxSaveWorkerDetail::fail(error, message);
        }
    }
    if (!file.commit()) {
        return JuxSaveWorkerDetail::fail(error, JuxSaveWorkerDetail::fileError(file));
    }
    return true;
}
