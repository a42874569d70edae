#include "auth/pages/DialogDragRule.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace JuxAuth {

bool pressStartsNoDrag(const QWidget* child, const QWidget* top)
{
    for (const QWidget* w = child; w && w != top; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
            qobject_cast<const QComboBox*>(w)) {
            return true;
        }
    }
    return false;
}

} // namespace JuxAuth
