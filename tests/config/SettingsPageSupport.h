#pragma once

#include "configuration/ConfDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ZuvConf {
class ConfItem;
class ConfigItemWidget;
} // namespace ZuvConf

// Message boxes of the settings rows answered from a script; each question is written down.
class ScriptedConfDialogs : public ZuvConf::ConfDialogs
{
public:
    struct Question
    {
        QString title;
        QString message;
        QStringList buttons;
    };

    ScriptedConfDialogs();
    ~ScriptedConfDialogs() override;

    int question(QWidget* parent, const QString& title, const QString& message, int messageType,
                 const QStringList& buttons, const QList<int>& roles) override;

    QList<Question> asked;
    // Taken in order; the box's own answer (kNoAnswer) once they run out.
    QList<int> answers;
};

// The item of a registered key, found among its group's items.
ZuvConf::ConfItem* findConfItem(const QString& group, const QString& key);
// The item's row as the settings window makes it; the caller owns it.
ZuvConf::ConfigItemWidget* createRow(ZuvConf::ConfItem* item);
