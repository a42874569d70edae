#pragma once

#include <QObject>

// Tells every tool bar that the stored tool order ("Mark.EditItemOrder") was rearranged.
class EditItemOrderNotifier : public QObject
{
    Q_OBJECT
public:
    static EditItemOrderNotifier* instance();

signals:
    void sigOrderChanged();
};
