#include "widget2/GlyphPathCache.h"

#include "platform/kits/VelmoIcon.h"

namespace JuxWidget2::Internal {

const QPainterPath& GlyphPathCache::path(QChar glyph, double size)
{
    if (glyph != mGlyph || !qFuzzyCompare(size, mSize)) {
        mPath = glyph.isNull() ? QPainterPath() : getVelmoIconFontPath(glyph, size);
        mGlyph = glyph;
        mSize = size;
    }
    return mPath;
}

void GlyphPathCache::invalidate()
{
    mPath = QPainterPath();
    mSize = -1.0;
}

} // namespace JuxWidget2::Internal
