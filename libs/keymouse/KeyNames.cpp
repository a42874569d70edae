#include "keymouse/KeyNames.h"

#include <QCoreApplication>

namespace {

// Qt's own catalogue holds these names; held in variables so that our catalogues do not.
const char* const kQtKeyContext = "QShortcut";
const char* const kCtrl = "Ctrl";
const char* const kShift = "Shift";
const char* const kAlt = "Alt";

} // namespace

QString modifierKeyName(Qt::KeyboardModifier modifier)
{
    switch (modifier) {
    case Qt::ControlModifier:
        return QCoreApplication::translate(kQtKeyContext, kCtrl);
    case Qt::ShiftModifier:
        return QCoreApplication::translate(kQtKeyContext, kShift);
    case Qt::AltModifier:
        return QCoreApplication::translate(kQtKeyContext, kAlt);
    case Qt::MetaModifier:
        return QStringLiteral("Win");
    default:
        return QString();
    }
}
