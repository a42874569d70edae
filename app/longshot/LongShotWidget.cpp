#include "longshot/LongShotWidget.h"

#include "core/AppHelpers.h"
#include "core/ClipboardUtils.h"
#include "core/seams/ShotHandoffSeam.h"
#include "longshot/JuxLongImage.h"
#include "longshot/JuxStitching.h"
#include "longshot/LongShotSavePath.h"
#include "longshot/LongShotSaveProgressDialog.h"
#include "saving/PixmapUtils.h"
#include "saving/SettingRead.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "systemutils/WindowUtils.h"
#include "utils/LogSafe.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

namespace LongShotWidgetGrab {
LongShotWidget::Grabber& testGrabber()
{
    static LongShotWidget::Grabber grabber;
    return grabber;
}
} // namespace LongShotWidgetGrab

void LongShotWidget::setGrabberForTest(Grabber grabber)
{
    LongShotWidgetGrab::testGrabber() = std::move(grabber);
}

LongShotWidget::LongShotWidget(const QRect& captureRect, bool vertical)
    : DynamicShotWidget(captureRect)
    , mVertical(vertical)
{
    setObjectName(QStringLiteral("LongShotWidget"));
    setFocusPolicy(Qt::StrongFocus);
    mAutoCropEnabled = ReadBoolSetting(QStringLiteral("Screenshot.Long Screenshot.AutoCrop"), true);
    buildActionsBar();
    connect(&mCaptureTimer, &QTimer::timeout, this, &LongShotWidget::captureTick);
    updateResultButtons();
}

LongShotWidget::~LongShotWidget()
{
    mCaptureTimer.stop();
    delete mBar.data();
}

