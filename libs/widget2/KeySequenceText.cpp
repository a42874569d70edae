#include "widget2/KeySequenceText.h"

#include "keymouse/KeyNames.h"

#include <QStringList>

namespace JuxWidget2 {

QString keySequenceDisplayText(const QKeySequence& sequence)
{
    if (sequence.isEmpty()) {
        return QString();
    }
    if (sequence.count() == 1) {
        const int chord = sequence[0];
        switch (chord) {
        case Qt::Key_Alt:
            return modifierKeyName(Qt::AltModifier);
        case Qt::Key_Control:
            return modifierKeyName(Qt::ControlModifier);
        case Qt::Key_Shift:
            return modifierKeyName(Qt::ShiftModifier);
        case Qt::Key_Meta:
            return modifierKeyName(Qt::MetaModifier);
        default:
            break;
        }
        QStringList parts;
        for (const Qt::KeyboardModifier m :
             {Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier, Qt::MetaModifier}) {
            if (chord & m) {
                parts << modifierKeyName(m);
            }
        }
        if (chord & Qt::KeypadModifier) {
            parts << QStringLiteral("Num");
        }
        const int key = chord & ~int(Qt::KeyboardModifierMask);
        if (key != 0 && key != Qt::Key_unknown) {
            parts << QKeySequence(key).toString(QKeySequence::NativeText);
        }
        if (!parts.isEmpty()) {
            return parts.join(QStringLiteral(" + "));
        }
    }
    return sequence.toString(QKeySequence::NativeText)
        .replace(QStringLiteral("Num+"), QStringLiteral("Num "));
}

} // namespace JuxWidget2
