#include "longshot/LongImagePreview.h"

#include "actionsbar/ActionsBar.h"
#include "base/GlobalSettings.h"
#include "longshot/DynamicShotWidget.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace LongImagePreviewGeometry {

struct ScreenArea
{
    QRect geometry;
    QRect available;
};

QList<ScreenArea> screenAreas()
{
    QList<ScreenArea> areas;
    if (JuxScreenManager::isInited()) {
        for (const JuxScreen* screen : JuxScreenManager::instance()->screenList()) {
            areas.append({screen->geometry(), screen->availableGeometry()});
        }
    }
    if (areas.isEmpty()) {
        for (const QScreen* screen : QGuiApplication::screens()) {
            areas.append({screen->geometry(), screen->availableGeometry()});
        }
    }
    return areas;
}

// Pixels two ranges [a0, a1] and [b0, b1] share, both ends counted.
int sharedSpan(int a0, int a1, int b0, int b1)
{
    return qMax(0, qMin(a1, b1) - qMax(a0, b0) + 1);
}

} // namespace LongImagePreviewGeometry

LongImagePreview::LongImagePreview(const QImage& image, LongShotDir direction, QWidget* captureWindow)
    : QWidget(nullptr), mDirection(direction), mOwner(captureWindow)
{
    setObjectName(QStringLiteral("LongImagePreview"));
    mReferenceSize = logicalImageSize(image);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    SetWindowTopmost(this, true, JuxWindowTypeOverlay);
    SetWindowIgnoreMouse(this, true);
    setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    initGeometry(QRect());
    if (mOwner && !image.isNull()) {
        LongImagePreviewState state;
        state.captureSize = logicalImageSize(image);
        setPreviewImage(image, state);
    }
}

QSize LongImagePreview::logicalImageSize(const QImage& image)
{
    if (image.isNull()) {
        return QSize();
    }
    const double q = qMax(image.devicePixelRatio(), 1.0);
    return QSize(qRound(image.width() / q), qRound(image.height() / q));
}

void LongImagePreview::initGeometry(QRect captureRect)
{
    if (captureRect.isNull()) {
        if (!mOwner) {
            return;
        }
        captureRect = mOwner->geometry();
    }
    mRatio = qMax(getPixelRatio(captureRect), 1.0);
    mInside = false;
    hiddenInside = false;
    mPlacementScreen = QRect();
    QRect avoid = captureRect;
    if (auto* shot = qobject_cast<DynamicShotWidget*>(mOwner.data())) {
        if (ActionsBar* bar = shot->actionBar()) {
            const QRect b = bar->calcRealGlobalGeometry();
            const bool columns = captureRect.left() < b.right() && b.left() < captureRect.right();
            const bool rows = captureRect.top() < b.bottom() && b.top() < captureRect.bottom();
            if (b.isValid() && columns && (!vertical() || rows)) {
                avoid |= b;
            }
        }
    }
    QRect result;
    if (!placeOutside(avoid, Side::After, &result) && !placeOutside(avoid, Side::Before, &result)) {
        placeInside(captureRect, &result);
    }
    if (mInside) {
        // Grabs read the root window and this system cannot keep a window out of them.
        hiddenInside = true;
        qInfo()
            << "[LongImagePreview::initGeometry] Hide inside preview because this system cannot exclude it "
               "from capture";
    }
    setGeometry(result);
}

