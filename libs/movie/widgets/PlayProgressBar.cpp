#include "movie/widgets/PlayProgressBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRadius = 4;

double clampTo(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

PlayProgressBar::PlayProgressBar(bool allowSetRange, QWidget* parent)
    : QWidget(parent), mAllowSetRange(allowSetRange)
{
    setObjectName(QStringLiteral("PlayProgressBar"));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMouseTracking(true);
}

void PlayProgressBar::setDuration(int ms)
{
    if (double(ms) == mDurationMs) {
        return;
    }
    mDurationMs = ms;
    mRangeStartMs = 0;
    mRangeEndMs = ms;
    mPlayTimeMs = 0;
    update();
}

void PlayProgressBar::setPlayTime(int ms)
{
    if (mDragMode == DragPosition) {
        mPendingPlayTimeMs = ms;
        return;
    }
    mPlayTimeMs = ms;
    update();
}

void PlayProgressBar::setPlayRange(int startMs, int endMs)
{
    mRangeStartMs = startMs;
    mRangeEndMs = endMs;
    clampPlayTimeIntoRange();
    update();
}

void PlayProgressBar::setAllowSetRange(bool allow)
{
    mAllowSetRange = allow;
    update();
}

void PlayProgressBar::setShowRangeAnchors(bool show)
{
    mShowRangeAnchors = show;
    update();
}

void PlayProgressBar::setBarHeight(int height)
{
    mBarHeight = height;
    setFixedHeight(int(std::ceil(height * 1.5)));
    update();
}

void PlayProgressBar::setPlayedColor(const QColor& colour)
{
    mPlayedColor = colour;
    update();
}

QSize PlayProgressBar::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), mBarHeight);
}

double PlayProgressBar::shownPositionMs() const
{
    return mDragMode == DragPosition && mDragPositionMs >= 0 ? mDragPositionMs : mPlayTimeMs;
}

QRectF PlayProgressBar::wholeBarRect() const
{
    const double h = height();
    return QRectF(0.5 * h, 0.25 * h, width() - h, 0.5 * h);
}

double PlayProgressBar::xOfTime(double ms) const
{
    const QRectF whole = wholeBarRect();
    return hasLength() ? whole.left() + whole.width() * ms / mDurationMs : whole.left();
}

double PlayProgressBar::timeOfX(double x) const
{
    const QRectF whole = wholeBarRect();
    return hasLength() && whole.width() > 0 ? (x - whole.left()) * mDurationMs / whole.width() : 0;
}

QRectF PlayProgressBar::rangeBarRect() const
{
    if (!hasLength()) {
        return QRectF();
    }
    QRectF range = wholeBarRect();
    range.setLeft(xOfTime(mRangeStartMs));
    range.setRight(xOfTime(mRangeEndMs));
    return range;
}

QRectF PlayProgressBar::playedBarRect() const
{
    if (!hasLength()) {
        return QRectF();
    }
    QRectF played = rangeBarRect();
    played.setRight(xOfTime(shownPositionMs()));
    return played;
}

QRectF PlayProgressBar::leftAnchorRect() const
{
    const double h = height();
    return hasLength() ? QRectF(xOfTime(mRangeStartMs) - 0.125 * h, 0, 0.25 * h, h) : QRectF();
}

QRectF PlayProgressBar::rightAnchorRect() const
{
    const double h = height();
    return hasLength() ? QRectF(xOfTime(mRangeEndMs) - 0.125 * h, 0, 0.25 * h, h) : QRectF();
}

void PlayProgressBar::clampPlayTimeIntoRange()
{
    mPlayTimeMs = clampTo(mPlayTimeMs, mRangeStartMs, mRangeEndMs);
}

void PlayProgressBar::enterEvent(QEvent* event)
{
    mHovered = true;
    update();
    QWidget::enterEvent(event);
}

void PlayProgressBar::leaveEvent(QEvent* event)
{
    mHovered = false;
    update();
    QWidget::leaveEvent(event);
}