void LongShotWidget::buildActionsBar()
{
    auto* bar = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    bar->setObjectName(QStringLiteral("LongShotActionsBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(6, 4, 6, 4);
    mSizeLabel = new QLabel(bar);
    layout->addWidget(mSizeLabel);
    auto addButton = [&](const QString& text, const char* name, void (LongShotWidget::*slot)()) {
        auto* button = new QPushButton(text, bar);
        button->setObjectName(QLatin1String(name));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, slot);
        layout->addWidget(button);
        return button;
    };
    mAutoScrollButton = addButton(tr("Auto Scroll Screenshot"), "AutoScrollButton", &LongShotWidget::toggleAutoScroll);
    mAutoScrollButton->setCheckable(true);
    // The button's own click already flipped it; toggleAutoScroll flips it for scripts.
    disconnect(mAutoScrollButton, &QAbstractButton::clicked, this, nullptr);
    connect(mAutoScrollButton, &QAbstractButton::clicked, this, [this](bool on) {
        mAutoScroll = on;
        if (on) {
            if (!mCaptureTimer.isActive()) {
                startCapture();
            }
            QCursor::setPos(shotRect().center());
        }
    });
    addButton(tr("Crop top/left"), "CropStartButton", &LongShotWidget::cropStart);
    addButton(tr("Crop bottom/right"), "CropEndButton", &LongShotWidget::cropEnd);
    mStartStopButton = addButton(tr("Start/Stop"), "StartStopButton", &LongShotWidget::startStop);
    mNormalLengthButtons << addButton(tr("Edit"), "EditButton", &LongShotWidget::edit)
                         << addButton(tr("Ocr and copy"), "OcrButton", &LongShotWidget::copyOcrText);
    QWidget* pin = addButton(tr("Pin"), "PinButton", &LongShotWidget::pinToScreen);
    QWidget* save = addButton(tr("Save"), "SaveButton", &LongShotWidget::saveToFile);
    QWidget* quick = addButton(tr("Quick Save"), "QuickSaveButton", &LongShotWidget::quickSave);
    addButton(tr("Close"), "CloseButton", &LongShotWidget::closeLongShot);
    QWidget* copyButton = addButton(tr("Copy and close"), "CopyButton", &LongShotWidget::copy);
    mResultButtons << pin << save << quick << copyButton;
    mNormalLengthButtons << pin << copyButton;
    mBar = bar;
    updateSizeLabel();
    placeActionsBar();
    bar->show();
}

void LongShotWidget::placeActionsBar()
{
    if (!mBar) {
        return;
    }
    mBar->adjustSize();
    const QRect r = shotRect();
    QPoint pos(r.right() - mBar->width() + 1, r.bottom() + kBand + 4);
    const QScreen* screen = QGuiApplication::screenAt(r.center());
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (area.isValid() && pos.y() + mBar->height() > area.bottom()) {
        pos.setY(r.top() - kBand - 4 - mBar->height()); // above the rectangle, never over it
        if (pos.y() < area.top()) {
            pos.setY(r.bottom() - mBar->height()); // no room outside: inside, at the bottom
        }
    }
    mBar->move(pos);
}

void LongShotWidget::onShotRectChanged()
{
    placeActionsBar();
}

QImage LongShotWidget::grab() const
{
    if (LongShotWidgetGrab::testGrabber()) {
        return LongShotWidgetGrab::testGrabber()(shotRect());
    }
    if (!JuxScreenManager::isInited()) {
        return QImage();
    }
    return JuxScreenManager::instance()->grabScreen(shotRect(), false).toImage();
}

int LongShotWidget::alongLength(const QRect& rect) const
{
    return mVertical ? rect.height() : rect.width();
}

int LongShotWidget::stitchedLength() const
{
    return mStitching ? mStitching->length() : 0;
}

QSize LongShotWidget::stitchedSize() const
{
    return mStitching ? mStitching->size() : QSize();
}

QString LongShotWidget::sizeText() const
{
    const QSize s = stitchedLength() > 0 ? stitchedSize() : shotRect().size();
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

QString LongShotWidget::fileNameVariable(const QString& name, bool* found) const
{
    if (name == QLatin1String("width") || name == QLatin1String("height")) {
        if (found) {
            *found = true;
        }
        const QSize s = stitchedSize();
        return QString::number(name == QLatin1String("width") ? s.width() : s.height());
    }
    return DynamicShotWidget::fileNameVariable(name, found);
}

void LongShotWidget::setAutoCropEnabled(bool on)
{
    mAutoCropEnabled = on;
    if (on && mStitching) {
        mCropRefPos = mStitching->mFramePos;
        mGrowthDir = 0;
    }
}

void LongShotWidget::startCapture()
{
    mStitching = std::make_unique<JuxStitching>(mVertical ? 1 : 0);
    mCropRefPos = 0;
    mGrowthDir = 0;
    mHasFirstFrame = false;
    mLimitReached = false;
    mWheel.reset();
    mCaptureTimer.start(kCaptureInterval);
    // While capturing the wheel must reach the window under the rectangle.
    SetWindowIgnoreMouse(this, true);
    updateResultButtons();
}

void LongShotWidget::stopAndClear()
{
    SetWindowIgnoreMouse(this, false);
    mCaptureTimer.stop();
    mStitching.reset();
    mHasFirstFrame = false;
    mLimitReached = false;
    mAutoScroll = false;
    if (mAutoScrollButton) {
        mAutoScrollButton->setChecked(false);
    }
    updateResultButtons();
    updateSizeLabel();
}

void LongShotWidget::stopCaptureForSave()
{
    SetWindowIgnoreMouse(this, false);
    mCaptureTimer.stop();
    mAutoScroll = false;
    if (mAutoScrollButton) {
        mAutoScrollButton->setChecked(false);
    }
    updateResultButtons();
}

void LongShotWidget::updateResultButtons()
{
    const bool result = stitchedLength() > 0;
    for (QWidget* button : mResultButtons) {
        button->setEnabled(result);
    }
    for (QWidget* button : mNormalLengthButtons) {
        button->setEnabled(result && !isSuperLong());
    }
}

void LongShotWidget::updateSizeLabel()
{
    if (mSizeLabel) {
        mSizeLabel->setText(sizeText());
    }
}

void LongShotWidget::startStop()
{
    if (mClosing) {
        return;
    }
    if (!mCaptureTimer.isActive() && !mStitching) {
        startCapture();
    } else {
        stopAndClear();
    }
}

void LongShotWidget::toggleAutoScroll()
{
    if (mAutoScrollButton) {
        mAutoScrollButton->click();
    }
}

void LongShotWidget::captureTick()
{
    if (mClosing || !mBar || !mSizeLabel) {
        mCaptureTimer.stop();
        return;
    }
    if (!mStitching) {
        return;
    }
    const QRect rect = shotRect();
    if (mAutoScroll && mHasFirstFrame && rect.contains(QCursor::pos())) {
        const int logical = int(alongLength(rect) / getPixelRatio(rect.center()));
        const int notches = mWheel.addUnits(LongShotWheelPacer::unitsForViewLength(logical));
        if (notches > 0) {
            SimulateMouseScroll(mVertical, true, notches * 120);
        }
    }
    const QImage frame = grab();
    if (frame.isNull()) {
        return;
    }
    if (!mHasFirstFrame) {
        mStitching->tryAddImage(frame, 0, 0, false);
        mHasFirstFrame = mStitching->length() > 0;
        mGrowthDir = 0;
        mCropRefPos = mStitching->mFramePos;
        updateSizeLabel();
        updateResultButtons();
        return;
    }
    const int result = mStitching->tryAddImage(frame, mAutoScroll ? 2 : 0, kMaxLength, mLimitReached);
    if (result == JuxStitchResult::LengthLimit) {
        mLimitReached = true;
        if (mAutoScroll) {
            toggleAutoScroll();
        }
    }
    if (result != JuxStitchResult::MatchFailed && mAutoCropEnabled) {
        applyAutoCrop(result, frame);
    }
    mCropRefPos = mStitching ? mStitching->mFramePos : 0;
    updateSizeLabel();
    updateResultButtons();
}

void LongShotWidget::applyAutoCrop(int result, const QImage& frame)
{
    const int length = mStitching->length();
    const int view = alongLength(shotRect());
    const int c = mStitching->mFramePos;
    if (qAbs(length - view) < 5 && mGrowthDir != 0) {
        mGrowthDir = 0;
        mCropRefPos = c;
    }
    if (mGrowthDir == 0) {
        if (result == JuxStitchResult::AddedAtHead) {
            mGrowthDir = -1;
        } else if (result == JuxStitchResult::AddedAtEnd) {
            mGrowthDir = 1;
        }
        return;
    }
    int t = c > mCropRefPos ? 1 : (c < mCropRefPos ? -1 : 0);
    if (mGrowthDir == 1 && result == JuxStitchResult::AddedAtHead) {
        t = -1;
    } else if (mGrowthDir == -1 && result == JuxStitchResult::AddedAtEnd) {
        t = 1;
    }
    if (t == 0 || t == mGrowthDir) {
        return;
    }
    const int u = mStitching->mFramePos;
    const int end = view + u;
    if (mGrowthDir == 1 && t == -1 && end < length) {
        applyCrop(0, end, frame);
    } else if (mGrowthDir == -1 && t == 1 && u > 0) {
        applyCrop(u, 0, frame);
    }
}

void LongShotWidget::applyCrop(int head, int tail, const QImage& reference)
{
    if (!mStitching || !mHasFirstFrame || mStitching->length() < 1) {
        return;
    }
    const int length = mStitching->length();
    int start = 0;
    int end = length;
    if (head >= 1 && tail == 0 && head < length) {
        start = head;
    } else if (tail >= 1 && head == 0 && tail <= length) {
        end = tail;
    } else {
        return;
    }
    const int p = mStitching->mFramePos;
    if (!mStitching->crop(start, end)) {
        return;
    }
    if (!reference.isNull()) {
        mStitching->resetReference(reference);
    }
    mStitching->mFramePos = head >= 1 ? qMax(p - head, 0) : qMax(tail - alongLength(shotRect()), 0);
    mCropRefPos = mStitching->mFramePos;
    mLimitReached = false;
    updateSizeLabel();
    updateResultButtons();
}

void LongShotWidget::cropStart()
{
    if (!mStitching || !mHasFirstFrame) {
        return;
    }
    const int length = mStitching->length();
    const int view = alongLength(shotRect());
    int a = mStitching->mFramePos;
    if (a <= 0) {
        if (view >= length) {
            return;
        }
        a = length - view;
    }
    applyCrop(a, 0, grab());
}

void LongShotWidget::cropEnd()
{
    if (!mStitching || !mHasFirstFrame) {
        return;
    }
    const int end = mStitching->mFramePos + alongLength(shotRect());
    if (end < mStitching->length()) {
        applyCrop(0, end, grab());
    }
}

void LongShotWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !mClosing) {
        closeLongShot();
        return;
    }
    DynamicShotWidget::keyPressEvent(event);
}

