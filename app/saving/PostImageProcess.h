#pragma once

#include "utils/ImageBorderParams.h"

#include <QPainterPath>
#include <QPixmap>

// The shadow or border that "PostProcess.Shot.Enable" puts around a finished shot: module 1 a
// shadow ("PostProcess.blur.*"), otherwise a border ("PostProcess.border.*").
namespace PostImageProcess {

bool enabled();
// What would be applied, as the clipboard metadata carries it; empty when switched off.
ImageBorderParams currentParams();
// The pixmap with the shadow or border around `path` (logical pixels); unchanged when switched
// off or null.
QPixmap apply(const QPixmap& pixmap, const QPainterPath& path);

} // namespace PostImageProcess
