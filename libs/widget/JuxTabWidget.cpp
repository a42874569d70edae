#include "widget/JuxTabWidget.h"

#include <QFontMetrics>

JuxBoldRoomTabBar::JuxBoldRoomTabBar(QWidget* parent) : QTabBar(parent) {}

int JuxBoldRoomTabBar::boldExtra(int index) const
{
    const QString text = tabText(index);
    if (text.isEmpty()) {
        return 0;
    }
    QFont bold = font();
    bold.setBold(true);
    const int plain = fontMetrics().size(Qt::TextShowMnemonic, text).width();
    return qMax(0, QFontMetrics(bold).size(Qt::TextShowMnemonic, text).width() - plain);
}

QSize JuxBoldRoomTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    const bool vertical = shape() == RoundedWest || shape() == RoundedEast || shape() == TriangularWest ||
                          shape() == TriangularEast;
    (vertical ? size.rheight() : size.rwidth()) += boldExtra(index);
    return size;
}

JuxTabWidget::JuxTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new JuxBoldRoomTabBar(this));
}