QImage LongShotWidget::exportImage() const
{
    const int length = stitchedLength();
    if (length <= 0 || length > kSuperLongLength) {
        return QImage();
    }
    return mStitching->toImage(0, length);
}

bool LongShotWidget::beginTerminalAction(const char* name)
{
    if (mClosing) {
        qWarning().noquote() << QStringLiteral("[LongShotWidget::%1] Ignore repeated terminal action while closing")
                                    .arg(QLatin1String(name));
        return false;
    }
    mClosing = true;
    return true;
}

void LongShotWidget::hideAll()
{
    stopCaptureForSave();
    if (mBar) {
        mBar->hide();
    }
    hide();
}

void LongShotWidget::comeBack(const QString& reason)
{
    qWarning().noquote() << "[LongShotWidget::comeBack] The capture is kept:" << reason;
    mClosing = false;
    show();
    if (mBar) {
        mBar->show();
        mBar->raise();
    }
    updateResultButtons();
    ShowAppNotification(tr("Long Screenshot"), reason, 1, QString(), {});
}

void LongShotWidget::endWindow()
{
    mCaptureTimer.stop();
    if (mBar) {
        mBar->hide();
    }
    hide();
    deleteLater();
}

void LongShotWidget::closeLongShot()
{
    if (beginTerminalAction("closeLongShot")) {
        endWindow();
    }
}

