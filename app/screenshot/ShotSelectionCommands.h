#pragma once

#include <QElapsedTimer>
#include <QRect>

class ScreenShotView;

// What the keys and scripts do to the overlay's selection: set it, move and resize it by steps,
// its kept ratio and round corners, the whole screen, and the start of a capture-area edit.
class ShotSelectionCommands
{
public:
    explicit ShotSelectionCommands(ScreenShotView* view) : mView(view) {}

    // A rectangle in view coordinates becomes the chosen area.
    void setRect(const QRect& rect);
    void setKeptRatio(double ratio);
    void setRoundRadius(double radius);
    void selectScreenOrAll();
    // Adds an area to (or cuts one out of) a window or shaped selection that is chosen.
    void beginCaptureAreaEdit(bool remove);
    // Before an area is chosen the cursor moves instead; held keys speed up.
    void moveBy(int x, int y);
    void adjustBy(int x1, int y1, int x2, int y2);

private:
    // Sets a rectangle changed by the keyboard and repaints around it.
    void applyKeyboardRect(const QRectF& rect);

    ScreenShotView* mView;
    QElapsedTimer mLastMove;
    double mMoveFactor = 1.0;
};
