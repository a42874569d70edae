#include "configuration/ConfItem.h"

#include "configuration/ConfigItemWidget.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace ZuvConf {

ConfItem::ConfItem(ConfValue::ConfValueType type, const QString& majorName, const QString& secondName,
                   const QString& thirdName, const QString& fullName, const char* desc,
                   DescTextFunc descTextFunc, WidgetCreateFunc widgetCreateFunc)
    : mType(type), mMajorName(majorName), mSecondName(secondName), mThirdName(thirdName), mFullName(fullName),
      mDesc(desc), mDescTextFunc(std::move(descTextFunc)), mWidgetCreateFunc(std::move(widgetCreateFunc))
{
}

QString ConfItem::descText() const
{
    if (mDescTextFunc) {
        return mDescTextFunc();
    }
    return mDesc ? QCoreApplication::translate("QObject", mDesc) : QString();
}

QString ConfItem::getFullName() const
{
    if (!mFullName.isEmpty()) {
        return mFullName;
    }
    QString key = mMajorName + QLatin1Char('.') + mSecondName;
    if (!mThirdName.isEmpty()) {
        key += QLatin1Char('.') + mThirdName;
    }
    return key;
}

bool ConfItem::isSameClass(const ConfItem& other) const
{
    if (mThirdName.isEmpty() && other.mThirdName.isEmpty()) {
        return mMajorName == other.mMajorName;
    }
    if (!mThirdName.isEmpty() && !other.mThirdName.isEmpty()) {
        return mMajorName == other.mMajorName && mSecondName == other.mSecondName;
    }
    return false;
}

ConfItem* ConfItem::getSubConfItem(const QString& name)
{
    return &mSubConfItems[name];
}

bool ConfItem::hasSubConfItem(const QString& name) const
{
    return mSubConfItems.find(name) != mSubConfItems.end();
}

void ConfItem::setConfChangedCallback(ConfChangedCallback callback)
{
    ConfStorage::instance()->setConfChangedCallback(getFullName(), std::move(callback));
}

void ConfItem::setFlagRecursive(int flag)
{
    ConfStorage::instance()->setFlag(getFullName(), flag, true);
    for (auto& sub : mSubConfItems) {
        sub.second.setFlagRecursive(flag);
    }
}

void ConfItem::setFlagSystemIndependent()
{
    setFlagRecursive(ConfStorage::FlagSystemIndependent);
}

void ConfItem::setFlagSystemLocal()
{
    setFlagRecursive(ConfStorage::FlagSystemLocal);
}

bool ConfItem::isDefaultValue() const
{
    if (!ConfStorage::instance()->isEqualToDefault(getFullName())) {
        return false;
    }
    for (const auto& sub : mSubConfItems) {
        if (!sub.second.isDefaultValue()) {
            return false;
        }
    }
    return true;
}

void ConfItem::restoreDefault()
{
    ConfStorage::instance()->setToDefault(getFullName(), true);
    for (auto& sub : mSubConfItems) {
        sub.second.restoreDefault();
    }
    if (widget) {
        widget->loadConf();
    }
}

QJsonValue ConfItem::toJsonValue() const
{
    return ConfStorage::instance()->saveValueToJson(getFullName());
}

bool ConfItem::loadFromJsonValue(const QJsonValue& json)
{
    QJsonValue value = json;
    if (json.isObject()) {
        const QJsonObject obj = json.toObject();
        const QJsonValue subConf = obj.value(QStringLiteral("subConf"));
        if (subConf.isObject()) {
            const QJsonObject subs = subConf.toObject();
            for (auto& sub : mSubConfItems) {
                if (subs.contains(sub.first)) {
                    sub.second.loadFromJsonValue(subs.value(sub.first));
                }
            }
        }
        if (obj.contains(QStringLiteral("value"))) {
            value = obj.value(QStringLiteral("value"));
        }
    }
    ConfStorage::instance()->loadValueFromJson(getFullName(), value);
    return true;
}

} // namespace ZuvConf
