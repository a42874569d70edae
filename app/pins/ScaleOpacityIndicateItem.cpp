#include "pins/ScaleOpacityIndicateItem.h"

#include "pins/PinNoteWindow.h"
#include "style/FontUtils.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

ScaleOpacityIndicateItem::ScaleOpacityIndicateItem(QGraphicsItem* parent) : QGraphicsObject(parent)
{
    mFont.setFamily(GetDefaultFontFamily());
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    setZValue(262144);
    mHideTimer.setSingleShot(true);
    connect(&mHideTimer, &QTimer::timeout, this, &ScaleOpacityIndicateItem::onFrameRefresh);
    hide();
}

QString ScaleOpacityIndicateItem::percentText(double value)
{
    const int n = qRound(qBound(0.0, value, 99.99) * 100);
    return n < 9999 ? QString::number(n) : QStringLiteral(">9999");
}

void ScaleOpacityIndicateItem::setPixelRatio(double ratio)
{
    ratio = qBound(0.5, ratio, 4.0);
    if (std::abs(ratio - mPixelRatio) <= 0.01) {
        return;
    }
    mPixelRatio = ratio;
    onFrameRefresh();
}

void ScaleOpacityIndicateItem::showScale(double scale)
{
    showText(tr("Scale: %1%").arg(percentText(scale)), 1000);
}

void ScaleOpacityIndicateItem::showOpacity(double opacity)
{
    showText(tr("Opacity: %1%").arg(percentText(opacity)), 1000);
}

void ScaleOpacityIndicateItem::showScaleAndOpacity(double opacity, double scale)
{
    showText(tr("Scale: %1%").arg(percentText(scale)) + QLatin1Char('\n') +
                 tr("Opacity: %1%").arg(percentText(opacity)),
             1000);
}

void ScaleOpacityIndicateItem::showText(const QString& text, int ms)
{
    mMessage = text;
    measure();
    watchView();
    placeNote();
    mHideTimer.start(ms);
}

void ScaleOpacityIndicateItem::onFrameRefresh()
{
    mHideTimer.stop();
    hide();
    if (mWindow) {
        mWindow->hide();
    }
    mShownText.clear();
    mMessage.clear();
}

PinNoteWindow* ScaleOpacityIndicateItem::noteWindow() const
{
    return mWindow;
}

QGraphicsView* ScaleOpacityIndicateItem::view() const
{
    return scene() && !scene()->views().isEmpty() ? scene()->views().first() : nullptr;
}

void ScaleOpacityIndicateItem::watchView()
{
    QGraphicsView* shownIn = view();
    if (!shownIn || shownIn->viewport() == mWatchedViewport.data()) {
        return;
    }
    mWatchedViewport = shownIn->viewport();
    mWatchedWindow = shownIn->window();
    // A pin that shrinks under the note (to a thumbnail) or grows again, moves or hides.
    mWatchedViewport->installEventFilter(this);
    mWatchedWindow->installEventFilter(this);
}

void ScaleOpacityIndicateItem::placeNote()
{
    QGraphicsView* shownIn = view();
    const QSize room = shownIn ? shownIn->viewport()->size() : QSize();
    if (!shownIn || (mRect.width() <= room.width() && mRect.height() <= room.height())) {
        if (mWindow) {
            mWindow->hide();
        }
        show();
        return;
    }
    hide();
    if (!mWindow) {
        mWindow = new PinNoteWindow(shownIn->window());
    }
    mWindow->setNote(mShownText, mFont, mPixelRatio, mRect.toAlignedRect().size());
    placeWindow();
    mWindow->show();
    mWindow->raise();
}

void ScaleOpacityIndicateItem::placeWindow()
{
    QGraphicsView* shownIn = view();
    if (!mWindow || !shownIn) {
        return;
    }
    QRect at(shownIn->viewport()->mapToGlobal(QPoint(0, 0)), mWindow->size());
    if (QScreen* screen = shownIn->window()->screen()) {
        const QRect area = screen->availableGeometry();
        at.moveLeft(std::max(area.left(), std::min(at.left(), area.right() + 1 - at.width())));
        at.moveTop(std::max(area.top(), std::min(at.top(), area.bottom() + 1 - at.height())));
    }
    mWindow->move(at.topLeft());
}

bool ScaleOpacityIndicateItem::eventFilter(QObject* watched, QEvent* event)
{
    // Compared as plain objects: the filter also hears the view's last events from its base
    // destructors, when it is no longer a view.
    if (!mShownText.isEmpty() && watched) {
        const QEvent::Type type = event->type();
        if (watched == mWatchedViewport.data() && type == QEvent::Resize) {
            placeNote();
        } else if (watched == mWatchedWindow.data() && mWindow && mWindow->isVisible()) {
            if (type == QEvent::Move) {
                placeWindow();
            } else if (type == QEvent::Hide) {
                mWindow->hide();
            }
        }
    }
    return QGraphicsObject::eventFilter(watched, event);
}

void ScaleOpacityIndicateItem::measure()
{
    prepareGeometryChange();
    mFont.setPixelSize(qRound(13 * mPixelRatio));
    mShownText = mMessage;
    const QFontMetricsF metrics(mFont);
    const QStringList lines = mMessage.isEmpty() ? QStringList() : mMessage.split(QLatin1Char('\n'));
    double widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const int m = qRound(4 * mPixelRatio);
    mRect = QRectF(0, 0, 4 * m + widest, lines.size() * metrics.height() + 2 * m);
}

void ScaleOpacityIndicateItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                     QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (mShownText.isEmpty()) {
        return;
    }
    if (scene() && !scene()->views().isEmpty()) {
        const QPointF corner = scene()->views().first()->mapToScene(0, 0);
        if (corner != pos()) {
            setPos(corner);
        }
    }
    paintNote(painter, mRect, mFont, mPixelRatio, mShownText);
}

void ScaleOpacityIndicateItem::paintNote(QPainter* painter, const QRectF& rect, const QFont& font,
                                         double ratio, const QString& text)
{
    painter->setPen(QPen(Qt::white, std::max(ratio, 1.0), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QColor(0, 0, 0, 180));
    painter->drawRect(rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(font);
    painter->drawText(rect, Qt::AlignCenter, text);
}
