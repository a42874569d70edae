#include "utils/CompactImageMime.h"

#include "utils/QFPng.h"

#include <QBuffer>
#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QMutex>
#include <QThreadPool>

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

// The packing thread's way back: it reaches the object only while the object lives.
struct CompactImageMime::Handoff
{
    QMutex mutex;
    CompactImageMime* owner = nullptr;
};

CompactImageMime::CompactImageMime() : mHandoff(std::make_shared<Handoff>())
{
    mHandoff->owner = this;
}

CompactImageMime::CompactImageMime(const QImage& image) : CompactImageMime()
{
    setImageData(image);
}

CompactImageMime::~CompactImageMime()
{
    QMutexLocker lock(&mHandoff->mutex);
    mHandoff->owner = nullptr;
}

bool CompactImageMime::isCompact() const
{
    return mCompact;
}

void CompactImageMime::compact(std::function<void()> packed)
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
    QThreadPool::globalInstance()->start([handoff = mHandoff, image, packed]() mutable {
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!QFPngSaveTo(image, &buffer)) {
                png.clear();
            }
        }
        // Let go of the pixels here, before the object is told: it frees its own copy then.
        image = QImage();
        QMutexLocker lock(&handoff->mutex);
        if (CompactImageMime* owner = handoff->owner) {
            QMetaObject::invokeMethod(
                owner, [owner, png, packed] { owner->takePng(png, packed); }, Qt::QueuedConnection);
        }
    });
}

void CompactImageMime::takePng(const QByteArray& png, const std::function<void()>& packed)
{
    mPacking = false;
    if (png.isEmpty()) {
        qWarning() << "[CompactImageMime::takePng] The picture could not be packed; it stays as it is";
        return;
    }
    // A picture of noise packs to nearly its own size: it stays as it is, which costs less.
    if (png.size() > mPixelBytes / 2) {
        qInfo() << "[CompactImageMime::takePng] Picture kept unpacked bytes=" << png.size();
        return;
    }
    mImageIndex = QMimeData::formats().indexOf(kImageFormat);
    if (mImageIndex < 0) {
        return; // the picture was taken out meanwhile
    }
    mPng = png;
    mCompact = true;
    removeFormat(kImageFormat);
    qInfo() << "[CompactImageMime::takePng] Picture packed bytes=" << mPng.size();
    if (packed) {
        packed();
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

bool CompactImageMime::compactClipboard(std::function<void()> packed)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only this program makes such objects: one found on the clipboard is its own content.
    const auto* held = clipboard ? qobject_cast<const CompactImageMime*>(clipboard->mimeData()) : nullptr;
    if (!held) {
        return false;
    }
    const_cast<CompactImageMime*>(held)->compact(std::move(packed));
    return true;
}
