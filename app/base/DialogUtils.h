#pragma once

#include <QString>

class QWidget;

namespace DialogUtils {

// Asks "Close Confirmation" before a pin or the screenshot view closes; true when the caller may
// close. `confirmKey` names the setting that decides whether to ask: an int of flag bits tested
// with `flagMask`, or a bool when the mask is 0; an empty key always asks, without the
// "Don't ask again" box. Requests while a box is open or within 200 ms of the last one are
// refused, so a repeated close key does not close behind the user's back.
bool ConfirmOnClose(QWidget* parent, const QString& message, const QString& confirmKey, int flagMask);
// The same box under another title, always asked.
bool ConfirmWithTitle(QWidget* parent, const QString& title, const QString& message);

// For tests: forgets when the last confirmation closed.
void resetConfirmOnCloseForTest();

} // namespace DialogUtils
