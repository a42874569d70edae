#include "pins/groups/PinGroupList.h"

#include "pins/PinGroup.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "pins/groups/ItemDelegate.h"
#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "utils/ColorHelpers.h"

#include <QListWidget>

void PinGroupList::refreshGroupList(QListWidget* list, double ratio, bool markCurrent)
{
    if (!list) {
        return;
    }
    PinWindowRoute::updateGroupCounts();
    if (list->count() == 0) {
        list->setItemDelegate(new ItemDelegate(list));
    }
    const int s = int(ratio * 32);
    const int m = int(ratio * 3);
    const QMargins margins(m, m, m, m);
    PinGroupManage* groups = PinWindowRoute::groupManage();
    const QString blanks(9, QLatin1Char(' '));
    int i = 0;
    for (PinGroup* group : groups->groups()) {
        while (i < list->count() && list->item(i)->data(Qt::UserRole).toString() != group->id()) {
            delete list->takeItem(i);
        }
        QListWidgetItem* item = list->item(i);
        if (item) {
            item->setText(group->name() + blanks);
        } else {
            item = new QListWidgetItem(group->name() + blanks);
            item->setData(Qt::UserRole, group->id());
            item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
            list->insertItem(i, item);
        }
        const bool current = markCurrent && group == groups->currentGroup();
        const QColor color = group->color();
        QIcon icon;
        if (current && color.isValid()) {
            icon.addPixmap(ColorDotPixmapSelected(color, s, margins), QIcon::Normal, QIcon::Off);
            icon.addPixmap(ColorDotPixmapSelected(color, s, margins), QIcon::Selected, QIcon::Off);
        } else if (current) {
            const QColor fg = JuxStyleTheme::instance()->getColor(QStringLiteral("ColorFgIcon"));
            icon.addPixmap(VelmoIcon::Pixmap(QChar(0xE65E), fg.isValid() ? fg : QColor(Qt::gray), s),
                           QIcon::Normal, QIcon::Off);
            icon.addPixmap(VelmoIcon::Pixmap(QChar(0xE65E), Qt::white, s), QIcon::Selected, QIcon::Off);
        } else {
            const QPixmap dot = ColorDotPixmap(color.isValid() ? color : QColor(0, 0, 0, 0), s, margins);
            icon.addPixmap(dot, QIcon::Normal, QIcon::Off);
            icon.addPixmap(dot, QIcon::Selected, QIcon::Off);
        }
        item->setIcon(icon);
        ++i;
    }
    for (int row = list->count() - 1; row >= i; --row) {
        delete list->takeItem(row);
    }
    if (!list->currentItem()) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toString() == groups->currentGroupId()) {
                list->setCurrentRow(row);
                break;
            }
        }
    }
}
