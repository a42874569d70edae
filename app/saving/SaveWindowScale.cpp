#include "saving/SaveWindowScale.h"

#include <QVariant>
#include <QWidget>

double SaveWindowPixelRatio(const QWidget* widget)
{
    const QWidget* window = widget ? widget->window() : nullptr;
    if (!window || !window->inherits("JuxSaveDialogWindow")) {
        return 1.0;
    }
    bool ok = false;
    const double ratio = window->property("pixelRatio").toDouble(&ok);
    return ok && ratio > 0 ? ratio : 1.0;
}
