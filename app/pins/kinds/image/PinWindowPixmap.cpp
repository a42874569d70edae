#include "pins/kinds/image/PinWindowPixmap.h"

#include "base/ColorMatrixOps.h"
#include "base/GlobalSettings.h"
#include "base/ThreadWorker.h"
#include "base/seams/NotificationSeam.h"
#include "notification/JuxMsgBox.h"
#include "pins/KeyPassMenu.h"
#include "pins/PinGraphicView.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/JuxFloatTextLayerItem.h"
#include "pins/kinds/image/MimeDataImageHelper.h"
#include "pins/kinds/image/PinGraphicsPixmapItem.h"
#include "pins/kinds/image/PinImageRecord.h"
#include "platform/files/SafeFile.h"
#include "style/JuxStyleTheme.h"
#include "utils/ClipMetaData.h"
#include "utils/ColorHelpers.h"
#include "utils/CompactImageMime.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"
#include "utils/LogSafe.h"
#include "utils/QFPng.h"
#include "widget/LanguageRemade.h"

#include <QActionGroup>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImageReader>
#include <QImageWriter>
#include <QMenu>
#include <QMimeData>
#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <utility>

std::atomic<int> PinWindowPixmap::sLiveImagePins{0};

// Shared with the pool task that writes the source file: once the pin's files are gone (or
// the pin is), the task must not leave a file behind.
struct PinWindowPixmap::SourceWriteState
{
    QMutex mutex;
    bool filesWanted = true;
};

namespace PinWindowPixmapDetail {
PinWindowPixmap::QuestionFunction& questionFunction()
{
    static PinWindowPixmap::QuestionFunction function;
    return function;
}
PinWindowPixmap::SourceWriter& sourceWriter()
{
    static PinWindowPixmap::SourceWriter writer;
    return writer;
}
QString& exportFolder()
{
    static QString folder;
    return folder;
}
constexpr int kManyImages = 15;
constexpr int kSmallImageEdge = 24;

bool askToContinue(const QString& title, const QString& text, const QString& rememberKey)
{
    if (LocalStorage.get(rememberKey, false).toBool()) {
        return true;
    }
    bool remember = false;
    bool go = false;
    if (questionFunction()) {
        go = questionFunction()(title, text, &remember);
    } else {
        JuxMsgBox box;
        box.setMsgType(JuxMsgBox::MsgTypeWarning);
        box.setTitle(title);
        box.setMessage(text);
        box.setNotAskAgainVisible(true);
        box.setNotAskAgainText(
            QCoreApplication::translate("PinWindowPixmap", "Remember my choice and don't ask again"));
        box.setButton(JuxMsgBox::ButtonConfirm, QCoreApplication::translate("PinWindowPixmap", "Continue"),
                      JuxMsgBox::ButtonColorMain);
        box.setButton(JuxMsgBox::ButtonCancel, QCoreApplication::translate("PinWindowPixmap", "Cancel"),
                      JuxMsgBox::ButtonColorNone);
        go = box.exec() == JuxMsgBox::ButtonConfirm;
        remember = box.isNotAskAgain();
    }
    if (remember) {
        LocalStorage.set(rememberKey, true);
        LocalStorage.save();
    }
    return go;
}

bool isReadableImageFile(const QString& path)
{
    QImageReader reader(path);
    return reader.canRead();
}
// A stored source picture, unless its header names more pixels than a pin takes.
QImage readSourceWithinCap(const QString& path, bool* aboveCap)
{
    const QSize size = QImageReader(path).size();
    *aboveCap = size.isValid() && qint64(size.width()) * size.height() > MimeDataImageHelper::kMaxPixels;
    return *aboveCap ? QImage() : QFPngReadImageFile(path);
}
} // namespace PinWindowPixmapDetail

QImage PinWindowPixmap::readSourceFile(const QString& path, bool* aboveCap)
{
    return PinWindowPixmapDetail::readSourceWithinCap(path, aboveCap);
}

void PinWindowPixmap::setQuestionFunction(QuestionFunction function)
{
    PinWindowPixmapDetail::questionFunction() = std::move(function);
}

void PinWindowPixmap::setSourceWriter(SourceWriter writer)
{
    PinWindowPixmapDetail::sourceWriter() = std::move(writer);
}

void PinWindowPixmap::setExportFolder(const QString& folder)
{
    PinWindowPixmapDetail::exportFolder() = folder;
}

