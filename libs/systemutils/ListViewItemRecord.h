#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"

#include <QByteArray>
#include <QtGlobal>

// The item record a list view fills with a row's text when asked from another process, laid out
// as the list's own process expects it: 60 bytes for a 32-bit process, 88 for a 64-bit one (the
// text pointer and everything after it move with the pointer size).
class JUXSYSTEMUTILS_EXPORT ListViewItemRecord
{
public:
    // 0 for a bitness other than 32 or 64.
    static int size(int bitness);
    // The record asking for the text of (row, subItem) into `textChars` UTF-16 units at
    // `textAddress`; empty when the bitness is unknown or the address does not fit it.
    static QByteArray encode(int bitness, int row, int subItem, quint64 textAddress, int textChars);
};
