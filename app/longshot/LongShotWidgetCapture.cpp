// The long-shot window's capture loop: the tick, the preview strip, the crops and the warnings.
#include "longshot/LongShotWidget.h"

#include "actionsbar/ActionsBar.h"
#include "base/RectUtils.h"
#include "base/seams/UsageTrackSeam.h"
#include "longshot/CropFloatPanel.h"
#include "longshot/JuxStitching.h"
#include "longshot/LongImagePreview.h"
#include "notification/JuxMsgBox.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "systemutils/WindowUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QCursor>
#include <QDebug>
#include <QDateTime>
#include <QJsonObject>
#include <QLabel>
#include <QtMath>

namespace LongShotWidgetCaptureKeys {
const QString kMaxLengthNoAsk = QStringLiteral("LongShot.MaxLengthWarningNoAsk");
const QString kMatchFailNoAsk = QStringLiteral("LongShot.MatchFailWarningNoAsk");
const QString kSuperLongNoAsk = QStringLiteral("LongShot.SuperLongWarningNoAsk");

LongShotWidget::Grabber& testGrabber()
{
    static LongShotWidget::Grabber grabber;
    return grabber;
}

int roundHalfAway(double value)
{
    return int(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}
} // namespace LongShotWidgetCaptureKeys

void LongShotWidget::setGrabberForTest(Grabber grabber)
{
    LongShotWidgetCaptureKeys::testGrabber() = std::move(grabber);
}

QImage LongShotWidget::grab() const
{
    if (LongShotWidgetCaptureKeys::testGrabber()) {
        return LongShotWidgetCaptureKeys::testGrabber()(shotRect());
    }
    if (!JuxScreenManager::isInited()) {
        return QImage();
    }
    return JuxScreenManager::instance()->grabScreen(shotRect(), false).toImage();
}

double LongShotWidget::exportPixelRatio(const QImage& image, const QRect& rect) const
{
    const double r = qMax(image.devicePixelRatio(), 1.0);
    if (!rect.isValid() || !JuxScreenManager::isInited()) {
        return r;
    }
    for (const JuxScreen* screen : JuxScreenManager::instance()->screenList()) {
        if (screen->geometry().contains(rect)) {
            return qMax(getDevicePixelRatio(rect.center()), r);
        }
    }
    return r;
}

void LongShotWidget::captureTick()
{
    if (mClosing || mDestroying || !actionBar() || !mSizeLabel) {
        mCaptureTimer.stop();
        return;
    }
    if (!mStitching) {
        return;
    }
    const QRect rect = shotRect();
    const bool wheelWaits = mTicksUnplaced > 0 && mTicksUnplaced <= kWheelWaitTicks;
    if (mAutoScroll && mImagePreview && !wheelWaits && rect.contains(QCursor::pos())) {
        const int logical = int(alongLength(rect) / getPixelRatio(rect.center()));
        // X11 wheels turn in whole notches: the units of each tick add up to one.
        const int notches = mWheel.addUnits(LongShotWheelPacer::unitsForViewLength(logical));
        if (notches > 0) {
            SimulateMouseScroll(vertical(), true, notches * 120);
        }
    }
    QImage frame = grab();
    if (frame.isNull()) {
        return;
    }
    frame.setDevicePixelRatio(exportPixelRatio(frame, rect));
    if (!mImagePreview) {
        qInfo().noquote() << QStringLiteral("[LongShotWidget::captureTick] First frame %1x%2")
                                 .arg(frame.width())
                                 .arg(frame.height());
        mStitching->tryAddImage(frame, 0, 0, false);
        createPreview(frame);
        mGrowthDir = 0;
        mMatchFailuresSince = 0;
    } else {
        const int result = mStitching->tryAddImage(frame, mAutoScroll ? 2 : 0, kMaxLength, mLimitReached);
        const bool unplaced = result == JuxStitchResult::MatchFailed || result == JuxStitchResult::Ambiguous;
        mTicksUnplaced = unplaced ? mTicksUnplaced + 1 : 0;
        applyStitchResult(result, frame);
        if (result == JuxStitchResult::AddedAtHead || result == JuxStitchResult::AddedAtEnd) {
            const int sign = result == JuxStitchResult::AddedAtEnd ? 1 : -1;
            int& last = vertical() ? mLastVerticalGrowth : mLastHorizontalGrowth;
            if (sign != last) {
                last = sign;
                moveActionBarForGrowth(sign);
            }
        }
        if (!mStitching) {
            return;
        }
        const int c = mStitching->mFramePos;
        bool warnedAtLimit = false;
        if (result == JuxStitchResult::LengthLimit) {
            mLimitReached = true;
            mMatchFailuresSince = 0;
            mCropRefPos = c;
            updateSizeLabel();
            updateResultButtons();
            warnedAtLimit = showMaxLengthWarningOnce();
            if (warnedAtLimit) {
                return;
            }
        }
        if (result == JuxStitchResult::MatchFailed || result == JuxStitchResult::Ambiguous) {
            noteSkippedFrame();
            mCropRefPos = c;
            updateSizeLabel();
            if (mMatchFailWarningArmed) {
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                if (mMatchFailuresSince == 0) {
                    mMatchFailuresSince = now;
                } else if (now - mMatchFailuresSince >= kMatchFailWarningMs) {
                    mMatchFailuresSince = 0;
                    mMatchFailWarningArmed = false;
                    if (!LocalStorage.get(LongShotWidgetCaptureKeys::kMatchFailNoAsk, false).toBool()) {
                        QTimer::singleShot(0, this, &LongShotWidget::showMatchFailWarning);
                    }
                    return;
                }
            } else {
                mMatchFailuresSince = 0;
            }
            updateResultButtons();
            if (checkSuperLongWarning()) {
                mMatchFailuresSince = 0;
            }
            return;
        }
        mMatchFailuresSince = 0;
        if (mAutoCropEnabled && mImagePreview && applyAutoCrop(result, frame)) {
            return;
        }
    }
    if (!mStitching) {
        return;
    }
    mCropRefPos = mStitching->mFramePos;
    updateSizeLabel();
    updateResultButtons();
    checkSuperLongWarning();
}

bool LongShotWidget::applyAutoCrop(int result, const QImage& frame)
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
        return false;
    }
    int t = c > mCropRefPos ? 1 : (c < mCropRefPos ? -1 : 0);
    if (mGrowthDir == 1 && result == JuxStitchResult::AddedAtHead) {
        t = -1;
    } else if (mGrowthDir == -1 && result == JuxStitchResult::AddedAtEnd) {
        t = 1;
    }
    if (t == 0 || t == mGrowthDir) {
        return false;
    }
    const int u = mStitching->mFramePos;
    const int end = view + u;
    bool cropped = false;
    if (mGrowthDir == 1 && t == -1 && end < length) {
        cropped = applyCrop(0, end, frame, vertical() ? QStringLiteral("Bottom") : QStringLiteral("Right"), false);
    } else if (mGrowthDir == -1 && t == 1 && u > 0) {
        cropped = applyCrop(u, 0, frame, vertical() ? QStringLiteral("Top") : QStringLiteral("Left"), false);
    }
    if (cropped) {
        updateSizeLabel();
        updateResultButtons();
    }
    return cropped;
}

