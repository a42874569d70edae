#pragma once

#include <QGraphicsScene>

// A scene whose items leave parts out while it is rendered for export (QPainterFlag::PaintFlags);
// the annotation canvas's scene is one. The word is 0 outside a rendering.
class PaintFlagsScene : public QGraphicsScene
{
public:
    using QGraphicsScene::QGraphicsScene;

    int paintFlags() const { return mPaintFlags; }
    void setPaintFlags(int flags) { mPaintFlags = flags; }

private:
    int mPaintFlags = 0;
};
