#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QChar>
#include <QPainterPath>

namespace JuxWidget2::Internal {

// The outline of one icon-font glyph, rebuilt only when the glyph or its pixel size changes.
class JUXWIDGET2_EXPORT GlyphPathCache
{
public:
    // Empty for a null character or a glyph the font lacks.
    const QPainterPath& path(QChar glyph, double size);
    void invalidate();

private:
    QPainterPath mPath;
    QChar mGlyph;
    double mSize = -1.0;
};

} // namespace JuxWidget2::Internal
