#include "pins/groups/PinGroupDialogPlace.h"

#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void PinGroupDialogPlace::styleAndCentre(QWidget* dialog, QWidget* parent)
{
    AppleStyleParams params;
    params.pixelRatio = getPixelRatio(QCursor::pos());
    params.withCommonWindowQss = true;
    JuxStyleTheme::instance()->appleStyleTo(dialog, params);
    dialog->resize(dialog->sizeHint().expandedTo(dialog->size()));
    QRect area = parent ? parent->geometry() : QRect();
    if (!area.isValid()) {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        if (screen) {
            area = screen->availableGeometry();
        }
    }
    if (area.isValid()) {
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
}
