#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the two bars beside a selection stand. All rectangles are in view coordinates;
// `screen` is the geometry of the screen under the selection's centre.
namespace ShotInfoBarPlacement {

// Lengths scaled by the pixel ratio at the selection's centre: the gap between selection and
// button bar, and how near the mouse may come before a bar inside the selection gives way.
int gap(double ratio);
int mouseReach(double ratio);

// Top-left of the info bar: above, left, right or below the selection, the first place where the
// whole bar fits on the screen; inside the selection's top-left corner when none does.
// `margin` is the selection's border width plus its handle margin.
QPoint infoBarPos(const QRect& selection, const QRect& screen, QSize bar, double margin);

struct ButtonBarInput
{
    QRect selection;
    QRect screen;
    QSize bar;
    int panelWidth = 0; // widest drop-down panel of the bar's buttons
    int gap = 0;
    double margin = 0;
    bool editing = false;
    bool preferLeftInside = false; // the mouse sent the bar to the left edge while drawing
    QRect toolBar;                 // the annotation tool bar; empty when not shown
};

struct ButtonBarResult
{
    QRect rect;
    bool panelsOpenLeft = false;
};

// Beside the selection with room for a panel, inside its edge when there is no room, and off the
// tool bar.
ButtonBarResult buttonBarRect(const ButtonBarInput& in);

// The side the bar inside the selection should take while drawing, or `current` when the mouse
// is not near the bar (or the bar is outside the selection).
bool sideForMouse(const QRect& barRect, const QRect& selection, QPoint mouse, int reach, bool current);

} // namespace ShotInfoBarPlacement