void PlayProgressBar::mousePressEvent(QMouseEvent* event)
{
    mDragMode = DragNone;
    if (!hasLength()) {
        return;
    }
    const QPointF at = event->localPos();
    if (anchorsActive() && leftAnchorRect().contains(at)) {
        mDragMode = DragRangeStart;
        emit sigRangeAdjustStart(0);
    } else if (anchorsActive() && rightAnchorRect().contains(at)) {
        mDragMode = DragRangeEnd;
        emit sigRangeAdjustStart(1);
    } else if (rangeBarRect().contains(at)) {
        mDragMode = DragPosition;
        mDragPositionMs = clampTo(timeOfX(at.x()), mRangeStartMs, mRangeEndMs);
        mPendingPlayTimeMs = -1;
        emit sigPlayTimePress();
        emit sigPlayTimeChanged(int(mDragPositionMs));
    }
    update();
}

void PlayProgressBar::moveRangeEnd(ProgressDragMode grabbed, double pointerMs)
{
    if (grabbed == DragRangeStart) {
        mRangeStartMs = pointerMs;
        if (mRangeStartMs > mRangeEndMs) {
            // The start passed the end: the user now holds the end anchor.
            mRangeStartMs = mRangeEndMs;
            mRangeEndMs = pointerMs;
            mDragMode = DragRangeEnd;
        }
    } else {
        mRangeEndMs = pointerMs;
        if (mRangeEndMs < mRangeStartMs) {
            mRangeEndMs = mRangeStartMs;
            mRangeStartMs = pointerMs;
            mDragMode = DragRangeStart;
        }
    }
    clampPlayTimeIntoRange();
    emit sigPlayRangeChanged(int(mRangeStartMs), int(mRangeEndMs), grabbed == DragRangeStart ? 0 : 1);
}

void PlayProgressBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!hasLength()) {
        return;
    }
    const QPointF at = event->localPos();
    switch (mDragMode) {
    case DragPosition:
        mDragPositionMs = clampTo(timeOfX(at.x()), mRangeStartMs, mRangeEndMs);
        mPendingPlayTimeMs = -1;
        emit sigPlayTimeChanged(int(mDragPositionMs));
        update();
        break;
    case DragRangeStart:
    case DragRangeEnd:
        moveRangeEnd(mDragMode, clampTo(timeOfX(at.x()), 0, mDurationMs));
        update();
        break;
    case DragNone: {
        const bool overAnchor =
            anchorsActive() && (leftAnchorRect().contains(at) || rightAnchorRect().contains(at));
        setCursor(overAnchor ? Qt::SizeHorCursor : Qt::ArrowCursor);
        break;
    }
    }
}

void PlayProgressBar::mouseReleaseEvent(QMouseEvent*)
{
    switch (mDragMode) {
    case DragPosition:
        if (mDragPositionMs >= 0) {
            mPlayTimeMs = mDragPositionMs;
        }
        emit sigPlayTimeRelease();
        break;
    case DragRangeStart:
        emit sigRangeAdjustEnd(0);
        break;
    case DragRangeEnd:
        emit sigRangeAdjustEnd(1);
        break;
    case DragNone:
        break;
    }
    mDragMode = DragNone;
    mDragPositionMs = -1;
    if (mPendingPlayTimeMs >= 0) {
        mPlayTimeMs = mPendingPlayTimeMs;
        mPendingPlayTimeMs = -1;
    }
    update();
}

void PlayProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(208, 208, 208));
    painter.drawRoundedRect(wholeBarRect(), kRadius, kRadius);
    if (!hasLength()) {
        return;
    }
    painter.setBrush(QColor(189, 189, 189));
    painter.drawRoundedRect(rangeBarRect(), kRadius, kRadius);

    QPen outline(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QRectF played = playedBarRect();
    if (played.width() >= 0) {
        painter.setBrush(mPlayedColor.lighter(120));
        painter.drawRoundedRect(played, kRadius, kRadius);
        if (mHovered) {
            const double d = 0.5 * height();
            painter.setPen(outline);
            painter.setBrush(mPlayedColor);
            painter.drawEllipse(QPointF(played.right(), height() / 2.0), d / 2, d / 2);
            painter.setPen(Qt::NoPen);
        }
    }
    if (anchorsActive()) {
        painter.setPen(mHovered ? outline : QPen(Qt::NoPen));
        painter.setBrush(mPlayedColor);
        painter.drawRoundedRect(leftAnchorRect(), kRadius, kRadius);
        painter.drawRoundedRect(rightAnchorRect(), kRadius, kRadius);
    }
}
