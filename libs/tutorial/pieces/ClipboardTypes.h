#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// The four kinds of clipboard content that can be pinned: a compact row of tiles with one
// highlighted, or a detailed panel with a header and an icon on each tile.
class VELMOTUTORIAL_EXPORT ClipboardTypes : public SceneGraphic
{
    Q_OBJECT
public:
    explicit ClipboardTypes(bool detailed, QWidget* parent = nullptr);

    bool isDetailed() const;
    int selected() const;
    // Stored as given; a value outside 0..3 highlights no tile.
    void setSelected(int selected);

    QSizeF logicalSize() const override;
    // Tile i in design units.
    QRectF tileRect(int index) const;

protected:
    void paintGraphic(QPainter& painter) override;

private:
    QStringList labels() const;
    double itemWidth() const;

    const bool m_detailed;
    int m_selected = 0;
};
