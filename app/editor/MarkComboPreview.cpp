#include "editor/MarkComboPreview.h"

#include "style/JuxStyleTheme.h"

#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace MarkComboPreview {

QPen previewPen(const QColor& colour, Qt::PenStyle style)
{
    return QPen(QBrush(colour), 2, style, Qt::SquareCap, Qt::BevelJoin);
}

QRect paintFrame(QComboBox* box, QPainter* painter)
{
    painter->setPen(box->palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = true;
    option.currentText.clear();
    option.currentIcon = QIcon();
    box->style()->drawComplexControl(QStyle::CC_ComboBox, &option, painter, box);
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
}

} // namespace MarkComboPreview

void MarkComboPreviewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const int value = index.data(Qt::UserRole).toInt();
    const bool selected = option.state & QStyle::State_Selected;
    QColor colour = option.palette.color(QPalette::Text);
    painter->save();
    if (selected) {
        painter->setRenderHint(QPainter::Antialiasing);
        QPainterPath background;
        background.addRoundedRect(QRectF(option.rect), 6, 6);
        painter->fillPath(background, JuxStyleTheme::instance()->mainColor());
        colour = option.palette.color(QPalette::HighlightedText);
    }
    drawEntry(painter, option, value, MarkComboPreview::previewPen(colour, Qt::SolidLine));
    painter->restore();
}

QSize MarkComboPreviewDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(100, 30);
}
