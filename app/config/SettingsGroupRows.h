#pragma once

#include "configuration/ConfParams.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfWidgetCombobox.h"
#include "configuration/ZuvConfManage.h"

#include <QList>
#include <QString>
#include <QVariant>

// What the settings groups' files share to bind a setting to its key in the store and to its row
// on a settings page.
namespace SettingsGroupRows {

template <class T> void reg(const QString& key, T* variable, int flags = 0)
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key, variable);
    if (flags) {
        store->setFlag(key, flags, true);
    }
}

inline constexpr int kLocal = ConfStorage::FlagSystemLocal;
inline constexpr int kIndependent = ConfStorage::FlagSystemIndependent;

inline ZuvConf::ZuvConfManage* manage()
{
    return ZuvConf::ZuvConfManage::instance();
}

inline ZuvConf::ConfItem* boolRow(const char* label, bool* variable, const QString& major,
                                  const QString& second, const QString& third = QString())
{
    return manage()->addConfBool(label, variable, major, second, third);
}

inline ZuvConf::ConfItem* choiceRow(const char* label, const QList<const char*>& texts,
                                    const QList<int>& values, int* variable, const QString& major,
                                    const QString& second, const QString& third = QString())
{
    return manage()->addConfInt32WithCombobox(label, texts, values, variable, major, second, third);
}

inline ZuvConf::ConfItem* numberRow(const char* label, int* variable, int minValue, int maxValue,
                                    const QString& major, const QString& second,
                                    const QString& third = QString())
{
    ZuvConf::ConfItem* item = manage()->addConfInt32(label, variable, major, second, third);
    item->properties.insert(QStringLiteral("MinValue"), minValue);
    item->properties.insert(QStringLiteral("MaxValue"), maxValue);
    return item;
}

// A choice of bits whose ticked values are or-ed.
inline ZuvConf::ConfItem* flagsRow(const char* label, const QList<const char*>& texts,
                                   const QList<int>& values, int* variable, const QString& major,
                                   const QString& second, const QString& third = QString())
{
    ZuvConf::ConfParams params;
    params.majorName = major;
    params.secondName = second;
    params.thirdName = third;
    params.bindToStorage = true;
    params.desc = label;
    params.properties.insert(QStringLiteral("MultiSelect"), QStringLiteral("Flags"));
    params.properties.insert(QStringLiteral("ItemTextList"), QVariant::fromValue(texts));
    params.properties.insert(QStringLiteral("ItemValueList"), QVariant::fromValue(values));
    return manage()->addConfInt32WithCombobox(variable, params);
}

// A setting below a row's item ("<item key>.<name>"), reset and compared with the item.
template <class T> void subSetting(ZuvConf::ConfItem* item, const char* name, T* variable, int flags = 0)
{
    const QString key = item->getFullName() + QLatin1Char('.') + QLatin1String(name);
    reg(key, variable, flags);
    *item->getSubConfItem(QLatin1String(name)) =
        ZuvConf::ConfItem(ConfTypeTraits<T>::tag, item->majorName(), item->secondName(), QLatin1String(name),
                          key, nullptr, {}, {});
}

} // namespace SettingsGroupRows
