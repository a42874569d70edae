#include "support/HeldInput.h"

#include <QtGui/private/qguiapplication_p.h>

namespace velmo::test {

void releaseHeldInput()
{
    QGuiApplicationPrivate::modifier_buttons = Qt::NoModifier;
    QGuiApplicationPrivate::mouse_buttons = Qt::NoButton;
}

} // namespace velmo::test
