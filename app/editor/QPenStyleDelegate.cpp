#include "editor/QPenStyleDelegate.h"

#include "editor/QPenStyleCombobox.h"
#include "style/JuxStyleTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

QPenStyleDelegate::QPenStyleDelegate(QObject* parent) : QAbstractItemDelegate(parent) {}

void QPenStyleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int value = index.data(Qt::UserRole).toInt();
    const bool selected = option.state & QStyle::State_Selected;
    QColor colour = option.palette.color(QPalette::Text);
    if (selected) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(option.rect), 6, 6);
        painter->fillPath(path, JuxStyleTheme::instance()->mainColor());
        colour = option.palette.color(QPalette::HighlightedText);
    }
    const int y = option.rect.top() + option.rect.height() / 2;
    if (value == QPenStyleCombobox::kFilling) {
        painter->setPen(colour);
        painter->drawText(option.rect.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QPenStyleCombobox::tr("Filling"));
    } else {
        painter->setPen(QPen(QBrush(colour), 2, Qt::PenStyle(value), Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(QPoint(10, y), QPoint(option.rect.right() - 10, y));
    }
    if (selected) {
        painter->restore();
    }
}

QSize QPenStyleDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(100, 30);
}
