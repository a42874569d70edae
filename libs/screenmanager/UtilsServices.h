#pragma once

#include "screenmanager/JuxScreenManagerGlobal.h"

#include <QByteArray>
#include <QPixmap>
#include <QPoint>

#include <exception>

class QScreen;

// The utilities this library takes from the utilities library's crash reporting, fast PNG codec
// and screen lookup. Until those are linked in, crash reports are not available (logged), PNG
// goes through Qt's own codec (the same file format) and the screen lookup is done here.
namespace UtilsServices {

JUXSCREENMANAGER_EXPORT void sendExceptionToBugReport(const std::exception& e);
JUXSCREENMANAGER_EXPORT void sendErrorLogToBugReport(const char* message);

// PNG bytes of the pixmap; empty when encoding fails.
JUXSCREENMANAGER_EXPORT QByteArray pngSave(const QPixmap& pixmap);
// The pixmap of PNG bytes; null when they do not decode.
JUXSCREENMANAGER_EXPORT QPixmap pngLoadPixmap(const QByteArray& bytes, unsigned flags);

// The Qt screen under a global point, else the nearest one (Euclidean distance to its
// geometry, the first on ties); with no screens the primary screen (maybe null).
JUXSCREENMANAGER_EXPORT QScreen* screenAt(const QPoint& point);

} // namespace UtilsServices
