#pragma once

#include "configuration/ConfStorage.h"
#include "configuration/ConfValue.h"
#include "configuration/JuxConfigurationGlobal.h"

#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>

class QWidget;

namespace ZuvConf {

class ConfItem;
class ConfigItemWidget;

// Creates the editor row of an item inside the settings window.
using WidgetCreateFunc = std::function<ConfigItemWidget*(ConfItem* item, QWidget* parent)>;
using DescTextFunc = std::function<QString()>;
using EditedCallback = std::function<void(const QJsonValue& previous, ConfItem* item)>;

// One setting as the settings window shows it: its names, type, description and editor row.
// The value lives in ConfStorage under getFullName(); every value operation goes there.
class JUXCONFIGURATION_EXPORT ConfItem
{
public:
    ConfItem() = default;
    ConfItem(ConfValue::ConfValueType type, const QString& majorName, const QString& secondName,
             const QString& thirdName, const QString& fullName, const char* desc, DescTextFunc descTextFunc,
             WidgetCreateFunc widgetCreateFunc);

    const QString& majorName() const { return mMajorName; }
    const QString& secondName() const { return mSecondName; }
    const QString& thirdName() const { return mThirdName; }
    ConfValue::ConfValueType type() const { return mType; }
    const char* desc() const { return mDesc; }
    // The description function's text, else the translation of desc().
    QString descText() const;
    WidgetCreateFunc widgetCreateFunc() const { return mWidgetCreateFunc; }

    // The storage key: the explicit full name, else "major.second[.third]".
    QString getFullName() const;
    bool isSameClass(const ConfItem& other) const;

    // Inserts an empty sub-item under the name when missing.
    ConfItem* getSubConfItem(const QString& name);
    bool hasSubConfItem(const QString& name) const;

    void setConfChangedCallback(ConfChangedCallback callback);
    // Both also apply to every sub-item; call them after the key is registered.
    void setFlagSystemIndependent();
    void setFlagSystemLocal();
    // The key and every sub-item equal their defaults.
    bool isDefaultValue() const;
    // Resets the key and the sub-items, then refreshes an open editor row.
    void restoreDefault();
    QJsonValue toJsonValue() const;
    // An object may carry "value" and, for sub-items, "subConf"; anything else is the value
    // itself. Loaded as a change made now.
    bool loadFromJsonValue(const QJsonValue& json);

    template <class T> T getValue() const { return ConfStorage::instance()->get<T>(getFullName()); }

    // Editor parameters read by the rows ("MinValue", "MaxValue" ...).
    QMap<QString, QVariant> properties;
    // The row currently showing the item; set and cleared by the row.
    ConfigItemWidget* widget = nullptr;
    // Called by the item's row when it goes away after the value was edited.
    EditedCallback editedCallback;

private:
    void setFlagRecursive(int flag);

    std::map<QString, ConfItem> mSubConfItems;
    ConfValue::ConfValueType mType = ConfValue::TyNone;
    QString mMajorName;
    QString mSecondName;
    QString mThirdName;
    QString mFullName;
    const char* mDesc = nullptr;
    DescTextFunc mDescTextFunc;
    WidgetCreateFunc mWidgetCreateFunc;
};

} // namespace ZuvConf