bool LongImagePreview::placeOutside(const QRect& avoid, Side side, QRect* result)
{
    using LongImagePreviewGeometry::sharedSpan;
    const bool after = side == Side::After;
    bool found = false;
    int bestPush = 0;
    int bestOverlap = 0;
    double bestRatio = mRatio;
    QRect bestRect;
    QRect bestScreen;
    for (const auto& screen : LongImagePreviewGeometry::screenAreas()) {
        const QRect& a = screen.available;
        const QRect& g = screen.geometry;
        const double c = qMax(getPixelRatio(g.center()), 1.0);
        const int gapS = qRound(15 * c);
        const int padS = qRound(4 * c);
        const int lenS = qMax(1, qRound(200 * c) - 2 * padS);
        const int overlap = vertical() ? sharedSpan(avoid.top(), avoid.bottom(), a.top(), a.bottom())
                                       : sharedSpan(avoid.left(), avoid.right(), a.left(), a.right());
        const int aNear = vertical() ? a.left() : a.top();
        const int aFar = vertical() ? a.right() : a.bottom();
        int e = 0;
        if (after) {
            e = (vertical() ? avoid.right() : avoid.bottom()) + gapS;
            if (e > aFar) {
                continue;
            }
        } else {
            e = (vertical() ? avoid.left() : avoid.top()) - gapS;
            if (e < aNear) {
                continue;
            }
        }
        // Along the shot it spans the work area, its padding included: a window standing past the
        // screen's edge (or under a panel) is one the user cannot see whole.
        QRect candidate = vertical() ? QRect(0, a.top(), qMin(mReferenceSize.width(), lenS), a.height())
                                     : QRect(a.left(), 0, a.width(), qMin(mReferenceSize.height(), lenS));
        vertical() ? candidate.adjust(-padS, 0, padS, 0) : candidate.adjust(0, -padS, 0, padS);
        int push = 0;
        if (after) {
            const int nearEdge = qMax(e - padS, aNear);
            vertical() ? candidate.moveLeft(nearEdge) : candidate.moveTop(nearEdge);
            push = qMax(0, aNear - e);
        } else {
            const int farEdge = qMin(e, aFar);
            vertical() ? candidate.moveRight(farEdge) : candidate.moveBottom(farEdge);
            push = qMax(0, e - aFar);
        }
        const bool leaves = vertical() ? (candidate.left() < a.left() || candidate.right() > a.right())
                                       : (candidate.top() < a.top() || candidate.bottom() > a.bottom());
        if (leaves) {
            continue;
        }
        if (!found || push < bestPush || (push == bestPush && overlap > bestOverlap)) {
            found = true;
            bestPush = push;
            bestOverlap = overlap;
            bestRatio = c;
            bestRect = candidate;
            bestScreen = g;
        }
    }
    if (!found) {
        return false;
    }
    mRatio = bestRatio;
    mPlacementScreen = bestScreen;
    mImageAtLeft = vertical() && after;
    mImageAtTop = !vertical() && after;
    *result = bestRect;
    return true;
}

void LongImagePreview::placeInside(const QRect& capture, QRect* result)
{
    qint64 bestArea = 0;
    for (const auto& screen : LongImagePreviewGeometry::screenAreas()) {
        const QRect shared = screen.geometry.intersected(capture);
        const qint64 area = qint64(shared.width()) * shared.height();
        if (area > bestArea) {
            bestArea = area;
            mRatio = qMax(getPixelRatio(screen.geometry.center()), 1.0);
        }
    }
    if (bestArea == 0 && QGuiApplication::primaryScreen()) {
        mRatio = qMax(getPixelRatio(QGuiApplication::primaryScreen()->geometry().center()), 1.0);
    }
    mInside = true;
    if (vertical()) {
        mImageAtLeft = false;
        const int width = qMin(capture.width(), 2 * pad() + qMin(mReferenceSize.width(), maxLen()));
        *result = QRect(capture.left(), capture.top(), width, capture.height());
    } else {
        mImageAtTop = false;
        const int height = qMin(capture.height(), 2 * pad() + qMin(mReferenceSize.height(), maxLen()));
        *result = QRect(capture.left(), capture.top(), capture.width(), height);
    }
}

