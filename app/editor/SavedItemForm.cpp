#include "editor/SavedItemForm.h"

namespace SavedItemForm {

Form formOf(const QMap<QString, QVariant>& params)
{
    const QVariant mode = params.value(QStringLiteral("PathMode"));
    bool ok = false;
    const int value = mode.toInt(&ok);
    if (ok && (value == 2 || value == 3)) {
        return Rectangle;
    }
    if (params.contains(QStringLiteral("PtList")) || params.contains(QStringLiteral("Path"))) {
        return Stroke;
    }
    return Unknown;
}

bool isRectangle(const QMap<QString, QVariant>& params, bool toolDrawsRectangles)
{
    const Form form = formOf(params);
    return form == Unknown ? toolDrawsRectangles : form == Rectangle;
}

} // namespace SavedItemForm
