#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>

#include <optional>

class QMimeData;

// The "windowRoi" request: the selected screen rectangle as "x,y,width,height" in ASCII, followed
// by ",x,y" of a point where the window the user picked shows when the selection is that window
// (or an element of it): what lies over the rectangle's centre may be another window.
inline constexpr char kWindowRoiMimeFormat[] = "windowRoi";

struct WindowRoiRequest
{
    QRect rect;
    std::optional<QPoint> picked;
};

// New mime data holding the request; the caller owns it.
QMimeData* CreateWindowRoiMimeData(const QRect& rect, const std::optional<QPoint>& picked = std::nullopt);
// Exactly four or six decimal integers separated by commas; a width or height of 0 or less is
// refused.
std::optional<WindowRoiRequest> ParseWindowRoiRequest(const QByteArray& bytes);
// The rectangle of such a request.
std::optional<QRect> ParseWindowRoiBytes(const QByteArray& bytes);