PinWindowKind PinWindowPixmap::makeKind()
{
    PinWindowKind kind;
    kind.name = QStringLiteral("Image");
    kind.typeFlag = 1;
    kind.priority = 0.0;
    kind.fromMimeData = [](const QMimeData* mime) -> PinWindow* { return fromQMimeData(mime); };
    kind.fromDataItem = [](PinDataItem& item) -> PinWindow* { return fromDataItem(item); };
    kind.prepareDataItem = [](const PinDataItem& item) -> QVariant { return readStoredSource(item); };
    kind.fromPreparedDataItem = [](PinDataItem& item, const QVariant& prepared) -> PinWindow* {
        return finishRestore(new PinWindowPixmap(item, prepared.value<QImage>()), item);
    };
    kind.ownsDataFile = [](const PinWindowData&, const QString& basename) {
        return !storedSourcePath(basename).isEmpty();
    };
    return kind;
}

PinWindowPixmap* PinWindowPixmap::fromQMimeData(const QMimeData* mime)
{
    if (!mime || mime->hasFormat(QStringLiteral("Art::Text ClipFormat"))) {
        return nullptr;
    }
    QImage image;
    const QString windowsPng = QStringLiteral("application/x-qt-windows-mime;value=\"PNG\"");
    const QList<QUrl> urls = mime->urls();
    if (mime->hasFormat(windowsPng)) {
        image = QImage::fromData(mime->data(windowsPng));
    } else if (urls.size() == 1 && urls.first().isLocalFile()) {
        const QString path = urls.first().toLocalFile();
        const QFileInfo info(path);
        if (info.exists() && info.size() > 0) {
            if (!PinWindowPixmapDetail::isReadableImageFile(path)) {
                return nullptr;
            }
            image = MimeDataImageHelper::readImageFile(path);
            if (image.isNull()) {
                return nullptr;
            }
        } else {
            qWarning().noquote()
                << "[PinWindowPixmap::fromQMimeData] local file invalid or empty, trying imageData fallback"
                << "path:" << describePathForLog(path) << "exists:" << info.exists()
                << "size:" << info.size();
        }
    } else if (urls.size() >= 2) {
        QStringList images;
        QList<QUrl> others;
        for (const QUrl& url : urls) {
            if (!url.isLocalFile()) {
                continue;
            }
            const QString path = url.toLocalFile();
            if (PinWindowPixmapDetail::isReadableImageFile(path)) {
                images << path;
            } else {
                others << url;
            }
        }
        if (images.isEmpty()) {
            return nullptr;
        }
        if (images.size() > PinWindowPixmapDetail::kManyImages &&
            !PinWindowPixmapDetail::askToContinue(
                QCoreApplication::translate("PinWindowPixmap", "Performance Warning"),
                QCoreApplication::translate("PinWindowPixmap",
                                            "You are about to pin %1 images at once.\nThis may "
                                            "cause system lag.\nDo you want to continue?")
                    .arg(images.size()),
                QStringLiteral("ManyImagesContinue"))) {
            return nullptr;
        }
        for (int i = 1; i < images.size(); ++i) {
            QMimeData single;
            single.setUrls({QUrl::fromLocalFile(images.at(i))});
            PinWindowRoute::instance()->LoadPinWindowFromMimeData(&single, nullptr);
        }
        if (!others.isEmpty()) {
            QMimeData rest;
            rest.setUrls(others);
            PinWindowRoute::instance()->LoadPinWindowFromMimeData(&rest, nullptr);
        }
        image = MimeDataImageHelper::readImageFile(images.first());
    }
    if (image.isNull()) {
        image = MimeDataImageHelper::ExtractImageFromMimeData(mime);
    }
    if (image.isNull()) {
        return nullptr;
    }
    if (qint64(image.width()) * image.height() > MimeDataImageHelper::kMaxPixels) {
        qWarning() << "[PinWindowPixmap::fromQMimeData] image above the pixel cap, declined" << image.size();
        return nullptr;
    }
    if ((image.width() < PinWindowPixmapDetail::kSmallImageEdge ||
         image.height() < PinWindowPixmapDetail::kSmallImageEdge) &&
        !PinWindowPixmapDetail::askToContinue(
            QCoreApplication::translate("PinWindowPixmap", "Size Warning"),
            QCoreApplication::translate("PinWindowPixmap",
                                        "Width or height is less than 24 pixels.\nSome subsequent "
                                        "operations may have errors.\nDo you want to continue pinning?"),
            QStringLiteral("SmallImageContinue"))) {
        return nullptr;
    }
    const ClipMetaData meta = GetClipMetaDataToMimeData(mime);
    const double strength = meta.borderParams.toJsonObject().value(QStringLiteral("strength")).toDouble();
    QPixmap pixmap = QPixmap::fromImage(image);
    if (meta.devicePixelRatio > 1) {
        pixmap.setDevicePixelRatio(meta.devicePixelRatio);
    }
    PinWindowPixmap* pin = nullptr;
    if (meta.hasPastePos()) {
        const QPoint pos = meta.pastePos - QPoint(qRound(strength), qRound(strength));
        pin = new PinWindowPixmap(pixmap, &pos);
    } else {
        pin = new PinWindowPixmap(pixmap, nullptr);
    }
    if (meta.borderRadius > 0) {
        pin->setWinBorderRadius(meta.borderRadius + strength);
    }
    if (!meta.processName.isEmpty()) {
        pin->mImageRecord->setValue(QStringLiteral("ProcessName"), meta.processName);
    }
    if (!meta.winTitle.isEmpty()) {
        pin->mImageRecord->setValue(QStringLiteral("WinTitle"), meta.winTitle);
    }
    pin->mImageRecord->save();
    if (!meta.borderParams.isEmpty()) {
        pin->data.setValue(QStringLiteral("ImageBorderParams"), meta.borderParams.toJsonObject());
    }
    if (mime->hasHtml() && !mime->html().isEmpty()) {
        pin->data.setValue(QStringLiteral("MimeHtml"), mime->html());
    } else {
        pin->data.remove(QStringLiteral("MimeHtml"));
    }
    pin->setMimeText(mime->hasText() ? mime->text() : QString());
    return pin;
}

