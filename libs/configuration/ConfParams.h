#pragma once

#include "configuration/ConfItem.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace ZuvConf {

// What the parameter builders of ZuvConfManage make an item from.
struct ConfParams
{
    QString fullName; // empty: derived from the names
    QString majorName;
    QString secondName;
    QString thirdName;
    bool bindToStorage = false; // register the variable in ConfStorage under the item's key
    const char* desc = nullptr;
    DescTextFunc descTextFunc;
    WidgetCreateFunc widgetCreateFunc; // used when the builder gets no factory
    QMap<QString, QVariant> properties;
};

} // namespace ZuvConf
