#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class ActionsBar;

// Keeps the recording frame's bar off the recorded area. The bar follows the frame, below it or
// above it; where neither has room for it, it would stand over the area and be recorded with it.
// It then stands beside the frame, its rows wrapped to the room there, where it fits; only when
// no side has room is it left over the area, inside the screen.
class RecordBarPlacement : public QObject
{
    Q_OBJECT
public:
    explicit RecordBarPlacement(ActionsBar* bar);

    // The recorded area and the frame around it, global.
    void place(const QRect& area, const QRect& framed);

private:
    void onBarGeometryChanged();
    void standClear();
    bool standBeside(const QRect& room, bool onTheRight);
    QRect availableAround() const;

    QPointer<ActionsBar> mBar;
    QRect mArea;
    QRect mFramed;
    bool mPlacing = false;
    // The bar's size when it last found no room beside the frame: no use trying again.
    QSize mNoRoomFor;
};