void LongShotWidget::applyStitchResult(int result, const QImage& frame)
{
    switch (result) {
    case JuxStitchResult::AddedAtHead:
    case JuxStitchResult::AddedAtEnd:
    case JuxStitchResult::NoNewContent:
        setCropEnabled(true);
        updatePreviewImage(frame, result == JuxStitchResult::AddedAtHead ? 1
                                  : result == JuxStitchResult::AddedAtEnd ? 2
                                                                          : 0);
        if (mImagePreview) {
            mImagePreview->setCurrentAreaVisible(true);
        }
        break;
    case JuxStitchResult::LengthLimit:
        setCropEnabled(false);
        updatePreviewImage(frame, 0);
        if (mImagePreview) {
            mImagePreview->setCurrentAreaVisible(false);
        }
        break;
    default:
        setCropEnabled(false);
        if (mImagePreview) {
            mImagePreview->currentAreaHidden = true;
            mImagePreview->update();
        }
        break;
    }
}

void LongShotWidget::createPreview(const QImage& frame)
{
    if (mImagePreview) {
        return;
    }
    if (ActionsBar* bar = actionBar()) {
        bar->prepareReAdjustSize(true);
        if (bar->getPosMode() == PosModeAuto) {
            placeActionBar(bar);
        }
        updateActionBarOverlap();
    }
    mPreviewWindow = PreviewWindow();
    mImagePreview = new LongImagePreview(frame.copy(), mDirection, this);
    connect(mImagePreview, &QObject::destroyed, this, &LongShotWidget::onPreviewDestroyed);
    updatePreviewImage(frame, 0);
    setCropEnabled(true);
    if (!mImagePreview->hiddenInside) {
        mImagePreview->show();
    }
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) {
            onFocusTimerTimeout();
        }
    });
}

