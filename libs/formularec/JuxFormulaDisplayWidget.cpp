#include "JuxFormulaDisplayWidget.h"

#include "formularec/JuxDividerItem.h"
#include "formularec/JuxFormulaRender.h"
#include "formularec/JuxLatexGraphicsItem.h"
#include "platform/kits/Graphics2D_qt.h"
#include "platform/kits/TeXRender.h"
#include "utils/CompactImageMime.h"
#include "widget/DpiAwareCursor.h"

#include <QClipboard>
#include <QDebug>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr double kZoomStep = 1.15;

} // namespace

JuxFormulaDisplayWidget::JuxFormulaDisplayWidget(QWidget* parent)
    : QGraphicsView(parent), mScene(new QGraphicsScene(this)), mLayoutTimer(new QTimer(this))
{
    setScene(mScene);
    setDragMode(QGraphicsView::NoDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorUnderMouse);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    mLayoutTimer->setSingleShot(true);
    mLayoutTimer->setInterval(16);
    connect(mLayoutTimer, &QTimer::timeout, this, &JuxFormulaDisplayWidget::layoutFormulas);
}

JuxFormulaDisplayWidget::~JuxFormulaDisplayWidget()
{
    clearFormulas();
}

QRectF JuxFormulaDisplayWidget::visibleSceneRect() const
{
    return mapToScene(viewport()->rect()).boundingRect();
}

void JuxFormulaDisplayWidget::NewDisplayWidget(const QList<JuxFormulaRender*>& renders)
{
    mFormulaRenders = renders;
    if (!renders.isEmpty() && renders.first()) {
        mPixelRatio = renders.first()->pixelRatio();
    }
    clearFormulas();
    for (JuxFormulaRender* render : renders) {
        if (!render) {
            continue;
        }
        auto* item = new JuxLatexGraphicsItem(render, mPixelRatio, nullptr);
        mFormulaItems.append(item);
        mScene->addItem(item);
    }
    layoutFormulas();
}

void JuxFormulaDisplayWidget::clearFormulas()
{
    mLayoutTimer->stop();
    mScene->clear();
    mFormulaItems.clear();
    mDividerItems.clear();
    mLastViewportSize = QSize();
    mSingleFormulaMode = false;
    mSingleFormulaIndex = -1;
}

void JuxFormulaDisplayWidget::layoutFormulas()
{
    if (mFormulaItems.isEmpty() || mSingleFormulaMode) {
        return;
    }
    mLastViewportSize = viewport()->size();
    const double r = mPixelRatio;
    const double pad = 25 * r;
    const double W = visibleSceneRect().width();
    double y = pad;
    QRectF bounds;
    int used = 0;
    for (int i = 0; i < mFormulaItems.size(); ++i) {
        JuxLatexGraphicsItem* item = mFormulaItems.at(i);
        const QRectF b = item->boundingRect();
        item->setPos(qMax((W - b.width()) * 0.5, pad), y);
        const QRectF placed = b.translated(item->pos());
        bounds = bounds.isNull() ? placed : bounds.united(placed);
        const double d = item->styleFormulaDistance();
        y += b.height() + d;
        if (i + 1 >= mFormulaItems.size()) {
            break;
        }
        const double length = qMin(0.8 * W, qMax(100 * r, b.width()));
        JuxDividerItem* divider = used < mDividerItems.size() ? mDividerItems.at(used) : nullptr;
        if (divider) {
            divider->setLength(length);
        } else {
            divider = new JuxDividerItem(length, y);
            mScene->addItem(divider);
            if (used < mDividerItems.size()) {
                mDividerItems[used] = divider;
            } else {
                mDividerItems.append(divider);
            }
        }
        divider->setPos(qMax((W - length) * 0.5, pad), y);
        divider->setLineWidth(1.0 / mScale);
        divider->setColor(divider->themeColor());
        divider->setVisible(true);
        bounds = bounds.united(divider->boundingRect().translated(divider->pos()));
        ++used;
        y += d;
    }
    while (mDividerItems.size() > used) {
        JuxDividerItem* surplus = mDividerItems.takeLast();
        if (surplus) {
            mScene->removeItem(surplus);
            delete surplus;
        }
    }
    const double m = 10 * r;
    mScene->setSceneRect(bounds.adjusted(-m, -m, m, m));
}

bool JuxFormulaDisplayWidget::isLaidOut() const
{
    return mFormulaItems.isEmpty() || mSingleFormulaMode ||
           (!mLayoutTimer->isActive() && viewport()->size() == mLastViewportSize);
}

void JuxFormulaDisplayWidget::scheduleLayoutFormulas()
{
    if (mFormulaItems.isEmpty() || viewport()->size() == mLastViewportSize) {
        return;
    }
    mLayoutTimer->start();
}

