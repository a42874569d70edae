#include "pins/kinds/animation/PinWindowDynamicPicture.h"

#include "pins/kinds/animation/PinGraphicsDynamicItem.h"
#include "pins/kinds/image/MimeDataImageHelper.h"
#include "platform/files/SafeFile.h"
#include "utils/CompactImageMime.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace PinWindowDynamicPictureDetail {
constexpr double kSpeedStep = 1.5;
constexpr double kMaxSpeed = 8.0;
constexpr double kMinSpeed = 0.1;

// The suffix the pin's copy gets: the file's own when it is one of the three, else the
// format the reader found, so that the copy is found again at the next start.
QString mediaSuffix(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (PinWindowDynamicPicture::animatedSuffixes().contains(suffix)) {
        return suffix;
    }
    const QString format = QString::fromLatin1(QImageReader(path).format()).toLower();
    if (format == QLatin1String("gif") || format == QLatin1String("webp")) {
        return format;
    }
    if (format == QLatin1String("png") || format == QLatin1String("apng")) {
        return QStringLiteral("apng");
    }
    return QString();
}
} // namespace PinWindowDynamicPictureDetail

QStringList PinWindowDynamicPicture::animatedSuffixes()
{
    return {QStringLiteral("gif"), QStringLiteral("apng"), QStringLiteral("webp")};
}

PinWindowKind PinWindowDynamicPicture::makeKind()
{
    PinWindowKind kind;
    kind.name = QStringLiteral("DynamicImage");
    kind.typeFlag = 1;
    kind.priority = -0.5;
    kind.fromMimeData = [](const QMimeData* mime) -> PinWindow* { return fromQMimeData(mime); };
    kind.fromDataItem = [](PinDataItem& item) -> PinWindow* { return fromDataItem(item); };
    kind.ownsDataFile = [](const PinWindowData& data, const QString& basename) {
        for (const QString& suffix : animatedSuffixes()) {
            // A still picture kept as WebP is the image kind's, which notes its pixel ratio.
            if (QFile::exists(dataFilePath(basename, suffix)) &&
                !(suffix == QLatin1String("webp") && data.contains(QStringLiteral("ImageDevicePixelRatio")))) {
                return true;
            }
        }
        return false;
    };
    return kind;
}

PinWindowDynamicPicture* PinWindowDynamicPicture::fromQMimeData(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls()) {
        return nullptr;
    }
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) {
        return nullptr;
    }
    const QString path = urls.first().toLocalFile();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        return nullptr;
    }
    if (!animatedSuffixes().contains(info.suffix().toLower())) {
        QImageReader reader(path);
        if (!reader.canRead() || !(reader.imageCount() > 1 || reader.supportsAnimation())) {
            return nullptr;
        }
        if (PinWindowDynamicPictureDetail::mediaSuffix(path).isEmpty()) {
            return nullptr;
        }
    }
    auto* pin = new PinWindowDynamicPicture(path, nullptr);
    if (pin->initError().isEmpty()) {
        return pin;
    }
    // A pin that could not load is not shown: its row and files go, and the image kind may
    // still take the file.
    qWarning().noquote() << "[PinWindowDynamicPicture::fromQMimeData]" << pin->initError();
    if (pin->hasSrcGeometry()) {
        pin->destoryPinNoConfirm();
    } else {
        delete pin;
    }
    return nullptr;
}

PinWindow* PinWindowDynamicPicture::fromDataItem(PinDataItem& item)
{
    auto* pin = new PinWindowDynamicPicture(item);
    if (!pin->initError().isEmpty()) {
        qWarning().noquote() << "[PinWindowDynamicPicture::fromDataItem]" << pin->initError();
    }
    return finishRestore(pin, item);
}

PinWindowDynamicPicture::PinWindowDynamicPicture(const QString& path, const QPoint* pos)
{
    QImageReader reader(path);
    QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MimeDataImageHelper::kMaxPixels) {
        setInitError(QStringLiteral("Failed to load dynamic media: %1").arg(describePathForLog(path)), false);
        return;
    }
    if (!size.isValid()) {
        size = reader.read().size();
    }
    if (!size.isValid() || size.isEmpty()) {
        setInitError(QStringLiteral("Failed to load dynamic media: %1").arg(describePathForLog(path)), false);
        return;
    }
    initFromContentSize(size, pos);
    mMediaPath = getSaveFilePath(PinWindowDynamicPictureDetail::mediaSuffix(path));
    if (path != mMediaPath && !QFile::exists(mMediaPath) &&
        !velmo::platform::SafeFile::copy(path, mMediaPath)) {
        // Without its own copy the pin could not come back after a restart.
        setInitError(QStringLiteral("Failed to copy dynamic media: %1").arg(describePathForLog(path)), false);
        return;
    }
    if (!loadMedia(mMediaPath)) {
        setInitError(QStringLiteral("Failed to load saved dynamic media: %1").arg(describePathForLog(mMediaPath)),
                     false);
        return;
    }
    mItem->play();
}

