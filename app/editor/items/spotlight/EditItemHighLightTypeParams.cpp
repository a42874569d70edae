#include "editor/items/spotlight/EditItemHighLightTypeParams.h"

#include <cmath>

namespace EditItemHighLightTypeParamsDetail {

double readDouble(const QVariant& value, double fallback, double low, double high)
{
    if (!value.isValid()) {
        return fallback;
    }
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        return 0.0;
    }
    return qBound(low, v, high);
}

} // namespace EditItemHighLightTypeParamsDetail

EditItemHighLightTypeParams::EditItemHighLightTypeParams() : EditItemTypeParams(QStringLiteral("HighLight")) {}

EditItemHighLightTypeParams::~EditItemHighLightTypeParams() = default;

EditItemTypeParams* EditItemHighLightTypeParams::create()
{
    return new EditItemHighLightTypeParams;
}

double EditItemHighLightTypeParams::opacity() const
{
    return EditItemHighLightTypeParamsDetail::readDouble(getParam(QStringLiteral("Opacity")), 70.0, 0.0, 100.0);
}

bool EditItemHighLightTypeParams::stroke() const
{
    const QVariant value = getParam(QStringLiteral("Stroke"));
    return value.isValid() && value.toBool();
}

double EditItemHighLightTypeParams::strokeWidth() const
{
    return EditItemHighLightTypeParamsDetail::readDouble(getParam(QStringLiteral("StrokeWidth")), 12.0, 0.0, 50.0);
}

QColor EditItemHighLightTypeParams::strokeColor() const
{
    const QVariant value = getParam(QStringLiteral("StrokeColor"));
    if (!value.isValid()) {
        return QColor(255, 15, 0);
    }
    return value.userType() == QMetaType::QColor ? value.value<QColor>() : QColor();
}
