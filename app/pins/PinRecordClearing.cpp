#include "pins/PinRecordClearing.h"

#include <QDebug>

namespace {

class NoPinManager : public PinRecordClearing
{
public:
    bool clearPinHistory() override
    {
        qInfo() << "[PinRecordClearing::clearPinHistory] pin manager not available";
        return false;
    }
    bool clearPinsOnScreen() override
    {
        qInfo() << "[PinRecordClearing::clearPinsOnScreen] pin manager not available";
        return false;
    }
};

NoPinManager sNoPinManager;
PinRecordClearing* sClearing = nullptr;

} // namespace

PinRecordClearing::~PinRecordClearing() = default;

PinRecordClearing& PinRecordClearing::instance()
{
    return sClearing ? *sClearing : sNoPinManager;
}

void PinRecordClearing::setInstance(PinRecordClearing* clearing)
{
    sClearing = clearing;
}
