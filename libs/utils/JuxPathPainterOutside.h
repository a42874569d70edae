#pragma once

#include "utils/JuxPathPainter.h"

#include <QColor>

// A solid band of the given width outside a path: square corners for straight-edged paths
// (drawn without antialiasing, so they stay crisp), round ones for curved paths.
class JUXUTILS_EXPORT JuxPathPainterOutside : public JuxPathPainter
{
public:
    void draw(QPainter* painter) override;

    void setWidth(double width);
    // The outline does not depend on the colour: it is not rebuilt.
    void setColor(const QColor& color);
    void setParams(const QPainterPath& path, const QColor& color, double width);

    double width() const { return m_width; }
    QColor color() const { return m_color; }
    const QPainterPath& cachedOutline() const { return m_outline; }

private:
    double m_width = 0;
    QColor m_color;
    QPainterPath m_outline;
};
