#include "longshot/LongShotWheelPacer.h"

int LongShotWheelPacer::unitsForViewLength(int logicalLength)
{
    if (logicalLength < 300) {
        return 25;
    }
    if (logicalLength < 500) {
        return 35;
    }
    if (logicalLength < 700) {
        return 45;
    }
    if (logicalLength < 900) {
        return 55;
    }
    return 65;
}

int LongShotWheelPacer::addUnits(int units)
{
    if (units <= 0) {
        return 0;
    }
    mRemainder += units;
    const int notches = mRemainder / 120;
    mRemainder %= 120;
    return notches;
}