void LongShotWidget::copy()
{
    const QImage image = exportImage();
    if (image.isNull()) {
        qWarning() << "[LongShotWidget::copy] export image is null";
        return;
    }
    if (!beginTerminalAction("copy")) {
        return;
    }
    ClipboardUtils::ClipSetImage(image, nullptr);
    endWindow();
}

void LongShotWidget::pinToScreen()
{
    // A pin of nothing is refused like a copy of nothing: the capture stays.
    const QImage image = exportImage();
    if (image.isNull()) {
        qWarning() << "[LongShotWidget::pinToScreen] export image is null";
        return;
    }
    if (!beginTerminalAction("pinToScreen")) {
        return;
    }
    QMimeData mime;
    mime.setImageData(image);
    if (!ShotHandoffSeam::current().pinFromMimeData(&mime)) {
        comeBack(tr("Pinning is not available."));
        return;
    }
    endWindow();
}

void LongShotWidget::edit()
{
    const QImage image = exportImage();
    if (image.isNull()) {
        qWarning() << "[LongShotWidget::edit] export image is null";
        return;
    }
    if (!beginTerminalAction("edit")) {
        return;
    }
    seamNotAvailable("LongShotWidget::edit", true);
    comeBack(tr("The image editor is not available."));
}

void LongShotWidget::copyOcrText()
{
    const QImage image = exportImage();
    if (image.isNull()) {
        qWarning() << "[LongShotWidget::copyOcrText] export image is null";
        return;
    }
    if (!beginTerminalAction("copyOcrText")) {
        return;
    }
    if (!ShotHandoffSeam::current().recognizeText(QPixmap::fromImage(image))) {
        comeBack(tr("Text recognition is not available."));
        return;
    }
    endWindow();
}