void LongShotWidget::onPreviewDestroyed()
{
    mImagePreview = nullptr;
    mPreviewWindow = PreviewWindow();
    setCropEnabled(false);
    if (mCaptureTimer.isActive()) {
        stopAndClear();
    }
}

void LongShotWidget::deletePreview()
{
    if (mImagePreview) {
        disconnect(mImagePreview, nullptr, this, nullptr);
        if (mDestroying) {
            delete mImagePreview.data();
        } else {
            mImagePreview->deleteLater();
        }
        mImagePreview = nullptr;
    }
}

void LongShotWidget::updatePreviewImage(const QImage& frame, int mode)
{
    using LongShotWidgetCaptureKeys::roundHalfAway;
    if (!mImagePreview || !mStitching) {
        return;
    }
    const QRect rect = shotRect();
    const double r = exportPixelRatio(frame, rect);
    const int view = alongLength(rect);
    const int d = roundHalfAway(view * r);
    const int h = stitchedLength();
    int n = mImagePreview->visibleImageLength(r, rect.size());
    if (n < 1) {
        n = qMax(roundHalfAway(qMax(r, 1.0) * view), 1);
    }
    if (d < 1 || h < 1 || n < 1) {
        return;
    }
    const int w = qMin(h, n);
    const int maxStart = qMax(h - w, 0);
    const int f = qMax(qMin(qMax(h - d, 0), mStitching->mFramePos), 0);
    const int m = qMin(h, d + f);
    int s = 0;
    if (w < h) {
        s = mPreviewWindow.valid ? qMax(qMin(maxStart, mPreviewWindow.start), 0) : 0;
        const int v = f > mPreviewWindow.framePos ? 1 : (f < mPreviewWindow.framePos ? -1 : 0);
        if (mode == 1) {
            s = 0;
        } else if (mode == 2) {
            s = maxStart;
        } else if ((v == -1 && f - s + d / 2.0 <= w / 2.0) || (v == 1 && f - s + d / 2.0 >= w / 2.0)) {
            s = roundHalfAway(f + d / 2.0 - w / 2.0);
        }
        if (f < s) {
            s = f;
        } else if (w + s < m) {
            s = m - w;
        }
        s = qMax(qMin(maxStart, s), 0);
    }
    QImage strip = mStitching->toImage(s, s + w);
    if (strip.isNull()) {
        return;
    }
    strip.setDevicePixelRatio(r);
    LongImagePreviewState state;
    state.captureSize = rect.size();
    state.currentOffset = qMax(roundHalfAway((f - s) / r), 0);
    state.atStart = s == 0;
    state.atEnd = s + w >= h;
    mImagePreview->setPreviewImage(strip, state);
    mPreviewWindow = {s, w, f, true};
}

bool LongShotWidget::applyCrop(int head, int tail, const QImage& reference, const QString& cropMode, bool track)
{
    if (!mStitching || !mImagePreview || mStitching->length() < 1) {
        return false;
    }
    const bool wasActive = mCaptureTimer.isActive();
    mCaptureTimer.stop();
    const auto resume = [&] {
        if (wasActive) {
            mCaptureTimer.start(kCaptureInterval);
        }
    };
    const int length = mStitching->length();
    int start = 0;
    int end = length;
    if (head >= 1 && tail == 0 && head < length) {
        start = head;
    } else if (tail >= 1 && head == 0 && tail <= length) {
        end = tail;
    } else {
        resume();
        return false;
    }
    const int p = mStitching->mFramePos;
    if (!mStitching->crop(start, end)) {
        resume();
        return false;
    }
    if (!reference.isNull()) {
        mStitching->resetReference(reference);
    }
    mStitching->mFramePos = head >= 1 ? qMax(p - head, 0) : qMax(tail - alongLength(shotRect()), 0);
    updatePreviewImage(reference, head >= 1 ? 1 : 2);
    updateSizeLabel();
    mCropRefPos = mStitching->mFramePos;
    mLimitReached = false;
    mMaxLengthWarned = false;
    mMatchFailuresSince = 0;
    resume();
    updateResultButtons();
    if (track) {
        UsageTrackSeam::current().trackEvent(QStringLiteral("LongShot_Crop"), {{QStringLiteral("CropMode"), cropMode}});
    }
    return true;
}

