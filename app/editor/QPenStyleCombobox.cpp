#include "editor/QPenStyleCombobox.h"

#include "editor/QPenStyleDelegate.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

QPenStyleCombobox::QPenStyleCombobox(QWidget* parent, bool withFilling) : JuxComboBox(parent, 1, false)
{
    setItemDelegate(new QPenStyleDelegate(this));
    addItem(tr("Solid Line"), int(Qt::SolidLine));
    addItem(tr("Dash Line"), int(Qt::DashLine));
    addItem(tr("Dot Line"), int(Qt::DotLine));
    addItem(tr("Dash Dot"), int(Qt::DashDotLine));
    addItem(tr("Dash Dot Dot"), int(Qt::DashDotDotLine));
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
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    if (currentIndex() < 0) {
        return;
    }
    const QRect r = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QBrush(palette().color(QPalette::Text)), 2, Qt::PenStyle(penStyle()), Qt::SquareCap,
                        Qt::BevelJoin));
    const int y = r.center().y();
    painter.drawLine(QPoint(r.left(), y), QPoint(r.right(), y));
}
