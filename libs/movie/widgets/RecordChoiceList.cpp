#include "movie/widgets/RecordChoiceList.h"

#include <QListWidget>

QListWidget* createRecordChoiceList(QWidget* parent, const QString& objectName,
                                    const QList<QPair<QString, int>>& choices, int current)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const auto& choice : choices) {
        auto* item = new QListWidgetItem(choice.first, list);
        item->setData(Qt::UserRole, choice.second);
        item->setTextAlignment(Qt::AlignCenter);
        if (choice.second == current) {
            list->setCurrentItem(item);
        }
    }
    return list;
}

void fitRecordChoiceList(QListWidget* list, double ratio)
{
    int rows = 0;
    for (int row = 0; row < list->count(); ++row) {
        rows += list->sizeHintForRow(row);
    }
    // The frame counts too, or the last row and the widest text are cut off.
    const int frame = 2 * list->frameWidth();
    list->setFixedSize(int(6 * ratio + list->sizeHintForColumn(0)) + frame, int(6 * ratio) + rows + frame);
}