bool LongShotWidget::cropAtStart(const QString& cropMode)
{
    if (!mStitching || !mImagePreview || !mCropEnabled) {
        return false;
    }
    const int length = mStitching->length();
    const int view = alongLength(shotRect());
    int a = mStitching->mFramePos;
    if (a <= 0) {
        if (view >= length) {
            return false;
        }
        a = length - view;
    }
    return applyCrop(a, 0, grab(), cropMode, true);
}

bool LongShotWidget::cropAtEnd(const QString& cropMode)
{
    if (!mStitching || !mImagePreview || !mCropEnabled) {
        return false;
    }
    const int end = mStitching->mFramePos + alongLength(shotRect());
    return end < mStitching->length() && applyCrop(0, end, grab(), cropMode, true);
}

void LongShotWidget::cropTop()
{
    cropAtStart(QStringLiteral("Top"));
}

void LongShotWidget::cropBottom()
{
    cropAtEnd(QStringLiteral("Bottom"));
}

void LongShotWidget::cropLeft()
{
    cropAtStart(QStringLiteral("Left"));
}

void LongShotWidget::cropRight()
{
    cropAtEnd(QStringLiteral("Right"));
}

void LongShotWidget::cropStart()
{
    vertical() ? cropTop() : cropLeft();
}

void LongShotWidget::cropEnd()
{
    vertical() ? cropBottom() : cropRight();
}

// --- warnings ---------------------------------------------------------------------------

void LongShotWidget::noteSkippedFrame()
{
    ++mSkippedFrames;
    updateSkipNotice();
}

void LongShotWidget::updateSkipNotice()
{
    if (!mSkipNotice) {
        return;
    }
    const bool shown = mSkippedFrames > 0;
    if (shown) {
        mSkipNotice->setText(QStringLiteral("\u26A0 ")
                             + (mSkippedFrames == 1 ? tr("1 frame skipped")
                                                    : tr("%1 frames skipped").arg(mSkippedFrames)));
        mSkipNotice->setToolTip(
            tr("These frames could not be matched with certainty and were left out, so nothing was placed out "
               "of order. If part of the page is missing from the preview, scroll back slowly over it."));
    }
    if (mSkipNotice->isVisible() != shown) {
        mSkipNotice->setVisible(shown);
        if (ActionsBar* bar = actionBar()) {
            bar->prepareReAdjustSize(true);
        }
    }
}

namespace LongShotWidgetCaptureKeys {
// A warning box with the "Don't prompt again" choice; returns exec's answer.
int execWarningBox(const QString& title, const QString& message, const QString& confirm, const QString& cancel,
                   bool* notAskAgain)
{
    JuxMsgBox box;
    box.setTitle(title);
    box.setMessage(message);
    box.setNotAskAgainVisible(true);
    box.setNotAskAgainText(LongShotWidget::tr("Don't prompt again"));
    box.setButton(JuxMsgBox::ButtonConfirm, confirm, JuxMsgBox::ButtonColorMain);
    if (!cancel.isEmpty()) {
        box.setButton(JuxMsgBox::ButtonCancel, cancel, JuxMsgBox::ButtonColorNone);
    }
    box.setIsTopmost(true);
    const int answer = box.exec();
    *notAskAgain = box.isNotAskAgain();
    return answer;
}

void storeNotAsk(const QString& key, bool notAskAgain)
{
    if (notAskAgain) {
        LocalStorage.set(key, true);
        LocalStorage.save();
    }
}
} // namespace LongShotWidgetCaptureKeys

void LongShotWidget::resumeCaptureLater()
{
    QTimer::singleShot(kCaptureInterval, this, [this] {
        if (mStitching && !mCaptureTimer.isActive() && !mClosing && !mDestroying) {
            mCaptureTimer.start(kCaptureInterval);
        }
    });
}