void JuxFormulaDisplayWidget::adjustDividerItems()
{
    if (mSingleFormulaMode) {
        return;
    }
    const QRectF visible = visibleSceneRect();
    for (JuxDividerItem* divider : qAsConst(mDividerItems)) {
        if (!divider) {
            continue;
        }
        divider->setX(visible.left());
        divider->setLength(visible.width());
        divider->setLineWidth(1.0 / mScale);
    }
}

void JuxFormulaDisplayWidget::centerSingleFormula()
{
    if (mSingleFormulaIndex < 0 || mSingleFormulaIndex >= mFormulaItems.size()) {
        return;
    }
    JuxLatexGraphicsItem* item = mFormulaItems.at(mSingleFormulaIndex);
    if (!item) {
        return;
    }
    const QRectF b = item->boundingRect();
    item->setPos(visibleSceneRect().center() - b.center());
}

void JuxFormulaDisplayWidget::showFormulaAtIndex(int index)
{
    mLayoutTimer->stop();
    if (index < 0 || index >= mFormulaItems.size()) {
        qWarning() << "[JuxFormulaDisplayWidget::showFormulaAtIndex] Index out of range:" << index;
        return;
    }
    if (mSingleFormulaMode && mSingleFormulaIndex == index) {
        return;
    }
    mSingleFormulaMode = true;
    mSingleFormulaIndex = index;
    for (int i = 0; i < mFormulaItems.size(); ++i) {
        if (mFormulaItems.at(i) && mFormulaItems.at(i)->isVisible() != (i == index)) {
            mFormulaItems.at(i)->setVisible(i == index);
        }
    }
    for (JuxDividerItem* divider : qAsConst(mDividerItems)) {
        if (divider) {
            divider->setVisible(false);
        }
    }
    centerSingleFormula();
    viewport()->update();
}

void JuxFormulaDisplayWidget::showAllFormulas()
{
    if (!mSingleFormulaMode) {
        return;
    }
    mSingleFormulaMode = false;
    mSingleFormulaIndex = -1;
    for (JuxLatexGraphicsItem* item : qAsConst(mFormulaItems)) {
        if (item) {
            item->setVisible(true);
        }
    }
    for (JuxDividerItem* divider : qAsConst(mDividerItems)) {
        if (divider) {
            divider->setVisible(true);
        }
    }
    mLastViewportSize = QSize();
    if (!mFormulaItems.isEmpty()) {
        mLayoutTimer->start();
    }
}

QPointF JuxFormulaDisplayWidget::viewCentre() const
{
    return visibleSceneRect().center();
}

void JuxFormulaDisplayWidget::recentreAfterRescale(const QPointF& oldCentre, double factor)
{
    if (mSingleFormulaMode) {
        centerSingleFormula();
        return;
    }
    // The resize anchor follows the pointer's last scene position over the items just replaced.
    if (!mFormulaItems.isEmpty() && factor > 0) {
        centerOn(oldCentre * factor);
    }
}

void JuxFormulaDisplayWidget::updateFormulaItem(JuxFormulaRender* render)
{
    if (!render) {
        return;
    }
    for (int i = 0; i < mFormulaItems.size(); ++i) {
        JuxLatexGraphicsItem* item = mFormulaItems.at(i);
        if (!item || item->getmFormulaRender() != render) {
            continue;
        }
        item->update();
        if (!mSingleFormulaMode) {
            mLastViewportSize = QSize();
            scheduleLayoutFormulas();
        } else if (i == mSingleFormulaIndex) {
            centerSingleFormula();
        }
        return;
    }
}

void JuxFormulaDisplayWidget::deleteFormulaItemAtIndex(int index)
{
    if (index < 0 || index >= mFormulaItems.size()) {
        return;
    }
    const bool last = index == mFormulaItems.size() - 1;
    JuxLatexGraphicsItem* item = mFormulaItems.takeAt(index);
    if (item) {
        mScene->removeItem(item);
        delete item;
    }
    if (!last && index < mDividerItems.size()) {
        JuxDividerItem* divider = mDividerItems.takeAt(index);
        if (divider) {
            mScene->removeItem(divider);
            delete divider;
        }
    }
    if (!mSingleFormulaMode) {
        mLastViewportSize = QSize();
        scheduleLayoutFormulas();
    }
}

void JuxFormulaDisplayWidget::removeFormulaItem(JuxLatexGraphicsItem* item)
{
    if (!item) {
        return;
    }
    mScene->removeItem(item);
    mFormulaItems.removeOne(item);
    delete item;
}

void JuxFormulaDisplayWidget::drawFormula(QPainter& painter, JuxLatexGraphicsItem* item) const
{
    tex::TeXRender* tr = item->getmFormulaRender() ? item->getmFormulaRender()->getTeXRender() : nullptr;
    if (!tr) {
        return;
    }
    tr->setForeground(0xff000000);
    tex::Graphics2D_qt g2(&painter);
    tr->draw(g2, 0, 0);
}

