#include "utils/CompactImageMime.h"

#include "utils/QFPng.h"

#include <QBuffer>
#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QTimer>

namespace {

const QString kImageFormat = QStringLiteral("application/x-qt-image");
const QString kPng = QStringLiteral("image/png");

// The PNG writer keeps 8 bits a channel; deeper pictures stay as they are.
bool packable(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return true;
    default:
        return false;
    }
}

} // namespace

CompactImageMime::CompactImageMime() = default;

CompactImageMime::CompactImageMime(const QImage& image)
{
    setImageData(image);
}

CompactImageMime::~CompactImageMime() = default;

bool CompactImageMime::isCompact() const
{
    return mCompact;
}

void CompactImageMime::compact(std::function<void()> ended)
{
    if (mCompact || mPacking) {
        return;
    }
    QImage image = qvariant_cast<QImage>(QMimeData::retrieveData(kImageFormat, QVariant::Image));
    if (image.isNull() || !packable(image.format())) {
        return;
    }
    mFormat = image.format();
    mRatio = image.devicePixelRatio();
    mDotsX = image.dotsPerMeterX();
    mDotsY = image.dotsPerMeterY();
    mColorSpace = image.colorSpace();
    mTexts.clear();
    for (const QString& key : image.textKeys()) {
        mTexts.insert(key, image.text(key));
    }
    mPixelBytes = image.sizeInBytes();
    mPacking = true;
    // On this thread: what a worker thread's heap lets go of would stay with the process (its
    // arena's top is never trimmed below the program's high trim threshold). The next turn of the
    // loop, so that the caller's release is not held up.
    QTimer::singleShot(0, this, [this, image, ended]() mutable {
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!QFPngSaveTo(image, &buffer)) {
                png.clear();
            }
        }
        image = QImage();
        takePng(png, ended);
    });
}

void CompactImageMime::takePng(const QByteArray& png, const std::function<void()>& ended)
{
    mPacking = false;
    if (png.isEmpty()) {
        qWarning() << "[CompactImageMime::takePng] The picture could not be packed; it stays as it is";
    } else if (png.size() > mPixelBytes / 2) {
        // A picture of noise packs to nearly its own size: it stays as it is, which costs less.
        qInfo() << "[CompactImageMime::takePng] Picture kept unpacked bytes=" << png.size();
    } else if ((mImageIndex = QMimeData::formats().indexOf(kImageFormat)) >= 0) {
        mPng = png;
        mCompact = true;
        removeFormat(kImageFormat);
        qInfo() << "[CompactImageMime::takePng] Picture packed bytes=" << mPng.size();
    }
    if (ended) {
        ended();
    }
}

QImage CompactImageMime::unpacked() const
{
    QImage image = QFPngLoadImage32(mPng);
    if (image.isNull()) {
        image = QImage::fromData(mPng, "PNG");
    }
    if (image.isNull()) {
        qWarning() << "[CompactImageMime::unpacked] The packed picture does not decode";
        return image;
    }
    if (image.format() != mFormat) {
        image = image.convertToFormat(mFormat);
    }
    image.setDevicePixelRatio(mRatio);
    if (mDotsX > 0 && mDotsY > 0) {
        image.setDotsPerMeterX(mDotsX);
        image.setDotsPerMeterY(mDotsY);
    }
    if (mColorSpace.isValid()) {
        image.setColorSpace(mColorSpace);
    }
    for (auto it = mTexts.cbegin(); it != mTexts.cend(); ++it) {
        image.setText(it.key(), it.value());
    }
    return image;
}

QStringList CompactImageMime::formats() const
{
    QStringList list = QMimeData::formats();
    if (mCompact) {
        list.insert(qBound(0, mImageIndex, list.size()), kImageFormat);
    }
    return list;
}

QVariant CompactImageMime::retrieveData(const QString& mimeType, QVariant::Type type) const
{
    if (mCompact && mimeType == kImageFormat) {
        return unpacked();
    }
    if (mCompact && mimeType == kPng && !QMimeData::formats().contains(kPng)) {
        return mPng;
    }
    return QMimeData::retrieveData(mimeType, type);
}

bool CompactImageMime::compactClipboard(std::function<void()> ended)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only this program makes such objects: one found on the clipboard is its own content.
    const auto* held = clipboard ? qobject_cast<const CompactImageMime*>(clipboard->mimeData()) : nullptr;
    if (!held) {
        return false;
    }
    const_cast<CompactImageMime*>(held)->compact(std::move(ended));
    return true;
}