void LongShotWidget::raiseTopmostLater(QWidget* widget)
{
    const QPointer<QWidget> guard(widget);
    QTimer::singleShot(0, this, [guard] {
        if (guard && guard->isVisible()) {
            SetWindowTopmost(guard, true, JuxWindowTypePin);
            guard->raise();
        }
    });
}

bool LongShotWidget::showMaxLengthWarningOnce()
{
    if (mMaxLengthWarned || !mStitching) {
        return false;
    }
    mMaxLengthWarned = true;
    mMatchFailuresSince = 0;
    setAutoScrollOff();
    if (LocalStorage.get(LongShotWidgetCaptureKeys::kMaxLengthNoAsk, false).toBool()) {
        return false;
    }
    mCaptureTimer.stop();
    const QPointer<LongShotWidget> self(this);
    showMaxLengthWarning();
    if (self) {
        resumeCaptureLater();
    }
    return true;
}

void LongShotWidget::showMaxLengthWarning()
{
    const QPointer<LongShotWidget> self(this);
    bool notAsk = false;
    LongShotWidgetCaptureKeys::execWarningBox(
        tr("Warning"),
        tr("The current screenshot has reached the maximum stitching range and cannot continue stitching.\nIf the "
           "green frame is not visible in the current preview window, it means the current screenshot area has "
           "exceeded the maximum stitching size (the current window content is not fully within the stitched "
           "image). Please scroll back a short distance and use the screenshot position where the green frame "
           "reappears as the reference."),
        tr("Confirm"), QString(), &notAsk);
    if (self && actionBar()) {
        raiseTopmostLater(actionBar());
    }
    LongShotWidgetCaptureKeys::storeNotAsk(LongShotWidgetCaptureKeys::kMaxLengthNoAsk, notAsk);
}

void LongShotWidget::showMatchFailWarning()
{
    UsageTrackSeam::current().trackFailure(QStringLiteral("long_shot"), QStringLiteral("image_match_failed"),
                                           QStringLiteral("capture"));
    if (LocalStorage.get(LongShotWidgetCaptureKeys::kMatchFailNoAsk, false).toBool()) {
        return;
    }
    const QPointer<LongShotWidget> self(this);
    bool notAsk = false;
    LongShotWidgetCaptureKeys::execWarningBox(
        tr("Match Failed"),
        tr("Image matching failed. Possible reasons:\n1. The scrolling speed is too fast.\n2. You switched to "
           "another window during capture.\n3. The capture background is a dynamic image.\n\nTry returning to the "
           "last successfully matched frame and continue the screenshot."),
        tr("Confirm"), QString(), &notAsk);
    if (self && actionBar()) {
        raiseTopmostLater(actionBar());
    }
    LongShotWidgetCaptureKeys::storeNotAsk(LongShotWidgetCaptureKeys::kMatchFailNoAsk, notAsk);
}

bool LongShotWidget::checkSuperLongWarning()
{
    if (mSuperLongWarned || !mStitching || stitchedLength() <= kSuperLongWarningLength) {
        return false;
    }
    mSuperLongWarned = true;
    if (LocalStorage.get(LongShotWidgetCaptureKeys::kSuperLongNoAsk, false).toBool()) {
        return false;
    }
    mCaptureTimer.stop();
    const QPointer<LongShotWidget> self(this);
    bool notAsk = false;
    const int answer = LongShotWidgetCaptureKeys::execWarningBox(
        tr("About to enter super long screenshot mode"),
        tr("The screenshot is about to enter super long screenshot mode (over 29000 pixels).\n\nLimitations:\n1. "
           "Only saving is available.\n2. PNG supports up to 2 million pixels, JPG supports up to 65000 pixels.\n3. "
           "Some software may not open or process super long images correctly.\n\nIf you do not need a super long "
           "screenshot, stop now and finish the current screenshot."),
        tr("Continue"), tr("Stop"), &notAsk);
    if (self) {
        if (actionBar()) {
            raiseTopmostLater(actionBar());
        }
        LongShotWidgetCaptureKeys::storeNotAsk(LongShotWidgetCaptureKeys::kSuperLongNoAsk, notAsk);
        // "Stop" ends the automatic scroll, not the capture: an export ends that.
        if (answer != 1 && mAutoScroll) {
            setAutoScrollOff();
        }
        resumeCaptureLater();
    }
    return true;
}