QImage JuxFormulaDisplayWidget::allFormulasImage() const
{
    const float s = float(2.5 / mPixelRatio);
    double H = 0;
    double wMax = 0;
    for (int i = 0; i < mFormulaItems.size(); ++i) {
        const QRectF b = mFormulaItems.at(i)->boundingRect();
        H += b.height();
        if (i + 1 < mFormulaItems.size()) {
            H += mFormulaItems.at(i)->styleFormulaDistance();
        }
        wMax = qMax(wMax, b.width());
    }
    QImage image(int(s * wMax) + 40, int(s * H) + 40, QImage::Format_ARGB32);
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(s, s);
    double y = 20 / s;
    for (int i = 0; i < mFormulaItems.size(); ++i) {
        JuxLatexGraphicsItem* item = mFormulaItems.at(i);
        const QRectF b = item->boundingRect();
        painter.save();
        painter.translate(20 / s, y);
        painter.translate((wMax - b.width()) * 0.5, 0);
        const tex::TeXRender* tr = item->getmFormulaRender() ? item->getmFormulaRender()->getTeXRender() : nullptr;
        if (tr) {
            const float p = item->stylePaddingPercent() * float(qMin(tr->getWidth(), tr->getHeight()));
            painter.translate(p, p);
            drawFormula(painter, item);
        }
        painter.restore();
        y += b.height();
        if (i + 1 < mFormulaItems.size()) {
            const double d = item->styleFormulaDistance();
            y += d;
            painter.setPen(QPen(Qt::black, 1 / s));
            const int lineY = int(y - d * 0.5);
            painter.drawLine(QPointF(int(20 / s), lineY), QPointF(int((image.width() - 20) / s), lineY));
        }
    }
    painter.end();
    return image;
}

QImage JuxFormulaDisplayWidget::singleFormulaImage(int index) const
{
    if (index < 0 || index >= mFormulaItems.size()) {
        return QImage();
    }
    JuxLatexGraphicsItem* item = mFormulaItems.at(index);
    const tex::TeXRender* tr = item && item->getmFormulaRender() ? item->getmFormulaRender()->getTeXRender() : nullptr;
    if (!tr) {
        return QImage();
    }
    const float s = float(2.5 / mPixelRatio);
    const QRectF b = item->boundingRect();
    QImage image(int(b.width() * s), int(b.height() * s), QImage::Format_ARGB32);
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(s, s);
    const float o = float(b.width() - tr->getWidth()) * 0.5f;
    painter.translate(o, o);
    drawFormula(painter, item);
    painter.end();
    return image;
}

void JuxFormulaDisplayWidget::copyAllFormulasImageToClipboard()
{
    const QImage image = allFormulasImage();
    if (!image.isNull()) {
        QGuiApplication::clipboard()->setMimeData(new CompactImageMime(image), QClipboard::Clipboard);
    }
}

void JuxFormulaDisplayWidget::copySingleFormulasImageToClipboard(int index)
{
    const QImage image = singleFormulaImage(index);
    if (!image.isNull()) {
        QGuiApplication::clipboard()->setMimeData(new CompactImageMime(image), QClipboard::Clipboard);
    }
}

void JuxFormulaDisplayWidget::wheelEvent(QWheelEvent* event)
{
    const int dy = event->angleDelta().y();
    if (dy == 0) {
        return; // horizontal scrolling neither zooms nor scrolls
    }
    if ((mScale <= 0.5 && dy < 0) || (mScale >= 20.0 && dy > 0)) {
        return;
    }
    if (dy > 0) {
        scale(kZoomStep, kZoomStep);
        mScale *= kZoomStep;
    } else {
        scale(1 / kZoomStep, 1 / kZoomStep);
        mScale /= kZoomStep;
    }
    if (!mSingleFormulaMode) {
        adjustDividerItems();
    }
    event->accept();
}

void JuxFormulaDisplayWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mDragging = true;
        mLastDragPos = event->pos();
        viewport()->setCursor(JuxWidget::CreateDpiAwareCursor(Qt::ClosedHandCursor,
                                                               JuxWidget::ResolveCursorPixelRatio(this, mPixelRatio)));
        event->accept();
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void JuxFormulaDisplayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (mDragging) {
        const QPoint delta = event->pos() - mLastDragPos;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
        mLastDragPos = event->pos();
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
}

void JuxFormulaDisplayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mDragging = false;
        viewport()->setCursor(Qt::ArrowCursor);
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void JuxFormulaDisplayWidget::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (mSingleFormulaMode) {
        centerSingleFormula();
    } else if (!mFormulaItems.isEmpty()) {
        scheduleLayoutFormulas();
    }
}

void JuxFormulaDisplayWidget::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    adjustDividerItems();
}
