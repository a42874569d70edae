#include "widget2/KeySequenceText.h"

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
            return QStringLiteral("Alt");
        case Qt::Key_Control:
            return QStringLiteral("Ctrl");
        case Qt::Key_Shift:
            return QStringLiteral("Shift");
        case Qt::Key_Meta:
            return QStringLiteral("Win");
        default:
            break;
        }
        QStringList parts;
        if (chord & Qt::ControlModifier) {
            parts << QStringLiteral("Ctrl");
        }
        if (chord & Qt::AltModifier) {
            parts << QStringLiteral("Alt");
        }
        if (chord & Qt::ShiftModifier) {
            parts << QStringLiteral("Shift");
        }
        if (chord & Qt::MetaModifier) {
            parts << QStringLiteral("Win");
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
