#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// A small table of placeholder bars: as the source, six columns on screen inside the capture
// frame; as the result, a four-column spreadsheet with letters, row numbers and a selection that
// the lesson grows cell by cell.
class VELMOTUTORIAL_EXPORT RecognitionTable : public SceneGraphic
{
    Q_OBJECT
public:
    explicit RecognitionTable(bool source, QWidget* parent = nullptr);

    bool isSource() const;
    // The selection's size in (possibly fractional) columns and rows, and its opacity.
    void setRange(double columns, double rows, double opacity);
    // The selection rectangle in design units, 1 unit inside the covered cells.
    QRectF selectionBounds(double columns, double rows) const;
    QRectF selectionBounds() const;

    QSizeF logicalSize() const override;

protected:
    void paintGraphic(QPainter& painter) override;

private:
    struct Metrics;
    const Metrics& metrics() const;
    double columnWidth() const;
    double rowHeight() const;

    const bool m_source;
    double m_columns = 1.0;
    double m_rows = 1.0;
    double m_selectionOpacity = 0.0;
};
