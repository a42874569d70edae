#pragma once

// What clearing records needs of the pin manager: dropping closed pins (the pin history) and
// the pins on screen. The pin manager installs itself when start-up creates it; asking before
// that, or after the quit closed the pins, is a fault of the program.
class PinRecordClearing
{
public:
    virtual ~PinRecordClearing();
    // Each returns false when nothing was cleared.
    virtual bool clearPinHistory() = 0;
    virtual bool clearPinsOnScreen() = 0;

    static PinRecordClearing& instance();
    static PinRecordClearing* installed();
    static void setInstance(PinRecordClearing* clearing);
};
