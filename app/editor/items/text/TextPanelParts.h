#pragma once

#include "editor/FloatPanelSliderRow.h"

#include <QColor>

class JuxColorPalette;
class QGridLayout;
class QLayout;
class QWidget;

// The pieces the text tool's float panels share.
namespace TextPanelParts {

// A slider row with a title, range and start value (truncated); put into the grid row when a
// grid is given, else into the layout.
FloatPanelSliderRow makeRow(QWidget* parent, QGridLayout* grid, QLayout* layout, int row, const QString& title, int low,
                            int high, double value);
// Shows a whole number on the row without announcing it.
void showValue(const FloatPanelSliderRow& row, int value);
// The common palette with the main colour.
JuxColorPalette* makePalette(QWidget* parent, const QColor& main);

} // namespace TextPanelParts
