#include "pins/kinds/winroi/PinWindowWinRoi.h"

#include "base/GlobalSettings.h"
#include "notification/JuxToastsMessage.h"
#include "pins/PinGraphicView.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/winroi/PinWindowRoiMap.h"
#include "pins/kinds/winroi/WindowRoiMimeData.h"
#include "platform/capture/CaptureTypes.h"
#include "platform/capture/WindowMirrorSystem.h"
#include "style/PixelRatio.h"
#include "utils/CompactImageMime.h"
#include "wincapture/JuxWinCapture.h"

#include <QAction>
#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

#include <cmath>
#include <exception>

namespace PinWindowWinRoiDetail {
const QString kSrcGeometry = QStringLiteral("SrcGeometry");

bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

QScreen* screenOfRect(const QRect& rect)
{
    if (QScreen* s = QGuiApplication::screenAt(rect.center())) {
        return s;
    }
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect overlap = s->geometry().intersected(rect);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        if (area > bestArea) {
            best = s;
            bestArea = area;
        }
    }
    return best ? best : QGuiApplication::primaryScreen();
}
} // namespace PinWindowWinRoiDetail

PinWindowKind PinWindowWinRoi::makeKind()
{
    PinWindowKind kind;
    kind.name = QStringLiteral("WinRoi");
    kind.typeFlag = 4;
    kind.priority = 2.0;
    kind.fromMimeData = [](const QMimeData* mime) -> PinWindow* { return fromQMimeData(mime); };
    return kind;
}

PinWindow* PinWindowWinRoi::fromQMimeData(const QMimeData* mime)
{
    if (!mime || !mime->hasFormat(QString::fromLatin1(kWindowRoiMimeFormat))) {
        return nullptr;
    }
    const std::optional<WindowRoiRequest> request =
        ParseWindowRoiRequest(mime->data(QString::fromLatin1(kWindowRoiMimeFormat)));
    if (!request) {
        qWarning() << "[PinWindowWinRoi::fromQMimeData] the window region request is malformed";
        return nullptr;
    }
    return create(request->rect, request->picked);
}

PinWindowWinRoi* PinWindowWinRoi::create(const QRect& rect, const std::optional<QPoint>& picked)
{
    QRect adjusted;
    auto* map = new PinWindowRoiMap(rect, &adjusted, nullptr, nullptr, picked);
    if (!map->isValid() || adjusted.isEmpty()) {
        qWarning() << "[PinWindowWinRoi::create] Failed to detect window or invalid rect";
        delete map;
        return nullptr;
    }
    return new PinWindowWinRoi(map, adjusted);
}

PinWindowWinRoi::PinWindowWinRoi(PinWindowRoiMap* map, const QRect& adjusted) : mRoiMap(map)
{
    setPersistenceDisabled(true);
    const QPoint topLeft = adjusted.topLeft();
    initFromContentSize(adjusted.size(), &topLeft);
    connect(mRoiMap.get(), &PinWindowRoiMap::sigSourceWindowClosed, this,
            &PinWindowWinRoi::onSourceWindowClosed);
    connect(mRoiMap.get(), &PinWindowRoiMap::sigFrameChanged, this, &PinWindowWinRoi::onMirrorFrame);

    mThumbnailAllowed = false;
    QGraphicsScene* s = scene();
    const QRectF area(QPointF(0, 0), QSizeF(adjusted.size()));
    mBackground = s->addRect(area, Qt::NoPen, QBrush(Qt::black));
    mBackground->setZValue(-1);
    mMirrorItem = new QGraphicsPixmapItem();
    mMirrorItem->setZValue(0);
    s->addItem(mMirrorItem);
    mFrameItem = new QGraphicsPixmapItem();
    mFrameItem->setZValue(0);
    mFrameItem->setTransformationMode(Qt::FastTransformation);
    mFrameItem->setVisible(false);
    s->addItem(mFrameItem);
    mMessageItem = new QGraphicsTextItem();
    mMessageItem->setDefaultTextColor(Qt::white);
    QFont font = mMessageItem->font();
    font.setPixelSize(14);
    mMessageItem->setFont(font);
    mMessageItem->setZValue(1000);
    mMessageItem->setVisible(false);
    s->addItem(mMessageItem);
    // The annotation manager's settings would go here; pins have no mark layer yet.
    mRoiMap->setDestWidget(view());
    startMirror();
}

