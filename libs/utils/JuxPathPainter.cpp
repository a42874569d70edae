#include "utils/JuxPathPainter.h"

void JuxPathPainter::setPath(const QPainterPath& path)
{
    if (path == m_path) {
        return;
    }
    m_path = path;
    m_rebuild = true;
}
