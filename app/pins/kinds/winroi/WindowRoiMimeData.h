#pragma once

#include <QByteArray>
#include <QRect>

#include <optional>

class QMimeData;

// The "windowRoi" request: the selected screen rectangle as "x,y,width,height" in ASCII.
inline constexpr char kWindowRoiMimeFormat[] = "windowRoi";

// New mime data holding the rectangle; the caller owns it.
QMimeData* CreateWindowRoiMimeData(const QRect& rect);
// Exactly four decimal integers separated by commas; a width or height of 0 or less is refused.
std::optional<QRect> ParseWindowRoiBytes(const QByteArray& bytes);
