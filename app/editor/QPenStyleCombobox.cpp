#include "editor/QPenStyleCombobox.h"

#include "widget/ComboEntriesWidth.h"
#include "widget/WidgetTextFit.h"

#include <QPainter>

void QPenStyleDelegate::drawEntry(QPainter* painter, const QStyleOptionViewItem& option, int value,
                                  QPen pen) const
{
    if (value == QPenStyleCombobox::kFilling) {
        painter->setPen(pen.color());
        painter->drawText(option.rect.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QPenStyleCombobox::tr("Filling"));
        return;
    }
    const int y = option.rect.top() + option.rect.height() / 2;
    pen.setStyle(Qt::PenStyle(value));
    painter->setPen(pen);
    painter->drawLine(QPoint(10, y), QPoint(option.rect.right() - 10, y));
}

QPenStyleCombobox::QPenStyleCombobox(QWidget* parent, bool withFilling) : JuxComboBox(parent, 1, false)
{
    setItemDelegate(new QPenStyleDelegate(this));
    // It draws the chosen line, not its name; the filling entry shows its name.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        setProperty(WidgetTextFit::kPaintsPicture, currentData(Qt::UserRole).toInt() != kFilling);
    });
    addItem(tr("Solid Line"), int(Qt::SolidLine));
    addItem(tr("Dash Line"), int(Qt::DashLine));
    addItem(tr("Dot Line"), int(Qt::DotLine));
    addItem(tr("Dash Dot"), int(Qt::DashDotLine));
    addItem(tr("Dash Dot Dot"), int(Qt::DashDotDotLine));
    for (int i = 0; i < count(); ++i) {
        setItemData(i, true, ComboEntriesWidth::kEntryPaintsPictureRole);
    }
    if (withFilling) {
        addItem(tr("Filling"), kFilling);
    }
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        emit sigPenStyleChanged(index < 0 ? 0 : itemData(index, Qt::UserRole).toInt());
    });
}

void QPenStyleCombobox::setPenStyle(int style)
{
    setCurrentIndex(findData(style, Qt::UserRole));
}

int QPenStyleCombobox::penStyle() const
{
    return currentIndex() < 0 ? 0 : currentData(Qt::UserRole).toInt();
}

void QPenStyleCombobox::paintEvent(QPaintEvent* event)
{
    if (currentData(Qt::UserRole).toInt() == kFilling) {
        JuxComboBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect r = MarkComboPreview::paintFrame(this, &painter);
    if (currentIndex() < 0) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(MarkComboPreview::previewPen(palette().color(QPalette::Text), Qt::PenStyle(penStyle())));
    painter.drawLine(QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y()));
}
