#include "editor/QLineShapeComboBox.h"

#include "widget/ComboEntriesWidth.h"
#include "widget/WidgetTextFit.h"

#include "editor/EditLinePath.h"
#include "widget/ComboBoxWheelSwitcher.h"

#include <QPainter>

QLineShapeComboBox::QLineShapeComboBox(QWidget* parent) : JuxComboBox(parent, 1, false)
{
    setItemDelegate(new QLineShapeDelegate(this));
    // It draws the chosen shape, not its name.
    setProperty(WidgetTextFit::kPaintsPicture, true);
    const struct
    {
        const char* text;
        int value;
    } entries[] = {
        {QT_TR_NOOP("Straight Arrow"), 1},
        {QT_TR_NOOP("Straight Bilateral Arrow"), 2},
        {QT_TR_NOOP("Line Arrow"), 9},
        {QT_TR_NOOP("Line Bilateral Arrow"), 10},
        {QT_TR_NOOP("Arrow Outline"), 3},
        {QT_TR_NOOP("Arrow Fill"), 4},
        {QT_TR_NOOP("Dimension Line"), 5},
        {QT_TR_NOOP("Solid Arrow"), 6},
        {QT_TR_NOOP("Solid Bilateral Arrow"), 7},
        {QT_TR_NOOP("Dimension Arrow"), 8},
    };
    for (const auto& entry : entries) {
        addItem(tr(entry.text), entry.value);
        setItemData(count() - 1, true, ComboEntriesWidth::kEntryPaintsPictureRole);
    }
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        mLineShape = index < 0 ? 0 : itemData(index, Qt::UserRole).toInt();
        emit sigLineShapeChanged(mLineShape);
    });
    ComboBoxWheelSwitcher::Install(this, 40);
}

void QLineShapeComboBox::setLineShape(int lineShape)
{
    mLineShape = lineShape;
    setCurrentIndex(findData(lineShape, Qt::UserRole));
}

void QLineShapeComboBox::drawLineShape(QPainter* painter, QPointF start, QPointF end, int shape, QPen pen)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath path = GenerateLineShapePath(start, end, shape, pen);
    if (shape == 3) {
        pen.setWidthF(pen.widthF() * 0.382);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
    } else {
        painter->fillPath(path, pen.color());
    }
}

void QLineShapeDelegate::drawEntry(QPainter* painter, const QStyleOptionViewItem& option, int value,
                                   QPen pen) const
{
    const int y = option.rect.top() + option.rect.height() / 2;
    QLineShapeComboBox::drawLineShape(painter, QPointF(10, y), QPointF(option.rect.right() - 10, y), value,
                                      pen);
}

void QLineShapeComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = MarkComboPreview::paintFrame(this, &painter);
    const QPen pen = MarkComboPreview::previewPen(palette().color(QPalette::Text), Qt::SolidLine);
    drawLineShape(&painter, QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()), mLineShape,
                  pen);
}