PinWindow* PinWindowPixmap::fromDataItem(PinDataItem& item)
{
    return finishRestore(new PinWindowPixmap(item), item);
}

PinWindowPixmap::PinWindowPixmap(const QPixmap& pixmap, const QPoint* pastePos)
    : mWriteState(std::make_shared<SourceWriteState>())
{
    ++sLiveImagePins;
    const double ratio = qMax(1.0, pixmap.devicePixelRatio());
    const QSize logical(qRound(pixmap.width() / ratio), qRound(pixmap.height() / ratio));
    mPicture->set(pixmap);
    data.setDouble(QStringLiteral("ImageDevicePixelRatio"), pixmap.devicePixelRatio());
    initFromContentSize(logical, pastePos);
    qInfo() << "[PinWindowPixmap::PinWindowPixmap] Created image pin livePins:" << sLiveImagePins.load()
            << "imageSize:" << pixmap.size();
    writeSourceImage();
    showImage();
    initImageRecord();
    initTextLayer(false);
    // The checkerboard follows the theme.
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this,
            &PinWindowPixmap::updateTransparentBackground);
    updateTransparentBackground();
}

PinWindowPixmap::PinWindowPixmap(PinDataItem& item, const QImage& prepared)
    : mWriteState(std::make_shared<SourceWriteState>()), mPreparedSource(prepared)
{
    ++sLiveImagePins;
    initFromDataItem(item);
    if (imageDisplayMode() == 1 && !data.contains(QStringLiteral("TranslateJson"))) {
        setImageDisplayMode(0);
    }
    if (!initError().isEmpty()) {
        return;
    }
    refreshPixmap();
    if (!initError().isEmpty()) {
        return;
    }
    qInfo() << "[PinWindowPixmap::PinWindowPixmap] Restored image pin livePins:" << sLiveImagePins.load()
            << "imageSize:" << mPicture->size();
    afterRestoreFromDataItem();
    initImageRecord();
    initTextLayer(true);
    // The checkerboard follows the theme.
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this,
            &PinWindowPixmap::updateTransparentBackground);
    updateTransparentBackground();
}

PinWindowPixmap::~PinWindowPixmap()
{
    cancelOcr();
    detachTranslateDialogs();
    // Its items are children of the image item.
    destroyTextLayer();
    {
        QMutexLocker lock(&mWriteState->mutex);
        // A write still queued keeps its file only when the pin saved normally.
        if (!initError().isEmpty()) {
            mWriteState->filesWanted = false;
        }
    }
    mPicture->set(QPixmap());
    if (mImageItem) {
        mImageItem->pictureChanged();
    }
    --sLiveImagePins;
}

void PinWindowPixmap::aboutToDeleteFiles()
{
    QMutexLocker lock(&mWriteState->mutex);
    mWriteState->filesWanted = false;
}

