#pragma once

#include <QString>

class QWidget;

// The result dialog's sheet and the styling of its menus at a pixel ratio.
namespace OcrMenuStyle {

// "./res/qss/OcrConfirmedDialog.qss" beside the program when present (a local override),
// else the built-in sheet.
QString confirmedDialogQss();
// Styles `widget` with the main sheet and the dialog's sheet at `ratio` in the current theme
// mode, then every sub-menu of its actions the same way.
void applyMenuStyle(QWidget* widget, double ratio);

} // namespace OcrMenuStyle
