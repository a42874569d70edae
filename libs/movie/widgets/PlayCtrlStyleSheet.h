#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QStringList>

class QWidget;

namespace PlayCtrlStyleSheet {

// The playback controls' sheet, the library's resource ":/JuxMovie/JuxPlayCtrlWidget". A copy
// in the working folder is not taken: a sheet sets widget properties, and whoever can put a file
// where the program starts must not change its controls.
JUXMOVIE_EXPORT QStringList files();

// Applies the sheet to the widget for the ratio, in the theme's current mode.
JUXMOVIE_EXPORT void applyTo(QWidget* widget, double ratio);

} // namespace PlayCtrlStyleSheet
