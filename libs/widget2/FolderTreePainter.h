#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QRect>

class QPainter;

namespace JuxWidget2 {
class JuxFolderTree;
}

namespace JuxWidget2::Internal {

// Paints a folder tree: only the rows inside the update rectangle (guide lines, hover and
// selection backgrounds with their fades, disclosure arrows, glyphs, counts, names with the
// search match highlighted, the focus ring), the empty-search message and the drag overlay.
class JUXWIDGET2_EXPORT FolderTreePainter
{
public:
    static void paint(const JuxFolderTree& tree, QPainter& painter, const QRect& updateRect);
    // Line breaks of a name shown as spaces, so that every name stays on one line.
    static QString singleLine(const QString& text);

private:
    static void paintRow(const JuxFolderTree& tree, QPainter& p, int row, const QRectF& area);
    static void paintDragOverlay(const JuxFolderTree& tree, QPainter& p);
};

} // namespace JuxWidget2::Internal
