#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

// Expands a colour-format template for one colour, point and rectangle. References are "%"
// with a two-letter token (Re, Gr, Bl, Al, Cy, Ma, Ye, Bk, Hu, Sb, Va, Br, Sl, Ll, Li, Si, In,
// Wh, Bn, Hn, Xv, Yv, Zv, Lc, Ca, Cb, Lo, Oa, Ob, Oc, Oh, Dr, Dv, Na, Mx, My, Rx, Ry, Rw, Rh)
// and an optional conversion letter from "bxXhHfFpis" that changes how the four channel
// tokens are written. Anything else, a lone "%" included, stays as written.
JUXUTILS_EXPORT QString JuxColorFormatString(const QColor& color, const QString& format, const QPoint& point,
                                             const QRect& rect);
