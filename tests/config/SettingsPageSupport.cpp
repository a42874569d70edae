#include "SettingsPageSupport.h"

#include "configuration/ConfItem.h"
#include "configuration/ZuvConfManage.h"

ScriptedConfDialogs::ScriptedConfDialogs()
{
    ZuvConf::ConfDialogs::install(this);
}

ScriptedConfDialogs::~ScriptedConfDialogs()
{
    ZuvConf::ConfDialogs::install(nullptr);
}

int ScriptedConfDialogs::question(QWidget*, const QString& title, const QString& message, int,
                                  const QStringList& buttons, const QList<int>&)
{
    asked.append({title, message, buttons});
    return answers.isEmpty() ? kNoAnswer : answers.takeFirst();
}

ZuvConf::ConfItem* findConfItem(const QString& group, const QString& key)
{
    for (ZuvConf::ConfItem* item : ZuvConf::ZuvConfManage::instance()->getConfItemList(group)) {
        if (item->getFullName() == key) {
            return item;
        }
    }
    return nullptr;
}

ZuvConf::ConfigItemWidget* createRow(ZuvConf::ConfItem* item)
{
    return item && item->widgetCreateFunc() ? item->widgetCreateFunc()(item, nullptr) : nullptr;
}