QString LongShotWidget::quickSavePath(QString* error) const
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString pattern = ReadStringSetting(QStringLiteral("Save.QuickSave"),
                                              desktop + QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$.png"));
    const auto conflict = static_cast<FileSaveConflict>(ReadIntSetting(QStringLiteral("Save.QuickSave.whenConflict"), 1));
    const QPointer<const LongShotWidget> self(this);
    const QString path = ResolveSavePath(pattern, conflict, [self](QString name, bool* found) {
        return self ? self->fileNameVariable(name, found) : QString();
    }, error);
    return path.isEmpty() ? path : LongShotSavePath::fitSuffix(path, stitchedLength(), conflict == FileSaveConflict(1));
}

void LongShotWidget::quickSave()
{
    if (stitchedLength() <= 0 || !beginTerminalAction("quickSave")) {
        return;
    }
    hideAll();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    QString error;
    const QString path = quickSavePath(&error);
    if (path.isEmpty()) {
        comeBack(error.isEmpty() ? tr("The quick-save path cannot be used.") : error);
        return;
    }
    if (!isSuperLong() && !path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
        && !path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        && !path.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive)) {
        // Other formats go through the program's image writer.
        const QImage image = exportImage();
        QString writeError;
        if (!SaveQImage(image, path, -1, false, &writeError)) {
            comeBack(tr("Failed save to %1: %2").arg(QFileInfo(path).fileName(), writeError));
            emit sigSaveFinished(false, QString());
            return;
        }
        emit sigSaveFinished(true, path);
        endWindow();
        return;
    }
    if (!startSuperLongSave(path)) {
        comeBack(tr("Failed save to %1").arg(QFileInfo(path).fileName()));
        emit sigSaveFinished(false, QString());
    }
}

void LongShotWidget::saveToFile()
{
    if (stitchedLength() <= 0 || !beginTerminalAction("saveToFile")) {
        return;
    }
    hideAll();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!isSuperLong()) {
        const QString path = ShotHandoffSeam::current().saveWithDialog(QPixmap::fromImage(exportImage()));
        if (path.isEmpty()) {
            comeBack(tr("The image was not saved."));
            return;
        }
        emit sigSaveFinished(true, path);
        endWindow();
        return;
    }
    const QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
        + QStringLiteral("/Velmo_long.png");
    const QString chosen = QFileDialog::getSaveFileName(nullptr, tr("Save"), start,
                                                        QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg)"));
    if (chosen.isEmpty()) {
        comeBack(tr("The image was not saved."));
        return;
    }
    QString reason;
    if (!LongShotSavePath::canWrite(chosen, stitchedLength(), &reason)) {
        comeBack(reason);
        return;
    }
    if (!startSuperLongSave(chosen)) {
        comeBack(tr("Failed save to %1").arg(QFileInfo(chosen).fileName()));
    }
}

bool LongShotWidget::startSuperLongSave(const QString& path)
{
    JuxLongImage* image = mStitching ? mStitching->longImage() : nullptr;
    if (!image) {
        return false;
    }
    auto* progress = new LongShotSaveProgressDialog();
    connect(progress, &LongShotSaveProgressDialog::sigCancel, image, &JuxLongImage::cancelEncode);
    connect(image, &JuxLongImage::sigEncodeProgress, progress, &LongShotSaveProgressDialog::setProgress);
    const QPointer<LongShotWidget> self(this);
    const QPointer<LongShotSaveProgressDialog> dialog(progress);
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(image, &JuxLongImage::sigEncodeFinished, this, [self, dialog, path, once](bool success) {
        QObject::disconnect(*once);
        if (dialog) {
            dialog->deleteLater();
        }
        if (!self) {
            return;
        }
        if (!success) {
            self->comeBack(tr("Failed save to %1").arg(QFileInfo(path).fileName()));
            emit self->sigSaveFinished(false, QString());
            return;
        }
        qInfo().noquote() << "[LongShotWidget::onSuperLongSaveFinished] saved" << describePathForLog(path);
        emit self->sigSaveFinished(true, path);
        self->endWindow();
    });
    if (!image->startEncodeToFile(path)) {
        QObject::disconnect(*once);
        delete progress;
        return false;
    }
    progress->show();
    return true;
}