void PinWindowPixmap::registerOwnFiles()
{
    getSaveFilePath(QStringLiteral("png"));
}

void PinWindowPixmap::writeSourceImage()
{
    const QString path = getSaveFilePath(QStringLiteral("png"));
    if (path.isEmpty() || isPersistenceDisabled()) {
        return;
    }
    // Kept until the file is there: processing and a retry must start from the pinned pixels,
    // not from what the pin shows by then.
    if (mUnwrittenSource.isNull()) {
        mUnwrittenSource = mPicture->pixmap();
    }
    const QImage image = mUnwrittenSource.toImage();
    const std::shared_ptr<SourceWriteState> state = mWriteState;
    QPointer<PinWindowPixmap> self(this);
    mSourceWriting = true;
    mSourcePending = false;
    const SourceWriter writer = PinWindowPixmapDetail::sourceWriter();
    auto task = [image, path, state, self, writer]() {
        velmo::platform::SafeFile file(path);
        bool ok =
            file.open(QIODevice::WriteOnly) && (writer ? writer(image, &file) : QFPngSaveTo(image, &file));
        QString failure;
        {
            // A pin that ended meanwhile keeps no file: the new one goes with `file`.
            QMutexLocker lock(&state->mutex);
            if (!state->filesWanted) {
                return;
            }
            ok = ok && file.commit();
            if (!ok) {
                file.cancelWriting();
                failure = SaveFailureText(file);
            }
        }
        qInfo() << "[PinWindowPixmap::writeSourceImage] Source image save finished ok:" << ok
                << "imageSize:" << image.size();
        QMetaObject::invokeMethod(
            qApp,
            [self, ok, failure]() {
                if (self) {
                    self->onSourceWritten(ok, failure);
                }
            },
            Qt::QueuedConnection);
    };
    if (ThreadWorker::isShutDown()) {
        task();
    } else {
        ThreadWorker::instance()->run(task);
    }
}

void PinWindowPixmap::onSourceWritten(bool ok, const QString& failure)
{
    mSourceWriting = false;
    if (ok) {
        mUnwrittenSource = QPixmap();
        // A recognition still waiting reads the file at its turn instead of holding the pixels.
        if (mOcrObject) {
            mOcrObject->readPictureFrom(storedSourceReader());
        }
        return;
    }
    mSourcePending = true;
    qWarning() << "[PinWindowPixmap::onSourceWritten] source image not written, retried at the next save";
    QString text = tr("The pinned image could not be saved; it is tried again.");
    if (!failure.isEmpty()) {
        text += QStringLiteral("\n") + failure;
    }
    NotificationSeam::current().showToast(2, text, 5000);
}

void PinWindowPixmap::saveData()
{
    PinWindow::saveData();
    if (mSourcePending && !mSourceWriting) {
        writeSourceImage();
    }
    if (mImageRecord) {
        if (mImageRecord->id() < 0 && recordId() >= 0) {
            initImageRecord();
        }
        mImageRecord->save();
    }
}

void PinWindowPixmap::initImageRecord()
{
    mImageRecord = std::make_unique<PinImageRecord>(isPersistenceDisabled() ? -1 : recordId());
    mImageRecord->setValue(QStringLiteral("Width"), mPicture->size().width());
    mImageRecord->setValue(QStringLiteral("Height"), mPicture->size().height());
    // The row is complete from the start, not only after the pin's next save.
    mImageRecord->save();
}

void PinWindowPixmap::showImage()
{
    if (!scene()) {
        return;
    }
    if (!mImageItem) {
        mImageItem = new PinGraphicsPixmapItem(mPicture);
        mImageItem->setRadius(data.getDouble(QStringLiteral("WinBorderRadius")));
        scene()->addItem(mImageItem);
    } else {
        mImageItem->pictureChanged();
    }
}

double PinWindowPixmap::imageDevicePixelRatio(double fallback) const
{
    return data.contains(QStringLiteral("ImageDevicePixelRatio"))
               ? data.getDouble(QStringLiteral("ImageDevicePixelRatio"))
               : fallback;
}

QString PinWindowPixmap::winTitle() const
{
    return mImageRecord ? mImageRecord->value(QStringLiteral("WinTitle")).toString() : QString();
}

QString PinWindowPixmap::processName() const
{
    return mImageRecord ? mImageRecord->value(QStringLiteral("ProcessName")).toString() : QString();
}

