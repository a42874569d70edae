#include "saving/ClipboardUtils.h"

#include "base/ThreadWorker.h"
#include "platform/files/SafeFile.h"
#include "saving/PixmapUtils.h"
#include "base/ShotSettings.h"
#include "utils/CompactImageMime.h"
#include "utils/FileUtils.h"
#include "utils/FormattedPath.h"
#include "utils/ImageOutputExif.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

namespace ClipboardUtils {

namespace {

void putOnClipboard(QMimeData* mime)
{
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

// Runs on the GUI thread (the application object's context).
void onGuiThread(std::function<void()> call)
{
    QTimer::singleShot(0, qApp, std::move(call));
}

} // namespace

bool ClipSetText(const QString& text)
{
    auto* mime = new QMimeData;
    mime->setText(text);
    putOnClipboard(mime);
    return true;
}

bool ClipSetHtml(const QString& text, const QString& html)
{
    auto* mime = new QMimeData;
    mime->setText(text);
    mime->setHtml(html);
    putOnClipboard(mime);
    return true;
}

bool ClipSetFile(const QString& localPath)
{
    return ClipSetUrls({QUrl::fromLocalFile(localPath)});
}

bool ClipSetUrls(const QList<QUrl>& urls)
{
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    putOnClipboard(mime);
    return true;
}

bool ClipSetUrl(const QUrl& url)
{
    return ClipSetUrls({url});
}

QString ClipFileExtension(int format)
{
    switch (format) {
    case 0:
        return QStringLiteral("png");
    case 1:
        return QStringLiteral("jpg");
    case 2:
        return QStringLiteral("webp");
    case 3:
        return QStringLiteral("bmp");
    case 7:
        return QStringLiteral("avif");
    default:
        return QStringLiteral("png");
    }
}

int ResolveClipFileFormat(int format, const QImage& image)
{
    if (format != 4) {
        return format;
    }
    if (!image.hasAlphaChannel()) {
        return -1;
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) < 255) {
                return 0;
            }
        }
    }
    return -1;
}

bool ClipSetImage(const QImage& image, const ClipMetaData* meta, ImageCopyCallback done)
{
    return ClipSetImageQtFormat(image, meta, std::move(done));
}

bool ClipSetImage(const QPixmap& pixmap, const ClipMetaData* meta, ImageCopyCallback done)
{
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(pixmap.devicePixelRatio());
    return ClipSetImageQtFormat(image, meta, std::move(done));
}

bool ClipSetImageQtFormat(const QImage& image, const ClipMetaData* meta, ImageCopyCallback done)
{
    if (image.isNull()) {
        qWarning() << "[ClipboardUtils::ClipSetImageQtFormat] Cannot copy an empty image";
        return false;
    }
    auto* mime = new CompactImageMime;
    SetClipMetaDataToMimeData(mime, meta);
    const bool writeExif = ShotSettings::getBool(QStringLiteral("Save.WriteExif"), false);
    const int quality = ShotSettings::getInt(QStringLiteral("Save.SaveQuality"), 100);
    const QDateTime time = QDateTime::currentDateTime();
    const int setting = ShotSettings::getInt(QStringLiteral("System.Clipboard.CopyImageFileFormat"), 4);
    const int format = ResolveClipFileFormat(setting, image);
    mime->setProperty("Velmo.NoPngOutput", format != 0);
    if (format == -1) {
        mime->setImageData(image);
        putOnClipboard(mime);
        if (done) {
            done({true, false});
        }
        return true;
    }
    static const QList<int> known{0, 1, 2, 3, 7};
    if (!known.contains(format)) {
        qWarning() << "[ClipboardUtils::ClipSetImageQtFormat] Unknown image format" << format;
    }
    const QString ext = ClipFileExtension(format);
    QString pattern = ShotSettings::getString(QStringLiteral("Save.ManualSave"),
                                              QStringLiteral("Velmo_$yyyy-MM-dd_HH-mm-ss$.png"));
    const int dot = pattern.lastIndexOf(QLatin1Char('.'));
    pattern = dot >= 0 ? QString(pattern.left(dot + 1) + ext) : QString(pattern + QLatin1Char('.') + ext);
    QString error;
    const QString expanded = parseFormattedPath(pattern, nullptr, &error);
    if (expanded.isEmpty()) {
        delete mime;
        return false;
    }
    const QString path = MakeUniqueFilePath(getTempFileName(QFileInfo(expanded).fileName()));
    const QImage shared = image;
    ThreadWorker::instance()->run([shared, path, mime, quality, writeExif, time, done]() {
        const bool saved = SaveClipboardImage(shared, path, mime, quality, writeExif, time);
        onGuiThread([shared, path, mime, saved, done]() {
            // A file that could not be written must not cost the user the copy itself.
            mime->setImageData(shared);
            if (saved) {
                mime->setUrls({QUrl::fromLocalFile(path)});
            }
            putOnClipboard(mime);
            if (done) {
                done({true, !saved});
            }
        });
    });
    return true;
}

bool SaveClipboardImage(const QImage& image, const QString& path, QMimeData* mime, int quality,
                        bool writeExif, const QDateTime& time)
{
    const QByteArray name = QFileInfo(path).suffix().toLatin1().toLower();
    if (name == "png" || (writeExif && SupportsImageOutputExif(name))) {
        const QByteArray bytes = EncodeImageOutput(image, name, quality, writeExif, nullptr, time);
        if (!bytes.isEmpty() && velmo::platform::SafeFile::writeAll(path, bytes)) {
            const QByteArray mimeName = name == "jpg" ? QByteArray("jpeg") : name;
            mime->setData(QStringLiteral("image/") + QString::fromLatin1(mimeName), bytes);
            if (name == "png") {
                mime->setData(QStringLiteral("application/x-qt-windows-mime;value=\"PNG\""), bytes);
            } else if (mimeName == "jpeg") {
                mime->setData(QStringLiteral("application/x-qt-windows-mime;value=\"JFIF\""), bytes);
            }
            return true;
        }
        qWarning() << "[ClipboardUtils::SaveClipboardImage] Failed to save clipboard image";
        return false;
    }
    velmo::platform::SafeFile file(path);
    QImageWriter writer(&file, name);
    writer.setQuality(quality);
    if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit()) {
        qWarning() << "[ClipboardUtils::SaveClipboardImage] Failed to save clipboard image";
        return false;
    }
    return true;
}

} // namespace ClipboardUtils
