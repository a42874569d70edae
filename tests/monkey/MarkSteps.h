#pragma once

// Random marking on any annotation canvas (the overlay's selection, the image edit window, a
// pin): every tool, drawn by drags and clicks, texts typed, marks moved, restyled, deleted,
// undone and redone, each step written to the journal.
#include <QRect>
#include <QStringList>

#include <functional>

class QGraphicsView;
class QWidget;
class TrigerGraphicEditManage;

namespace velmo::monkey {

class Rng;

struct MarkCanvas
{
    TrigerGraphicEditManage* manage = nullptr;
    QGraphicsView* view = nullptr;
    QWidget* keys = nullptr; // where the canvas takes its keys
    QRect area;              // where marks go, in the view's viewport
    QStringList kinds;       // the tools the canvas offers
    // Whether a point of the viewport is clear of the editor's bars and panels: marks are drawn
    // there, as a hand draws them, not on the buttons.
    std::function<bool(QPoint)> clear;
};

// One step of marking.
void markStep(Rng& rng, const MarkCanvas& canvas);

// Puts every tool's settings back to their defaults, so that a seed replays alike whatever ran
// before it.
void resetToolSettings();

// Ends what is being edited (a text still being typed, a focused mark's handles), as an export
// does before it renders.
void endEditing(const MarkCanvas& canvas);

} // namespace velmo::monkey