void LongImagePreview::setPreviewImage(const QImage& strip, const LongImagePreviewState& state)
{
    if (!mOwner || strip.isNull()) {
        return;
    }
    currentAreaHidden = false;
    mSourceRatio = qMax(strip.devicePixelRatio(), 1.0);
    mState = state;
    const QSize q = logicalImageSize(strip);
    mReferenceSize = state.captureSize.isValid() ? state.captureSize : q;
    int w = 0;
    int h = 0;
    if (vertical()) {
        w = qMin(mReferenceSize.width(), maxLen());
        h = q.width() < 1 ? 0 : qRound(float(w) / float(q.width()) * float(q.height()));
    } else {
        h = qMin(mReferenceSize.height(), maxLen());
        w = q.height() < 1 ? 0 : qRound(float(h) / float(q.height()) * float(q.width()));
    }
    mPreviewImage = strip.scaled(qMax(1, qRound(w * mSourceRatio)), qMax(1, qRound(h * mSourceRatio)),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    mPreviewImage.setDevicePixelRatio(mSourceRatio);
    const QRect o = mOwner->geometry();
    const bool ownEnd = mInside || !mPlacementScreen.isValid();
    if (vertical()) {
        const int end = ownEnd ? o.bottom() : qMin(o.bottom(), mPlacementScreen.bottom());
        const int x = (mInside || mImageAtLeft) ? pad() : width() - pad() - w;
        const int y = end - pad() - geometry().y() + 1 - h;
        mImageRect = QRect(x, y, w, h);
    } else {
        const int end = ownEnd ? o.right() : qMin(o.right(), mPlacementScreen.right());
        const int y = (mInside || mImageAtTop) ? pad() : height() - pad() - h;
        const int x = end - pad() - geometry().x() + 1 - w;
        mImageRect = QRect(x, y, w, h);
    }
    update();
}

int LongImagePreview::visibleImageLength(double imageScale, const QSize& captureSize) const
{
    if (!captureSize.isValid()) {
        return 0;
    }
    int e = 0;
    if (mOwner && mOwner->geometry().isValid()) {
        const QRect o = mOwner->geometry();
        const QRect base = (mInside || !mPlacementScreen.isValid()) ? o : mPlacementScreen;
        const int reserve = qRound(50 * mRatio);
        e = vertical() ? qMax(1, qMin(o.bottom(), base.bottom()) - (base.top() + reserve) - 2 * pad() + 1)
                       : qMax(1, qMin(o.right(), base.right()) - (base.left() + reserve) - 2 * pad() + 1);
    }
    const double k = qMax(imageScale, 1.0);
    const int cross = vertical() ? captureSize.width() : captureSize.height();
    const int g = qMin(cross, maxLen());
    if (g <= 0) {
        return 0;
    }
    return qMax(1, int(e / (double(g) / cross) * k));
}

void LongImagePreview::setCurrentAreaVisible(bool visible)
{
    mCurrentAreaVisible = visible;
    update();
}

QImage LongImagePreview::fadedImage() const
{
    if (mPreviewImage.isNull()) {
        return QImage();
    }
    if (mState.atStart && mState.atEnd) {
        return mPreviewImage;
    }
    QImage image = mPreviewImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return mPreviewImage;
    }
    const QSize logical = logicalImageSize(image);
    const int length = vertical() ? logical.height() : logical.width();
    const int f = qMax(1, qRound(0.2 * length));
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QColor dark(0, 0, 0, 160);
    const QColor clear(0, 0, 0, 0);
    auto fade = [&](int from, int to, const QColor& atFrom, const QColor& atTo) {
        const QPointF a = vertical() ? QPointF(0, from) : QPointF(from, 0);
        const QPointF b = vertical() ? QPointF(0, to) : QPointF(to, 0);
        QLinearGradient gradient(a, b);
        gradient.setColorAt(0, atFrom);
        gradient.setColorAt(1, atTo);
        const QRect band = vertical() ? QRect(0, qMin(from, to), logical.width(), qAbs(to - from))
                                      : QRect(qMin(from, to), 0, qAbs(to - from), logical.height());
        painter.fillRect(band, gradient);
    };
    if (!mState.atStart) {
        fade(0, f, dark, clear);
    }
    if (!mState.atEnd) {
        const int start = qMax(0, length - f);
        fade(start, length, clear, dark);
    }
    return image;
}

void LongImagePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int b = qRound(4 * mRatio);
    const int c = b / 2;
    const QImage faded = fadedImage();
    painter.drawImage(mImageRect, faded.isNull() ? mPreviewImage : faded);
    const QColor theme = GlobalSettings::instance().appearance.themeColor;
    const QRect frame = mImageRect.adjusted(-c, -c, c, c);
    painter.setPen(QPen(theme, b, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    if (!mState.atStart) {
        drawEdgeArrow(painter, frame, true, theme);
    }
    if (!mState.atEnd) {
        drawEdgeArrow(painter, frame, false, theme);
    }
    if (!currentAreaHidden && mCurrentAreaVisible) {
        const int refCross = vertical() ? mReferenceSize.width() : mReferenceSize.height();
        const int imageCross = vertical() ? mImageRect.width() : mImageRect.height();
        const double s = refCross < 1 ? 1.0 : double(imageCross) / refCross;
        const int offset = qRound(mState.currentOffset * s);
        const QSize box(qRound(mReferenceSize.width() * s), qRound(mReferenceSize.height() * s));
        const QRect area = vertical() ? QRect(QPoint(mImageRect.x(), mImageRect.top() + offset), box)
                                      : QRect(QPoint(mImageRect.left() + offset, mImageRect.y()), box);
        painter.setPen(QPen(QColor(149, 236, 105, 255), b, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(area.adjusted(-c, -c, c, c));
    }
}

void LongImagePreview::drawEdgeArrow(QPainter& painter, const QRect& frame, bool startEnd,
                                     const QColor& colour) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, qRound(4 * mRatio), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const int crossSize = vertical() ? frame.width() : frame.height();
    const int longSize = vertical() ? frame.height() : frame.width();
    const int l = qMax(qRound(4 * mRatio), qMin(qRound(10 * mRatio), crossSize / 14));
    const int u = qMax(qRound(4 * mRatio), qMin(qRound(10 * mRatio), longSize / 18));
    const int back = startEnd ? u : -u;
    if (vertical()) {
        const QPoint tip(frame.center().x(), startEnd ? frame.top() + u : frame.bottom() - u);
        painter.drawLine(QPoint(tip.x() - l, tip.y() + back), tip);
        painter.drawLine(QPoint(tip.x() + l, tip.y() + back), tip);
    } else {
        const QPoint tip(startEnd ? frame.left() + u : frame.right() - u, frame.center().y());
        painter.drawLine(QPoint(tip.x() + back, tip.y() - l), tip);
        painter.drawLine(QPoint(tip.x() + back, tip.y() + l), tip);
    }
    painter.restore();
}
