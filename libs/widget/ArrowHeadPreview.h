#pragma once

#include "widget/ArrowHeadType.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

// Fillable outline of a short line from start to end with a head of the kind at its end (or at
// its start when reversed); the pull-out kind is a circle at the far end and a triangle whose tip
// lies at the edited end.
JUXWIDGET_EXPORT QPainterPath BuildArrowPreviewPath(int kind, bool reversed, const QPointF& start,
                                                    const QPointF& end, double width);

// Fills the path centred on `centre`, shrunk about the centre when it is wider than maxWidth.
JUXWIDGET_EXPORT void FillArrowPreview(QPainter* painter, const QPainterPath& path, const QPointF& centre,
                                       double maxWidth, const QColor& colour);
