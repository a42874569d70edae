#include "style/JuxProxyStyle.h"

#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace {

const QColor kDisabledRing(188, 193, 204);

QPen squarePen(const QColor& color, double width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QPainterPath tick(const QRectF& box)
{
    const QPointF p0(box.x() + 0.2 * box.width(), box.y() + 0.5 * box.height());
    QPainterPath path(p0);
    path.lineTo(p0 + QPointF(0.25 * box.width(), 0.25 * box.height()));
    path.lineTo(p0 + QPointF(0.6 * box.width(), -0.35 * box.height()));
    return path;
}

} // namespace

void JuxProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    switch (element) {
    case PE_IndicatorCheckBox:
        drawCheckBox(option, painter);
        return;
    case PE_IndicatorMenuCheckMark:
        drawMenuCheckMark(option, painter);
        return;
    case PE_IndicatorRadioButton:
        drawRadioButton(option, painter);
        return;
    case PE_IndicatorItemViewItemDrop:
        drawItemDrop(option, painter, widget);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void JuxProxyStyle::drawCheckBox(const QStyleOption* option, QPainter* painter) const
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const QRect& r = option->rect;
    const int w = r.width();
    const int h = r.height();
    const double u = w * 0.0625;
    const bool enabled = option->state & State_Enabled;
    const bool checked = option->state & State_On;
    const bool hovered = option->state & State_MouseOver;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect box = r.adjusted(int(w * 0.05), int(h * 0.1), int(-w * 0.05), 0);
    if (checked) {
        painter->setPen(squarePen(Qt::transparent, 0));
    } else if (hovered) {
        painter->setPen(squarePen(enabled ? theme->mainColor() : theme->disableColorBorder(), u));
    } else {
        painter->setPen(squarePen(enabled ? theme->colorBg3Border() : theme->disableColorBorder(), u));
    }
    if (checked) {
        painter->setBrush(enabled ? theme->mainColor() : theme->disableColorBackground());
    } else {
        painter->setBrush(enabled ? QColor(Qt::white) : theme->disableColorBackground());
    }
    painter->drawRoundedRect(box, 3 * u, 3 * u, Qt::AbsoluteSize);
    if (checked) {
        const int shrink = int(2 * u);
        const QRect inner = box.adjusted(shrink, shrink, -shrink, -shrink);
        painter->setPen(QPen(QBrush(Qt::white), 1.5 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(tick(inner));
    }
    painter->restore();
}

void JuxProxyStyle::drawMenuCheckMark(const QStyleOption* option, QPainter* painter) const
{
    const QRect& r = option->rect;
    const int w = r.width();
    const int h = r.height();
    QRect mark = r.adjusted(0, int(h * 0.2), int(-w * 0.15), int(-h * 0.1));
    mark.setLeft(int(mark.left() + w * 0.15));
    const QPalette::ColorRole role = (option->state & State_On) ? QPalette::HighlightedText : QPalette::Text;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(
        QPen(QBrush(option->palette.color(role)), w * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(tick(mark));
    painter->restore();
}

void JuxProxyStyle::drawRadioButton(const QStyleOption* option, QPainter* painter) const
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const QRect& r = option->rect;
    const int w = r.width();
    const int h = r.height();
    const double u = w * 0.0625;
    const bool enabled = option->state & State_Enabled;
    const bool checked = option->state & State_On;
    const bool hovered = option->state & State_MouseOver;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect circle = r.adjusted(int(w * 0.15), int(h * 0.15), int(-w * 0.15), int(-h * 0.15));
    painter->setBrush(enabled ? QColor(Qt::white) : theme->disableColor());
    const QColor ring = enabled ? theme->mainColor() : kDisabledRing;
    if (checked) {
        painter->setPen(squarePen(ring, 4 * u));
    } else if (hovered) {
        painter->setPen(squarePen(ring, u));
    } else {
        painter->setPen(squarePen(kDisabledRing, u));
    }
    painter->drawEllipse(circle);
    painter->restore();
}

void JuxProxyStyle::drawItemDrop(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(
        squarePen(JuxStyleTheme::instance()->getColor(QStringLiteral("ColorFg0")), getPixelRatio(widget)));
    const QRect& r = option->rect;
    if (r.height() == 0) {
        painter->drawLine(r.topLeft(), r.topRight());
    } else {
        painter->drawRect(r);
    }
    painter->restore();
}
