#pragma once

// What clearing records needs of the pin manager: dropping closed pins (the pin history) and
// the pins on screen. Until the pin manager installs itself both report "not available".
class PinRecordClearing
{
public:
    virtual ~PinRecordClearing();
    // Each returns false when nothing was cleared.
    virtual bool clearPinHistory() = 0;
    virtual bool clearPinsOnScreen() = 0;

    static PinRecordClearing& instance();
    // Null restores the default.
    static void setInstance(PinRecordClearing* clearing);
};
