#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QColor>
#include <QPainterPath>
#include <QPixmap>

// The source with a margin of size logical pixels on every side that holds a blurred shadow
// (radius size) or a solid border (width size) around path. path is in the source's logical
// coordinates with its top-left at the source's top-left; the source stays unchanged in the middle.
JUXUTILS_EXPORT QPixmap PixmapProcessAddShadow(const QPixmap& source, QPainterPath path, double radius,
                                               QColor color);
JUXUTILS_EXPORT QPixmap PixmapProcessAddBoard(const QPixmap& source, QPainterPath path, double width,
                                              QColor color);
