#include "pins/PinWriteFailures.h"

#include "base/seams/NotificationSeam.h"

#include <QCoreApplication>

namespace PinWriteFailures {

namespace {

bool gTold = false;

} // namespace

void note(bool written, const QString& failure)
{
    if (written) {
        gTold = false;
        return;
    }
    if (gTold || failure.isEmpty()) {
        return;
    }
    gTold = true;
    NotificationSeam::current().showToast(
        2,
        QCoreApplication::translate("PinWriteFailures", "A pin could not be saved.") + QLatin1Char('\n') +
            failure,
        8000);
}

} // namespace PinWriteFailures