PinWindowWinRoi::~PinWindowWinRoi()
{
    stopRotatedCapture();
    mRoiMap.reset(); // puts the source window back
}

QMimeData* PinWindowWinRoi::getSpecificMimeData(const QPixmap* exported)
{
    Q_UNUSED(exported);
    return nullptr;
}

void PinWindowWinRoi::startMirror()
{
    if (mSourceClosed || !mRoiMap) {
        return;
    }
    if (!mRoiMap->start()) {
        qWarning() << "[PinWindowWinRoi::startMirror] the live mirror did not start";
    }
    mMirrorItem->setVisible(true);
    onMirrorFrame();
}

void PinWindowWinRoi::onMirrorFrame()
{
    if (!mRoiMap || isProcessed()) {
        return;
    }
    const QImage frame = mRoiMap->currentFrame();
    if (frame.isNull()) {
        return;
    }
    mMirrorItem->setPixmap(QPixmap::fromImage(frame));
}

QPixmap PinWindowWinRoi::grabPixmap(bool rawSize)
{
    if (isProcessed()) {
        const QRectF area(QPointF(0, 0), QSizeF(srcGeometry().size()));
        QPixmap pixmap(area.size().toSize());
        if (pixmap.isNull()) {
            return pixmap;
        }
        pixmap.fill(Qt::black);
        QPainter painter(&pixmap);
        scene()->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
        return pixmap;
    }
    return mRoiMap ? mRoiMap->captureRoiImage(rawSize) : QPixmap();
}

