#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// Which class a saved map of a two-form kind (stroke or rectangle) belongs to. The map decides,
// so that changing a tool's path mode never turns saved rectangles into strokes or back.
namespace SavedItemForm {

enum Form
{
    Unknown = 0,
    Stroke = 1,
    Rectangle = 2,
};

// "PathMode" 2 or 3: a rectangle; "PtList" or "Path": a stroke; neither: Unknown.
Form formOf(const QMap<QString, QVariant>& params);
// The map's form, or the tool's current one for a map that says neither.
bool isRectangle(const QMap<QString, QVariant>& params, bool toolDrawsRectangles);

} // namespace SavedItemForm