PinWindowDynamicPicture::PinWindowDynamicPicture(PinDataItem& item)
{
    initFromDataItem(item);
    if (!initError().isEmpty()) {
        return;
    }
    for (const QString& suffix : animatedSuffixes()) {
        const QString candidate = getSaveFilePath(suffix);
        if (QFile::exists(candidate)) {
            mMediaPath = candidate;
            break;
        }
    }
    if (mMediaPath.isEmpty()) {
        setInitError(QStringLiteral("Dynamic image/video file not found"), false);
        return;
    }
    if (!loadMedia(mMediaPath)) {
        // The file is there: keep it and the record rather than deleting what may be the only copy.
        setInitError(QStringLiteral("Failed to load dynamic media: %1").arg(describePathForLog(mMediaPath)), true);
        return;
    }
    afterRestoreFromDataItem();
    mItem->play();
}

PinWindowDynamicPicture::~PinWindowDynamicPicture() = default;

bool PinWindowDynamicPicture::loadMedia(const QString& path)
{
    auto* item = new PinGraphicsDynamicItem();
    if (!item->load(path) || !scene()) {
        delete item;
        return false;
    }
    mItem = item;
    scene()->addItem(mItem);
    return true;
}

QMimeData* PinWindowDynamicPicture::getSpecificMimeData(const QPixmap* exported)
{
    auto* mime = new CompactImageMime;
    if (exported && !exported->isNull()) {
        mime->setImageData(exported->toImage());
    } else if (mItem && !mItem->currentImage().isNull()) {
        mime->setImageData(mItem->currentImage());
    }
    if (!mMediaPath.isEmpty() && QFile::exists(mMediaPath)) {
        mime->setUrls({QUrl::fromLocalFile(mMediaPath)});
    }
    return mime;
}

void PinWindowDynamicPicture::togglePlayPause()
{
    if (!mItem) {
        return;
    }
    if (mItem->isPlaying()) {
        mItem->pause();
    } else {
        mItem->play();
    }
}

void PinWindowDynamicPicture::nextFrame()
{
    if (mItem) {
        mItem->nextFrame();
    }
}

void PinWindowDynamicPicture::prevFrame()
{
    if (mItem) {
        mItem->prevFrame();
    }
}

void PinWindowDynamicPicture::speedUp()
{
    if (mItem) {
        mItem->setSpeed(qMin(PinWindowDynamicPictureDetail::kMaxSpeed,
                             mItem->speed() * PinWindowDynamicPictureDetail::kSpeedStep));
    }
}

void PinWindowDynamicPicture::speedDown()
{
    if (mItem) {
        mItem->setSpeed(qMax(PinWindowDynamicPictureDetail::kMinSpeed,
                             mItem->speed() / PinWindowDynamicPictureDetail::kSpeedStep));
    }
}

void PinWindowDynamicPicture::resetSpeed()
{
    if (mItem) {
        mItem->setSpeed(1.0);
    }
}

void PinWindowDynamicPicture::fillMenu(QMenu* menu)
{
    const bool playing = mItem && mItem->isPlaying();
    menu->addAction(playing ? tr("Pause") : tr("Play"), this, &PinWindowDynamicPicture::togglePlayPause);
    menu->addAction(tr("Next Frame"), this, &PinWindowDynamicPicture::nextFrame);
    menu->addAction(tr("Previous Frame"), this, &PinWindowDynamicPicture::prevFrame);
    menu->addSeparator();
    menu->addAction(tr("Speed Up"), this, &PinWindowDynamicPicture::speedUp);
    menu->addAction(tr("Speed Down"), this, &PinWindowDynamicPicture::speedDown);
    menu->addAction(tr("Reset Speed"), this, &PinWindowDynamicPicture::resetSpeed);
    menu->addSeparator();
    const double speed = mItem ? mItem->speed() : 1.0;
    menu->addAction(tr("Speed: %1x").arg(speed, 0, 'f', 1))->setEnabled(false);
    const int index = mItem ? mItem->currentFrameIndex() + 1 : 0;
    const int count = mItem ? mItem->frameCount() : 0;
    menu->addAction(tr("Frame: %1/%2").arg(index).arg(count))->setEnabled(false);
}

void PinWindowDynamicPicture::addKindMenuItems(QMenu* menu)
{
    fillMenu(menu);
}