void PinWindowWinRoi::setSrcSize(const QSize& size)
{
    if (size.isEmpty()) {
        return;
    }
    data.setValue(PinWindowWinRoiDetail::kSrcGeometry, QRect(srcGeometry().topLeft(), size));
    if (mBackground) {
        mBackground->setRect(QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (scene()) {
        scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    }
    layoutWindow();
}

void PinWindowWinRoi::rotateToRight()
{
    setRotation(mRotation + 90);
    afterTransformCommand();
}

void PinWindowWinRoi::rotateToLeft()
{
    setRotation(mRotation - 90);
    afterTransformCommand();
}

void PinWindowWinRoi::horizontalFlip()
{
    setFlip(!mHFlip, mVFlip);
    afterTransformCommand();
}

void PinWindowWinRoi::verticalFlip()
{
    setFlip(mHFlip, !mVFlip);
    afterTransformCommand();
}

void PinWindowWinRoi::setRotation(int angle)
{
    int a = angle % 360;
    if (a < 0) {
        a += 360;
    }
    if (a == mRotation) {
        return;
    }
    mRotation = a;
    mCaptureErrorShown = false;
    mFramePending = true;
}

void PinWindowWinRoi::setFlip(bool horizontal, bool vertical)
{
    if (horizontal == mHFlip && vertical == mVFlip) {
        return;
    }
    mHFlip = horizontal;
    mVFlip = vertical;
    mCaptureErrorShown = false;
    mFramePending = true;
}

void PinWindowWinRoi::afterTransformCommand()
{
    if (isProcessed()) {
        startRotatedCapture();
        return;
    }
    // The size before the first turned frame was laid out; none when no frame came, and then
    // the pin still has its upright size (swapping it would turn an unturned pin).
    const QSize size = mUnrotatedSize;
    stopRotatedCapture();
    if (!size.isEmpty()) {
        setSrcSize(size);
    }
    mUnrotatedSize = QSize();
    mLastRotatedSize = QSize();
    startMirror();
}

void PinWindowWinRoi::startRotatedCapture()
{
    if (!mRoiMap || mSourceClosed || !isProcessed()) {
        return;
    }
    if (!mCapture) {
        const quint64 window = mRoiMap->sourceWindowHandle();
        const QRect roi = mRoiMap->sourceRect();
        if (window == 0 || roi.isEmpty()) {
            qWarning() << "[PinWindowWinRoi::startRotatedCapture] Invalid source window or ROI";
            return;
        }
        // The capture counts from the window's own area, the region from its outer frame.
        const auto state = velmo::platform::WindowMirrorSystem::instance().readState(window);
        const QRect inClient = roi.translated(state ? -state->clientOffset : QPoint());
        QString failure;
        try {
            mCapture = std::make_unique<JuxWinCapture>(window, inClient, false);
        } catch (const velmo::platform::CaptureError& error) {
            failure = error.message();
        } catch (const std::exception& error) {
            failure = QString::fromLocal8Bit(error.what());
        }
        if (!mCapture) {
            qWarning() << "[PinWindowWinRoi::startRotatedCapture] Failed to start capture:" << failure;
            mCaptureErrorShown = true;
            showToast(JuxToastsMessage::ToastWarning, tr("Failed to start rotated window capture"), 3000);
            resetRotation();
            return;
        }
    }
    if (!mCaptureTimer) {
        mCaptureTimer = new QTimer(this);
        mCaptureTimer->setTimerType(Qt::PreciseTimer);
        connect(mCaptureTimer, &QTimer::timeout, this, &PinWindowWinRoi::updateRotatedCaptureFrame);
    }
    if (!mCaptureTimer->isActive()) {
        mCaptureTimer->start(16);
    }
    updateRotatedCaptureFrame();
}

void PinWindowWinRoi::updateRotatedCaptureFrame()
{
    if (!mCapture || !mFrameItem || !isProcessed()) {
        return;
    }
    if (!(mFramePending && !mLastFrame.isNull())) {
        QString failure;
        bool failed = false;
        try {
            if (!mCapture->hasCaptureChanged() && !mLastFrame.isNull()) {
                return;
            }
            mCapture->captureToQImage(mLastFrame);
        } catch (const velmo::platform::CaptureError& error) {
            failed = true;
            failure = error.message();
        } catch (const std::exception& error) {
            failed = true;
            failure = QString::fromLocal8Bit(error.what());
        }
        if (failed) {
            qWarning() << "[PinWindowWinRoi::updateRotatedCaptureFrame] Capture failed:" << failure;
            if (!mCaptureErrorShown) {
                mCaptureErrorShown = true;
                showToast(JuxToastsMessage::ToastWarning, tr("Rotated window capture stopped"), 3000);
            }
            resetRotation();
            return;
        }
    }
    if (mLastFrame.isNull()) {
        return;
    }
    mFramePending = false;
    mFrameItem->setPixmap(QPixmap::fromImage(mLastFrame));
    mFrameItem->setVisible(true);
    mMirrorItem->setVisible(false);
    applyRotatedLayout();
    if (mRoiMap && mRoiMap->isRunning()) {
        mRoiMap->pauseThumbnail();
    }
}

void PinWindowWinRoi::applyRotatedLayout()
{
    const QSize s = mLastFrame.size();
    if (s.isEmpty()) {
        return;
    }
    QTransform t;
    if (mHFlip || mVFlip) {
        t.scale(mHFlip ? -1 : 1, mVFlip ? -1 : 1);
    }
    t *= QTransform().rotate(mRotation, Qt::ZAxis);
    const QRectF b = t.mapRect(QRectF(QPointF(0, 0), QSizeF(s)));
    const QSize newSize(qRound(b.width()), qRound(b.height()));
    if (newSize.isEmpty()) {
        return;
    }
    if (mFrameItem->transform() != t) {
        mFrameItem->setTransform(t);
    }
    mFrameItem->setPos(-b.left(), -b.top());
    if (newSize != mLastRotatedSize) {
        if (mUnrotatedSize.isEmpty()) {
            mUnrotatedSize = srcGeometry().size();
        }
        mLastRotatedSize = newSize;
        setSrcSize(newSize);
        if (mSourceClosed && !mMessageText.isEmpty()) {
            layoutMessage();
        }
    }
}

void PinWindowWinRoi::stopRotatedCapture()
{
    if (mCaptureTimer) {
        mCaptureTimer->stop();
    }
    mCapture.reset();
    mLastFrame = QImage();
    mFramePending = false;
    if (mFrameItem) {
        mFrameItem->setVisible(false);
        mFrameItem->setPos(0, 0);
        mFrameItem->setTransform(QTransform());
        mFrameItem->setPixmap(QPixmap());
    }
    mLastRotatedSize = QSize();
}

bool PinWindowWinRoi::canResetProcessing() const
{
    using PinWindowWinRoiDetail::fuzzyEqual;
    const double defaultOpacity = GlobalSettings::instance().pin.defaultTransparency / 100.0;
    return isProcessed() || !fuzzyEqual(scale(), 1.0) || !fuzzyEqual(windowOpacityValue(), defaultOpacity);
}

void PinWindowWinRoi::resetRotation()
{
    // As when turning back: only a laid-out turned frame changed the pin's size.
    const QSize size = isProcessed() ? mUnrotatedSize : QSize();
    const double opacity = GlobalSettings::instance().pin.defaultTransparency / 100.0;
    mRotation = 0;
    mHFlip = false;
    mVFlip = false;
    mCaptureErrorShown = false;
    mFramePending = false;
    stopRotatedCapture();
    if (!size.isEmpty()) {
        setSrcSize(size);
    }
    mUnrotatedSize = QSize();
    mLastRotatedSize = QSize();
    setScale(1.0);
    setWindowOpacity(opacity, true);
    layoutWindow();
    startMirror();
}

void PinWindowWinRoi::convertToImagePin()
{
    if (!mRoiMap) {
        qWarning() << "[PinWindowWinRoi::convertToImagePin] ROI map is null";
        return;
    }
    const QPixmap pixmap = grabPixmap(true);
    if (pixmap.isNull()) {
        qWarning() << "[PinWindowWinRoi::convertToImagePin] Failed to capture ROI image";
        showTips(tr("Failed to capture window content"));
        return;
    }
    const QPointF center = centerPos();
    const double opacity = windowOpacityValue();
    const double oldScale = scale();
    auto* mime = new CompactImageMime;
    mime->setImageData(pixmap.toImage());
    PinWindow* pin = PinWindowRoute::instance()->LoadPinWindowFromMimeData(mime, nullptr);
    delete mime;
    auto* transfer = qobject_cast<PinWindowTransfer*>(pin);
    if (!transfer) {
        qWarning() << "[PinWindowWinRoi::convertToImagePin] Failed to create image pin from MimeData";
        showTips(tr("Failed to create image pin"));
        return;
    }
    transfer->setWindowOpacity(opacity, true);
    transfer->setScale(oldScale);
    transfer->moveWindowCenterBy(qRound(center.x()), qRound(center.y()));
    transfer->showTips(
        tr("Scale: %1%\nOpacity: %2%")
            .arg(QString::number(qRound(oldScale * 100)), QString::number(qRound(opacity * 100))));
    // The image pin took its place: asking "close?" (key-made commands do) or closing the
    // other selected pins with it would be wrong here.
    closePinNoConfirm();
}

void PinWindowWinRoi::onSourceWindowClosed()
{
    if (mSourceClosed) {
        return;
    }
    mSourceClosed = true;
    if (mRoiMap) {
        mRoiMap->stop();
    }
    stopRotatedCapture();
    mMirrorItem->setVisible(false);
    mMessageText = tr("The current sticker source window has been closed.");
    layoutMessage();
}

int PinWindowWinRoi::fitMessageFontSize(const QString& text, double textWidth, double maxHeight, double dpr)
{
    const int largest = qMax(1, int(std::lround(28 * dpr)));
    const int smallest = qMax(1, int(std::lround(2 * dpr)));
    QTextDocument doc;
    doc.setDocumentMargin(4);
    doc.setPlainText(text);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(option);
    doc.setTextWidth(textWidth);
    for (int size = largest; size >= smallest; --size) {
        QFont font;
        font.setPixelSize(size);
        doc.setDefaultFont(font);
        if (doc.size().height() <= maxHeight) {
            return size;
        }
    }
    return smallest;
}

void PinWindowWinRoi::layoutMessage()
{
    if (!mMessageItem || mMessageText.isEmpty()) {
        return;
    }
    const double ratio = qMax(1.0, screenPixelRatio());
    const QRectF area(QPointF(0, 0), QSizeF(srcGeometry().size()));
    const double width = qMax(1.0, area.width() - 20 * ratio);
    const double maxHeight = qMax(1.0, area.height() * 0.25);
    mMessageItem->setDefaultTextColor(QColor(255, 85, 85, 255));
    mMessageItem->setPlainText(mMessageText);
    mMessageItem->setTextWidth(width);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mMessageItem->document()->setDefaultTextOption(option);
    QFont font = mMessageItem->font();
    font.setPixelSize(fitMessageFontSize(mMessageText, width, maxHeight, ratio));
    mMessageItem->setFont(font);
    const double textHeight = mMessageItem->boundingRect().height();
    mMessageItem->setPos(area.left() + 10 * ratio, area.top() + (area.height() - textHeight) * 0.5);
    mMessageItem->setVisible(true);
}

void PinWindowWinRoi::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (isProcessed()) {
        applyRotatedLayout();
    }
    if (mSourceClosed && !mMessageText.isEmpty()) {
        layoutMessage();
    }
}

QPoint PinWindowWinRoi::toastPosition(const QRect& pinGeometry, const QSize& toastSize,
                                      const QRect& screenArea, double pixelRatio)
{
    const int gap = int(5 * pixelRatio);
    QPoint at(pinGeometry.x() + (pinGeometry.width() - toastSize.width()) / 2,
              pinGeometry.bottom() + 1 + gap);
    at.setX(qBound(screenArea.left(), at.x(),
                   qMax(screenArea.left(), screenArea.right() + 1 - toastSize.width())));
    at.setY(qBound(screenArea.top(), at.y(),
                   qMax(screenArea.top(), screenArea.bottom() + 1 - toastSize.height())));
    return at;
}

void PinWindowWinRoi::showToast(int kind, const QString& text, int displayMs)
{
    JuxToastsMessage::Params params;
    params.type = kind;
    params.text = text;
    params.displayTime = displayMs;
    auto* toast = new JuxToastsMessage(params, nullptr);
    QScreen* screen = PinWindowWinRoiDetail::screenOfRect(geometry());
    if (screen) {
        toast->setDisplayScreen(screen);
    }
    toast->popup();
    if (screen) {
        toast->move(
            toastPosition(geometry(), toast->size(), screen->availableGeometry(), getPixelRatio(screen)));
    }
}

void PinWindowWinRoi::showUnsupportedMagnifierToast()
{
    showToast(JuxToastsMessage::ToastMessage,
              tr("Currently, window textures do not support magnifier preview"), 3000);
}

void PinWindowWinRoi::setMarkEnable(bool enb)
{
    Q_UNUSED(enb);
}

void PinWindowWinRoi::moveToNewGroup() {}

void PinWindowWinRoi::addMoveToGroupMenu(QMenu* menu)
{
    Q_UNUSED(menu);
}

void PinWindowWinRoi::addKindMenuItems(QMenu* menu)
{
    const QString cls = kindName();
    auto add = [&](const QString& text, int id, bool checkable, bool checked,
                   void (PinWindowWinRoi::*slot)()) {
        QAction* action = menu->addAction(text);
        action->setCheckable(checkable);
        action->setChecked(checked);
        setBuiltInShortcut(action, id, cls);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(tr("Rotate to the Right"), 85, false, false, &PinWindowWinRoi::rotateToRight);
    add(tr("Rotate to the left"), 86, false, false, &PinWindowWinRoi::rotateToLeft);
    add(tr("Horizontal Flip"), 88, true, mHFlip, &PinWindowWinRoi::horizontalFlip);
    add(tr("Vertical Flip"), 89, true, mVFlip, &PinWindowWinRoi::verticalFlip);
    QAction* reset = add(tr("Reset All Processing"), 87, false, false, &PinWindowWinRoi::resetRotation);
    reset->setEnabled(canResetProcessing());
    menu->addSeparator();
    add(tr("Convert to Image Pin"), 82, false, false, &PinWindowWinRoi::convertToImagePin);
    menu->addSeparator();
}