QPixmap PinWindowPixmap::loadSourcePixmap()
{
    if (!mUnwrittenSource.isNull()) {
        return mUnwrittenSource;
    }
    const QString path = storedSourceFile();
    if (path.isEmpty()) {
        setInitError(QStringLiteral("image file %1 not exists")
                         .arg(describePathForLog(getSaveFilePath(QStringLiteral("png")))),
                     false);
        return QPixmap();
    }
    QImage image = std::exchange(mPreparedSource, QImage());
    if (image.isNull()) {
        bool aboveCap = false;
        image = PinWindowPixmapDetail::readSourceWithinCap(path, &aboveCap);
        if (aboveCap) {
            setInitError(QStringLiteral("image file %1 above the pixel cap").arg(describePathForLog(path)),
                         true);
            return QPixmap();
        }
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    if (pixmap.isNull()) {
        // The file is there: keep it and the record rather than deleting what may be the only copy.
        setInitError(QStringLiteral("Can't load image %1").arg(describePathForLog(path)), true);
        return pixmap;
    }
    pixmap.setDevicePixelRatio(imageDevicePixelRatio(1.0));
    return pixmap;
}

QString PinWindowPixmap::storedSourcePath(const QString& basename)
{
    // A source stored as WebP is read too, where no PNG of it is there.
    for (const QString& extension : {QStringLiteral("png"), QStringLiteral("webp")}) {
        const QString path = dataFilePath(basename, extension);
        if (!path.isEmpty() && QFile::exists(path)) {
            return path;
        }
    }
    return QString();
}

QString PinWindowPixmap::storedSourceFile()
{
    const QString path = storedSourcePath(dataItem.saveBasename());
    if (!path.isEmpty()) {
        addRelatedFile(path);
    }
    return path;
}

QImage PinWindowPixmap::readStoredSource(const PinDataItem& item)
{
    const QString path = storedSourcePath(item.saveBasename());
    if (path.isEmpty()) {
        return QImage();
    }
    bool aboveCap = false;
    return PinWindowPixmapDetail::readSourceWithinCap(path, &aboveCap);
}

void PinWindowPixmap::refreshPixmap()
{
    QPixmap pixmap;
    const QString translated = getSaveFilePath(QStringLiteral("translate"));
    if (data.contains(QStringLiteral("ImageDisplayMode")) && imageDisplayMode() == 1 &&
        QFile::exists(translated)) {
        pixmap.load(translated);
        pixmap.setDevicePixelRatio(imageDevicePixelRatio(1.0));
    } else {
        pixmap = loadSourcePixmap();
    }
    if (pixmap.isNull()) {
        qCritical().noquote() << "[PinWindowPixmap::refreshPixmap]" << initError();
        return;
    }
    if (hasColorMatrix()) {
        // Only what the pin shows is processed: the source file stays as it was pinned.
        const double ratio = pixmap.devicePixelRatio();
        QImage image = pixmap.toImage();
        ImageColorTransform(image, colorMatrix());
        pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(ratio);
    }
    mPicture->set(pixmap);
    showImage();
    showLoading(imageDisplayMode() == 1 && mTranslateRequest, tr("Translating"));
    refreshTextLayer();
}

void PinWindowPixmap::setImageDisplayMode(int mode)
{
    if (mode != 0 && mode != 1) {
        qWarning() << "[PinWindowPixmap::setImageDisplayMode] no such mode" << mode;
        return;
    }
    if (data.contains(QStringLiteral("ImageDisplayMode")) && imageDisplayMode() == mode) {
        return;
    }
    data.setValue(QStringLiteral("ImageDisplayMode"), mode);
    if (scene()) {
        refreshPixmap();
    }
}

void PinWindowPixmap::resetAllProcessing()
{
    data.setValue(QStringLiteral("Transform"), QTransform());
    layoutWindow();
    const float opacity = float(GlobalSettings::instance().pin.defaultTransparency) / 100.0f;
    setWindowOpacityValue(double(opacity));
    showTips(tr("Opacity: %1%").arg(qRound(double(opacity) * 100)));
    resetColorMatrix();
}

ColorMatrix PinWindowPixmap::colorMatrix() const
{
    const QVariant value = data.value(QStringLiteral("ColorMatrix"));
    return value.canConvert<ColorMatrix>() ? value.value<ColorMatrix>() : ColorMatrix();
}

int PinWindowPixmap::transparentLayer(int fallback) const
{
    return data.contains(QStringLiteral("TransparentLayer")) ? data.getInt(QStringLiteral("TransparentLayer"))
                                                             : fallback;
}

void PinWindowPixmap::rotateToRight()
{
    setRotateAngle(90, true);
}

void PinWindowPixmap::rotateToLeft()
{
    setRotateAngle(-90, true);
}

void PinWindowPixmap::horizontalFlip()
{
    setFlip(-1, 1);
}

void PinWindowPixmap::verticalFlip()
{
    setFlip(1, -1);
}

void PinWindowPixmap::combineColorMatrix(const ColorMatrix& matrix)
{
    const ColorMatrix combined = hasColorMatrix() ? colorMatrix() * matrix : matrix;
    const QVariant stored = data.value(QStringLiteral("ColorMatrix"));
    if (!stored.canConvert<ColorMatrix>() || !(stored.value<ColorMatrix>() == combined)) {
        data.setValue(QStringLiteral("ColorMatrix"), QVariant::fromValue(combined));
    }
    refreshPixmap();
}

void PinWindowPixmap::imgProcessGrayscale()
{
    if (mGrayscaleApplied) {
        resetColorMatrix();
        return;
    }
    combineColorMatrix(ColorMatrix::grayscale());
    mGrayscaleApplied = true;
}

void PinWindowPixmap::imgProcessReverseColor()
{
    combineColorMatrix(ColorMatrix::invert());
}

void PinWindowPixmap::imgProcessAddBrightness(double value)
{
    combineColorMatrix(ColorMatrix::brightness(float(value)));
}

void PinWindowPixmap::resetColorMatrix()
{
    mGrayscaleApplied = false;
    data.remove(QStringLiteral("ColorMatrix"));
    refreshPixmap();
}

QBrush PinWindowPixmap::transparentBackgroundBrush() const
{
    return mImageItem ? mImageItem->backgroundBrush() : QBrush();
}

void PinWindowPixmap::updateTransparentBackground()
{
    if (!mImageItem || (mImageItem->radius() <= 0 && !mPicture->hasAlphaChannel())) {
        return;
    }
    const int layer = transparentLayer(GlobalSettings::instance().pin.imageTransparentLayer);
    if (data.contains(QStringLiteral("WinBorderRadius")) || layer == 0) {
        mImageItem->setBackgroundBrush(Qt::NoBrush);
    } else if (layer == 2) {
        const double ratio = mPicture->devicePixelRatio() > 0 ? mPicture->devicePixelRatio() : 1.0;
        const int cell = qMax(1, int(ratio * 12));
        const bool dark = JuxStyleTheme::instance()->mode() == JuxStyleTheme::Dark;
        mImageItem->setBackgroundBrush(
            dark ? genTransparentGridBrush(cell, QColor(71, 71, 71), QColor(50, 50, 50))
                 : genTransparentGridBrush(cell, Qt::white, Qt::lightGray));
    } else if (layer == 1) {
        // Nearly invisible, but transparent parts still take the mouse.
        mImageItem->setBackgroundBrush(QColor(0, 0, 0, 1));
    }
}

QMenu* PinWindowPixmap::secondaryMenu(const QString& title, QWidget* parent)
{
    // Keys pressed while it is open still reach the pin.
    auto* sub = new KeyPassMenu(title, this, parent);
    sub->setProperty("class", QStringLiteral("SecondaryMenu"));
    sub->setWindowFlags(sub->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    sub->setAttribute(Qt::WA_TranslucentBackground);
    return sub;
}

void PinWindowPixmap::addStepMenu(QMenu* parent, const QString& title, int upId, int downId,
                                  std::function<void(double)> run)
{
    QMenu* sub = secondaryMenu(title, parent);
    parent->addMenu(sub);
    QAction* up = sub->addAction(tr("Increased by %1%").arg(10));
    setBuiltInShortcut(up, upId, QStringLiteral("Image"));
    connect(up, &QAction::triggered, this, [run]() { run(0.1); });
    QAction* down = sub->addAction(tr("Reduced by %1%").arg(10));
    setBuiltInShortcut(down, downId, QStringLiteral("Image"));
    connect(down, &QAction::triggered, this, [run]() { run(-0.1); });
}

void PinWindowPixmap::addImageProcessingMenu(QAction* before, QMenu* menu)
{
    if (!mImageProcessingMenu) {
        QMenu* sub = secondaryMenu(tr("Image Processing"), this);
        const struct
        {
            const char* text;
            int id;
            void (PinWindowPixmap::*command)();
        } entries[] = {
            {QT_TR_NOOP("Rotate to the Right"), 1, &PinWindowPixmap::rotateToRight},
            {QT_TR_NOOP("Rotate to the left"), 0, &PinWindowPixmap::rotateToLeft},
            {QT_TR_NOOP("Horizontal Flip"), 2, &PinWindowPixmap::horizontalFlip},
            {QT_TR_NOOP("Vertical Flip"), 3, &PinWindowPixmap::verticalFlip},
            {QT_TR_NOOP("Gray Scale"), 4, &PinWindowPixmap::imgProcessGrayscale},
            {QT_TR_NOOP("Reverse Color"), 5, &PinWindowPixmap::imgProcessReverseColor},
        };
        for (const auto& entry : entries) {
            QAction* action = sub->addAction(tr(entry.text));
            setBuiltInShortcut(action, entry.id, QStringLiteral("Image"));
            connect(action, &QAction::triggered, this, entry.command);
        }
        addStepMenu(sub, tr("Opacity"), 10, 11, [this](double step) { addOpacity(step); });
        addStepMenu(sub, tr("Adjust Brightness"), 6, 7,
                    [this](double step) { imgProcessAddBrightness(step); });
        QAction* reset = sub->addAction(tr("Reset All Processing"));
        setBuiltInShortcut(reset, 8, QStringLiteral("Image"));
        connect(reset, &QAction::triggered, this, &PinWindowPixmap::resetAllProcessing);
        mImageProcessingMenu = sub;
        LanguageRemade::mark(sub);
    }
    menu->insertMenu(before, mImageProcessingMenu.data());
}

void PinWindowPixmap::addTransparentLayerMenu(QAction* before, QMenu* menu)
{
    if (!mTransparentLayerMenu) {
        QMenu* sub = secondaryMenu(tr("Transparent Layer"), this);
        const int current = transparentLayer(GlobalSettings::instance().pin.imageTransparentLayer);
        auto* group = new QActionGroup(sub);
        group->setExclusive(true);
        const struct
        {
            const char* text;
            int value;
        } layers[] = {{QT_TR_NOOP("Ignore Mouse"), 0},
                      {QT_TR_NOOP("Accepting Mouse"), 1},
                      {QT_TR_NOOP("Checkerboard Image"), 2}};
        for (const auto& layer : layers) {
            auto* action = new QAction(tr(layer.text), sub);
            action->setCheckable(true);
            action->setChecked(layer.value == current);
            action->setProperty("TransparentLayer", layer.value);
            group->addAction(action);
            sub->addAction(action);
        }
        connect(group, &QActionGroup::triggered, this, &PinWindowPixmap::onTransparentLayerTriggered);
        mTransparentLayerMenu = sub;
        LanguageRemade::mark(sub);
    }
    menu->insertMenu(before, mTransparentLayerMenu.data());
}

void PinWindowPixmap::onTransparentLayerTriggered(QAction* action)
{
    const int value = action->property("TransparentLayer").toInt();
    if (data.contains(QStringLiteral("TransparentLayer")) &&
        data.getInt(QStringLiteral("TransparentLayer")) == value) {
        return;
    }
    data.setValue(QStringLiteral("TransparentLayer"), value);
    updateTransparentBackground();
}

void PinWindowPixmap::fillMenu(QMenu* menu)
{
    // Everything goes above the menu's first entry, in this order.
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    if (isDisplayRoiMode()) {
        auto* cut = new QAction(tr("Cut out"), menu);
        connect(cut, &QAction::triggered, this, &PinWindowPixmap::cutOut);
        menu->insertAction(first, cut);
    }
    addTextMenuItems(first, menu);
    if (imageDisplayMode() == 0) {
        addRecognitionMenu(first, menu);
    }
    addTranslateMenuItems(first, menu);
    menu->insertSeparator(first);
    addImageProcessingMenu(first, menu);
    // A pin with its own corner radius shows nothing behind its transparent pixels.
    if (mImageItem && (mPicture->hasAlphaChannel() || mImageItem->radius() > 0) &&
        !data.contains(QStringLiteral("WinBorderRadius"))) {
        addTransparentLayerMenu(first, menu);
    }
}

void PinWindowPixmap::addKindMenuItems(QMenu* menu)
{
    fillMenu(menu);
}

void PinWindowPixmap::cutOut()
{
    if (!isDisplayRoiMode() || !view()) {
        return;
    }
    const QPixmap shown = view()->grab();
    auto mime = std::make_unique<QMimeData>();
    mime->setImageData(shown.toImage());
    ClipMetaData meta;
    meta.pastePos = geometryRect().topLeft();
    SetClipMetaDataToMimeData(mime.get(), &meta);
    PinWindow* made = PinWindowRoute::instance()->LoadPinWindowFromMimeData(mime.get(), nullptr);
    if (!made || made == this) {
        // Nothing new was pinned (a declined question, a duplicate): the source stays.
        qInfo() << "[PinWindowPixmap::cutOut] no new pin, the source pin is kept";
        return;
    }
    // Only this pin goes, without a question, once the new one is on screen.
    QTimer::singleShot(0, this, [this]() { destoryPinNoConfirm(); });
}

void PinWindowPixmap::setWinBorderRadius(double radius)
{
    PinWindow::setWinBorderRadius(radius);
    if (mImageItem) {
        mImageItem->setRadius(radius);
    }
    updateTransparentBackground();
}

QPixmap PinWindowPixmap::grabPixmap(bool rawSize, double opacity)
{
    if (!mTextLayer || !mTextLayer->hasSelection()) {
        return PinWindow::grabPixmap(rawSize, opacity);
    }
    const JuxFloatTextLayerItem::HiddenSelection hidden = mTextLayer->hideSelection();
    const QPixmap shown = PinWindow::grabPixmap(rawSize, opacity);
    mTextLayer->showSelection(hidden);
    return shown;
}

bool PinWindowPixmap::copyToClipboard()
{
    if (mTextLayer && mTextLayer->hasSelection()) {
        copyFloatSelectedText();
        return true;
    }
    return onActionCopyImage(false);
}

QString PinWindowPixmap::fileNameVariable(const QString& name, bool* found)
{
    if (!mImageItem) {
        return PinWindow::fileNameVariable(name, found);
    }
    QString value;
    if (name == QLatin1String("title")) {
        value = winTitle();
    } else if (name == QLatin1String("process")) {
        value = processName();
    } else if (name == QLatin1String("width")) {
        value = QString::number(mPicture->size().width());
    } else if (name == QLatin1String("height")) {
        value = QString::number(mPicture->size().height());
    } else {
        return PinWindow::fileNameVariable(name, found);
    }
    if (found) {
        *found = true;
    }
    return value;
}

QMimeData* PinWindowPixmap::getSpecificMimeData(const QPixmap* exported)
{
    const int setting = GlobalSettings::instance().system.copyImageFileFormat;
    QString format;
    switch (setting) {
    case 0:
    case 4:
        format = QStringLiteral("png");
        break;
    case 1:
        format = QStringLiteral("jpg");
        break;
    case 2:
        format = QStringLiteral("webp");
        break;
    case 3:
        format = QStringLiteral("bmp");
        break;
    case 7:
        format = QStringLiteral("avif");
        break;
    default:
        qWarning() << "[PinWindowPixmap::getSpecificMimeData] Unknown image format" << setting;
        format = QStringLiteral("png");
        break;
    }
    const QString folder = PinWindowPixmapDetail::exportFolder().isEmpty()
                               ? QDir::tempPath()
                               : PinWindowPixmapDetail::exportFolder();
    const QString path =
        QStringLiteral("%1/%2.%3").arg(QFileInfo(folder).absoluteFilePath(), record().saveBasename(), format);
    auto* mime = new CompactImageMime;
    mime->setProperty("Velmo.NoPngOutput", !exported || format != QLatin1String("png"));
    if (exported) {
        bool written = false;
        if (setting == 0) {
            written = QFPngSaveTo(*exported, path);
        } else {
            velmo::platform::SafeFile file(path);
            QImageWriter writer(&file, format.toLatin1());
            writer.setQuality(GlobalSettings::instance().save.saveQuality);
            written = file.open(QIODevice::WriteOnly) && writer.write(exported->toImage()) && file.commit();
        }
        if (written) {
            mime->setUrls({QUrl::fromLocalFile(path)});
        } else {
            // No URL for a file that is not there.
            qWarning().noquote() << "[PinWindowPixmap::getSpecificMimeData] Failed to save exported image"
                                 << describePathForLog(path);
        }
    }
    // The picture as it leaves the pin is the one its file holds: with the marks drawn on it.
    mime->setImageData(exported ? exported->toImage() : mPicture->pixmap().toImage());
    return mime;
}
