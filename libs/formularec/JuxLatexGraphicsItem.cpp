#include "JuxLatexGraphicsItem.h"

#include "formularec/FormulaPopupMenu.h"
#include "formularec/JuxFormulaRender.h"
#include "platform/kits/Graphics2D_qt.h"
#include "platform/kits/TeXRender.h"
#include "style/JuxStyleTheme.h"
#include "utils/CompactImageMime.h"

#include <QAction>
#include <QClipboard>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>

JuxLatexGraphicsItem::JuxLatexGraphicsItem(JuxFormulaRender* render, double pixelRatio, QGraphicsItem* parent)
    : QGraphicsItem(parent),
      mStyleFormulaDistance(10.0 * pixelRatio),
      mStyleCornerRadius(5.0 * pixelRatio),
      mStylePaddingPercent(float(0.15 * pixelRatio)),
      mPixelRatio(pixelRatio),
      mFormulaRender(render)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    mStyleBackgroundColor = theme->getColor(QStringLiteral("ColorBg2"));
    mStyleForegroundColor = theme->getColor(QStringLiteral("ColorFg0"));
    mStyleHoverColor = theme->getColor(QStringLiteral("ColorMainHover"));
    mStyleHoverColor.setAlphaF(0.5);
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsSelectable);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    if (render) {
        mAboutToChangeConnection = QObject::connect(render, &JuxFormulaRender::sigLatexFormulaAboutToChange, render,
                                                    [this] { prepareRenderCacheChange(); }, Qt::DirectConnection);
        mChangedConnection = QObject::connect(render, &JuxFormulaRender::sigLatexFormulaChanged, render,
                                              [this] { invalidateRenderCache(); }, Qt::DirectConnection);
    }
}

JuxLatexGraphicsItem::~JuxLatexGraphicsItem()
{
    QObject::disconnect(mAboutToChangeConnection);
    QObject::disconnect(mChangedConnection);
}

float JuxLatexGraphicsItem::padding() const
{
    const tex::TeXRender* tr = mFormulaRender ? mFormulaRender->getTeXRender() : nullptr;
    if (!tr || tr->getWidth() < 1 || tr->getHeight() < 1) {
        return 0.0f;
    }
    return float(qMin(tr->getWidth(), tr->getHeight())) * mStylePaddingPercent;
}

QRectF JuxLatexGraphicsItem::boundingRect() const
{
    const tex::TeXRender* tr = mFormulaRender ? mFormulaRender->getTeXRender() : nullptr;
    if (!tr || tr->getWidth() < 1 || tr->getHeight() < 1) {
        return QRectF(0, 0, 100, 30);
    }
    const float p = padding();
    return QRectF(0, 0, tr->getWidth() + 2 * p, tr->getHeight() + 2 * p);
}

QPainterPath JuxLatexGraphicsItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void JuxLatexGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = boundingRect();
    tex::TeXRender* tr = mFormulaRender ? mFormulaRender->getTeXRender() : nullptr;
    if (tr && tr->getWidth() >= 1 && tr->getHeight() >= 1) {
        try {
            painter->setRenderHint(QPainter::Antialiasing);
            if (isHighlighted()) {
                painter->fillRect(r, mStyleBackgroundColor);
            }
            const float p = padding();
            painter->save();
            painter->translate(p, p);
            tr->setForeground(mStyleForegroundColor.rgba());
            tex::Graphics2D_qt g2(painter);
            tr->draw(g2, 0, 0);
            painter->restore();
        } catch (const std::exception&) {
        }
    }
    if (isHighlighted()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(mStyleHoverColor, 10 * mPixelRatio));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(r, mStyleCornerRadius, mStyleCornerRadius, Qt::AbsoluteSize);
        painter->restore();
    }
}

void JuxLatexGraphicsItem::copyImage()
{
    copyImageToClipboard();
}

void JuxLatexGraphicsItem::copyImageToClipboard()
{
    tex::TeXRender* tr = mFormulaRender ? mFormulaRender->getTeXRender() : nullptr;
    if (!tr) {
        return; // nothing to copy: the clipboard keeps what it holds
    }
    const QRectF b = boundingRect();
    QImage image(int(b.width() * 2.5), int(b.height() * 2.5), QImage::Format_ARGB32);
    if (image.isNull()) {
        return;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(2.5, 2.5);
    painter.save();
    const float o = float(b.width() - tr->getWidth()) * 0.5f;
    painter.translate(o, o);
    tr->setForeground(0xff000000);
    tex::Graphics2D_qt g2(&painter);
    tr->draw(g2, 0, 0);
    painter.restore();
    painter.end();
    QGuiApplication::clipboard()->setMimeData(new CompactImageMime(image), QClipboard::Clipboard);
}

void JuxLatexGraphicsItem::copyLatexToClipboard()
{
    if (mFormulaRender) {
        QGuiApplication::clipboard()->setText(mFormulaRender->latexFormula(), QClipboard::Clipboard);
    }
}

void JuxLatexGraphicsItem::prepareRenderCacheChange()
{
    prepareGeometryChange();
    setCacheMode(QGraphicsItem::NoCache);
}

void JuxLatexGraphicsItem::invalidateRenderCache()
{
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    update();
}

void JuxLatexGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    mHovered = true;
    update();
}

void JuxLatexGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    mHovered = false;
    update();
}

// Presses, drags and releases belong to the view (panning); the item never moves.
void JuxLatexGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

void JuxLatexGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

void JuxLatexGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

void JuxLatexGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    showMenu(event->screenPos());
}

void JuxLatexGraphicsItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    showMenu(event->screenPos());
}

void JuxLatexGraphicsItem::showMenu(const QPoint& screenPos)
{
    mMenuActive = true;
    update();
    QMenu menu;
    styleFormulaPopupMenu(&menu, mPixelRatio);
    QAction* text = menu.addAction(QObject::tr("Copy LaTeX text"));
    QAction* image = menu.addAction(QObject::tr("Copy LaTeX image"));
    QObject::connect(text, &QAction::triggered, [this] { copyLatexToClipboard(); });
    QObject::connect(image, &QAction::triggered, [this] { copyImageToClipboard(); });
    menu.exec(screenPos);
    mMenuActive = false;
    update();
}
