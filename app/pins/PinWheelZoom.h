#pragma once

#include <QtGlobal>

#include <functional>

class PinWindowTransfer;
class QWheelEvent;

// Wheel input of a pin: Shift scrolls a thumbnail, the bound wheel actions step the opacity or
// zoom the pin. Touchpads send many small steps: they are summed until they make a notch.
class PinWheelZoom
{
public:
    // True when the event is accepted (the pin used it or swallowed a short touchpad step).
    static bool handle(PinWindowTransfer& pin, QWheelEvent* event);

    // The touchpad sum, one for every pin of the process: 0 while the sum of the steps is
    // shorter than 15 units, else the sum (which starts again). A pause of more than 200 ms
    // or a change of direction starts a new sum.
    static int accumulate(int delta, qint64 nowMs);
    static void resetAccumulation();
    // Milliseconds of a monotonic clock unless a test sets its own.
    static void setClockForTest(std::function<qint64()> clock);

private:
    static bool scrollThumbnail(PinWindowTransfer& pin, QWheelEvent* event);
    static qint64 now();
};
