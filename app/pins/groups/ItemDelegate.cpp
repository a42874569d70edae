#include "pins/groups/ItemDelegate.h"

#include "pins/PinGroup.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "style/JuxStyleTheme.h"

#include <QFontMetrics>
#include <QPainter>

QString ItemDelegate::countText(int onScreen, int total)
{
    return QStringLiteral("%1/%2   ")
        .arg(QString::number(onScreen).rightJustified(2, QLatin1Char(' ')),
             QString::number(total).leftJustified(2, QLatin1Char(' ')));
}

void ItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    PinGroupManage* groups = PinWindowRoute::groupManage();
    QStyleOptionViewItem copy(option);
    if (index.data(Qt::UserRole).toString() == groups->currentGroupId()) {
        copy.font.setWeight(75);
    }
    QStyledItemDelegate::paint(painter, copy, index);
    const int row = index.row();
    if (row < 0 || row >= int(groups->groups().size())) {
        return;
    }
    const PinGroup* group = groups->groups()[size_t(row)];
    QFont font = copy.font;
    font.setWeight(50);
    painter->save();
    painter->setFont(font);
    const QString text = countText(group->onScreenCount, group->totalCount);
    QRect box = QFontMetrics(font).boundingRect(text);
    box.moveCenter(option.rect.center());
    box.moveRight(option.rect.right());
    painter->setPen((option.state & QStyle::State_Selected)
                        ? QColor(Qt::white)
                        : JuxStyleTheme::instance()->getColor(QStringLiteral("ColorFg0")));
    painter->drawText(box, Qt::AlignLeft | Qt::AlignBottom, text);
    painter->restore();
}
