#pragma once

#include <QString>

class JuxSlider;
class QLabel;
class QLayout;
class QMainWindow;
class QVBoxLayout;
class QWidget;

// The title, slider and value label of one slider row in a float panel; the widgets belong to the
// parent given to createFloatPanelSlider.
struct FloatPanelSliderRow
{
    QLabel* title = nullptr;
    JuxSlider* slider = nullptr;
    QLabel* valueLabel = nullptr;
};

// Shows `value` as an integer (decimals <= 0) or with `decimals` digits, then `suffix`.
void setSliderValueLabel(QLabel* label, double value, int decimals, const QString& suffix);

// Builds a slider row and adds its widgets to `layout` when given; the value label follows the
// slider from then on.
FloatPanelSliderRow createFloatPanelSlider(QWidget* parent, QLayout* layout, const QString& suffix);

// Makes the panel's central widget: a column (margins and spacing 0, returned in `column` when
// asked) whose first line is one slider row with the given spacing.
FloatPanelSliderRow createFloatPanelSliderPage(QMainWindow* panel, int rowSpacing, const QString& suffix,
                                               QVBoxLayout** column = nullptr);
