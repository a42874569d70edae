#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

#include <QPixmap>

// A long table scrolling inside the capture frame, or in compact form the thumbnail of the
// stitched long image. The table is rendered once per theme and pixel ratio; scrolling only moves
// the rendered layer.
class VELMOTUTORIAL_EXPORT ScrollingTable : public SceneGraphic
{
    Q_OBJECT
public:
    ScrollingTable(bool compact, QWidget* parent = nullptr);

    bool isCompact() const;
    double scrollOffset() const;
    // The table's top edge in design units (the full form scrolls by negative values).
    void setScrollOffset(double offset);
    // How often the table layer has been rendered from its artwork.
    int layerRenders() const;

    QSizeF logicalSize() const override;

protected:
    void onPixelRatioChanged() override;
    void onThemeChanged() override;
    void paintGraphic(QPainter& painter) override;

private:
    void ensureTableLayer();

    QPixmap m_tableLayer;
    const bool m_compact;
    double m_scrollOffset = 0.0;
    int m_layerRenders = 0;
};
