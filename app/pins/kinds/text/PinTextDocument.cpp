#include "pins/kinds/text/PinTextDocument.h"

QVariant PinTextDocument::loadResource(int type, const QUrl& name)
{
    Q_UNUSED(type);
    Q_UNUSED(name);
    return QVariant();
}
