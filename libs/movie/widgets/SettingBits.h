#pragma once

#include <Qt>

// A bit-set setting after one of its check boxes changed: the bit is set only when the box became
// fully checked, cleared otherwise (a partly checked box counts as off).
inline int withSettingBit(int value, int bitValue, int checkState)
{
    return checkState == Qt::Checked ? (value | bitValue) : (value & ~bitValue);
}
