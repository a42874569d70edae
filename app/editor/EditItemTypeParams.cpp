#include "editor/EditItemTypeParams.h"

const QString EditItemTypeParams::kMarkerKey = QStringLiteral("EditItemTypeParams");

EditItemTypeParams::EditItemTypeParams(const QString& kindName)
{
    mParams.insert(kMarkerKey, kindName);
}

EditItemTypeParams::~EditItemTypeParams() = default;

void EditItemTypeParams::setParam(const QString& key, const QVariant& value)
{
    mParams.insert(key, value);
}

QVariant EditItemTypeParams::getParam(const QString& key, const QVariant& defaultValue) const
{
    const auto it = mParams.constFind(key);
    return it == mParams.constEnd() ? defaultValue : *it;
}

void EditItemTypeParams::loadParams(const QMap<QString, QVariant>& params)
{
    mParams = params;
    applyParams();
}

bool EditItemTypeParams::isTypeParamsMap(const QMap<QString, QVariant>& params, QString* kindName)
{
    const auto it = params.constFind(kMarkerKey);
    if (it == params.constEnd()) {
        return false;
    }
    if (kindName) {
        *kindName = it->toString();
    }
    return true;
}
