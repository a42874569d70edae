#include "pins/PinRecordClearing.h"

#include <QtGlobal>

namespace {

PinRecordClearing* sClearing = nullptr;

} // namespace

PinRecordClearing::~PinRecordClearing() = default;

PinRecordClearing& PinRecordClearing::instance()
{
    if (!sClearing) {
        qFatal("[PinRecordClearing::instance] asked before the pin manager was installed");
    }
    return *sClearing;
}

PinRecordClearing* PinRecordClearing::installed()
{
    return sClearing;
}

void PinRecordClearing::setInstance(PinRecordClearing* clearing)
{
    sClearing = clearing;
}
