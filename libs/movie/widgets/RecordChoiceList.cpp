#include "movie/widgets/RecordChoiceList.h"

#include <QListWidget>

QListWidget* createRecordChoiceList(QWidget* parent, const QString& objectName,
                                    const QList<QPair<QString, int>>& choices, int current)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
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

int recordChoiceRowsHeight(const QListWidget* list)
{
    int height = 0;
    for (int row = 0; row < list->count(); ++row) {
        height += list->sizeHintForRow(row);
    }
    return height;
}
