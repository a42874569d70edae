#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QStringList>

class QWidget;

namespace PlayCtrlStyleSheet {

// The playback controls' sheet: a development copy "./res/JuxPlayCtrlWidget.qss" when it
// exists, else the library's resource ":/JuxMovie/JuxPlayCtrlWidget".
JUXMOVIE_EXPORT QStringList files();

// Applies the sheet to the widget for the ratio, in the theme's current mode.
JUXMOVIE_EXPORT void applyTo(QWidget* widget, double ratio);

} // namespace PlayCtrlStyleSheet
