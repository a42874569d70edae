#pragma once

#include <QColor>
#include <QCursor>

// The brush preview of the painting tools: a circle of the brush diameter in the tool colour
// and/or four ticks at its edges, outlined in a contrasting half-transparent colour. The look
// follows "PencilCursorType" (bit 1 ticks, bit 2 circle). Rebuilt only when size or colour change.
class BrushCursor
{
public:
    BrushCursor() = default;

    void update(double size, const QColor& color);
    // A standard cursor in place of the brush; the next update builds the brush again.
    void setPlainCursor(const QCursor& cursor);

    const QCursor& cursor() const { return mCursor; }
    double size() const { return mSize; }
    QColor color() const { return mColor; }
    int buildCount() const { return mBuildCount; }

    // The outline drawn around the brush colour.
    static QColor outlineColor(const QColor& color);

private:
    QCursor mCursor = QCursor(Qt::ArrowCursor);
    double mSize = -1;
    QColor mColor;
    int mBuildCount = 0;
};
