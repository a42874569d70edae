#include "widget/ArrowHeadDelegate.h"

#include "style/JuxStyleTheme.h"
#include "widget/ArrowHeadPreview.h"

#include <QPainter>

ArrowHeadDelegate::ArrowHeadDelegate(bool reversed, QObject* parent)
    : QAbstractItemDelegate(parent), mReversed(reversed)
{
}

void ArrowHeadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const int kind = index.data(Qt::UserRole).toInt();
    const QRect rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(JuxStyleTheme::instance()->mainColor());
        painter->drawRoundedRect(rect, 6, 6);
        painter->restore();
    }
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor colour =
        option.palette.brush(group, selected ? QPalette::HighlightedText : QPalette::Text).color();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = QRectF(rect).center();
    const QPainterPath path =
        BuildArrowPreviewPath(kind, mReversed, QPointF(c.x() - 10, c.y()), QPointF(c.x() + 10, c.y()), 2.6);
    FillArrowPreview(painter, path, c, 30, colour);
}

QSize ArrowHeadDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(70, 30);
}
