#include "widget/JuxStyledComboBox.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QListView>

JuxStyledComboBox::JuxStyledComboBox(QWidget* parent) : JuxComboBox(parent, 1, false) {}

void JuxStyledComboBox::showPopup()
{
    JuxComboBox::showPopup();
    auto* list = qobject_cast<QListView*>(view());
    if (!list) {
        return;
    }
    QWidget* top = this;
    while (top->parentWidget()) {
        top = top->parentWidget();
    }
    list->setStyleSheet(top->styleSheet());
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    int height = 0;
    int widest = 0;
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < count(); ++row) {
        height += list->sizeHintForRow(row);
        widest = qMax(widest, metrics.horizontalAdvance(itemText(row)));
    }
    height += 4 * count() + 8;
    list->setFixedHeight(height);
    list->setMinimumHeight(height);
    list->setMaximumHeight(height);
    const int width = qMax(this->width(), widest + 32);
    list->setMinimumWidth(width);
    list->setMaximumWidth(width);
    list->scrollToTop();
    if (QWidget* popup = list->parentWidget()) {
        popup->setFixedSize(width, height);
    }
}
