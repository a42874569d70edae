#pragma once

// Wheel input for the automatic scroll. X11 wheels turn in whole notches of 120 units, so the
// units of each tick are added up and a notch is sent only once a whole one has built up: 25
// units a tick give a notch about every fifth tick, not one every tick.
class LongShotWheelPacer
{
public:
    // Units for one tick by the logical length of the view along the scroll direction.
    static int unitsForViewLength(int logicalLength);
    // Adds the units and returns the whole notches to send now.
    int addUnits(int units);
    void reset() { mRemainder = 0; }

private:
    int mRemainder = 0;
};
