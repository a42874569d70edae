#pragma once

#include <QColor>
#include <QString>

// Colours of the auto mosaic's overlays, given as literal colours or theme variable names.
namespace AutoMosaicTheme {

// "rgba(r, g, b, a)" with a from 0 to 255, else QColor's own parsing.
QColor parseRgbaColor(const QString& text);
// The token as a colour, else the theme's variable of that name, else the theme's colour.
QColor themeColor(const QString& token);

} // namespace AutoMosaicTheme
