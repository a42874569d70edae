#include "translation/TranslateTextLayout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <functional>

namespace TranslateTextLayout {

namespace {

constexpr int kUnboundedWidth = 16777215;
constexpr double kGapShare = 0.2;
constexpr int kThicknessTextLimit = 256;

// A raw font as far as its glyph outlines go.
struct RawFontKey
{
    QString family;
    QString style;
    double pixelSize = 0;
    int weight = 0;
    int slant = 0;

    bool operator==(const RawFontKey& other) const
    {
        return pixelSize == other.pixelSize && weight == other.weight && slant == other.slant &&
               family == other.family && style == other.style;
    }
};

uint qHash(const RawFontKey& key, uint seed = 0)
{
    uint h = ::qHash(key.family, seed);
    h = 31 * h + ::qHash(key.style);
    h = 31 * h + ::qHash(key.pixelSize);
    h = 31 * h + uint(key.weight);
    return 31 * h + uint(key.slant);
}

constexpr int kMaxCachedOutlines = 200000;

// Outlines are asked for again and again while a size is searched: their bounds are kept per
// font and glyph. The font is looked up once per glyph run, each glyph in that font's table.
QHash<quint32, QRectF>& outlineBoundsOf(const QRawFont& font)
{
    static QHash<RawFontKey, QHash<quint32, QRectF>> cache;
    const RawFontKey key{font.familyName(), font.styleName(), font.pixelSize(), int(font.weight()), int(font.style())};
    auto found = cache.find(key);
    if (found == cache.end()) {
        int total = 0;
        for (const QHash<quint32, QRectF>& glyphs : qAsConst(cache)) {
            total += glyphs.size();
        }
        if (total > kMaxCachedOutlines) {
            cache.clear();
        }
        found = cache.insert(key, {});
    }
    return *found;
}

// Lays the text out alone on one unbounded line.
QList<QGlyphRun> singleLineRuns(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(kUnboundedWidth);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    return layout.glyphRuns();
}

int bisect(int hi, const std::function<bool(int)>& fits)
{
    int lo = 1;
    int best = 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

} // namespace

bool mapQuadToFrame(const QPolygonF& points, QTransform* transform, QRectF* frame)
{
    if (points.size() < 4) {
        return false;
    }
    const QPointF p0 = points[0];
    const QPointF along = points[1] - p0;
    const QPointF across = points[3] - p0;
    const double g = std::hypot(along.x(), along.y());
    const double h = std::hypot(across.x(), across.y());
    if (g <= 1 || h <= 1) {
        return false;
    }
    *transform = QTransform(along.x() / g, along.y() / g, across.x() / h, across.y() / h, p0.x(), p0.y());
    *frame = QRectF(0, 0, g, h);
    return true;
}

bool mapQuadToVerticalFrame(const QPolygonF& points, QTransform* transform, QRectF* frame)
{
    if (points.size() < 4) {
        return false;
    }
    const QPointF p0 = points[0];
    const QPointF p3 = points[3];
    const QPointF down = points[1] - p0;
    const QPointF across = p0 - p3;
    const double l = std::hypot(down.x(), down.y());
    const double m = std::hypot(across.x(), across.y());
    if (l <= 1 || m <= 1) {
        return false;
    }
    *transform = QTransform(across.x() / m, across.y() / m, down.x() / l, down.y() / l, p3.x(), p3.y());
    *frame = QRectF(0, 0, m, l);
    return true;
}

QRectF glyphInkBounds(const QList<QGlyphRun>& runs)
{
    QRectF united;
    for (const QGlyphRun& run : runs) {
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        const QRawFont font = run.rawFont();
        const int n = std::min(glyphs.size(), positions.size());
        QHash<quint32, QRectF>& bounds = outlineBoundsOf(font);
        QRectF runInk;
        for (int i = 0; i < n; ++i) {
            auto known = bounds.constFind(glyphs[i]);
            if (known == bounds.constEnd()) {
                known = bounds.insert(glyphs[i], font.pathForGlyph(glyphs[i]).boundingRect());
            }
            const QRectF outline = *known;
            if (!outline.isEmpty()) {
                runInk = runInk.united(outline.translated(positions[i]));
            }
        }
        if (runInk.isEmpty()) {
            runInk = run.boundingRect();
        }
        if (!runInk.isEmpty()) {
            united = united.united(runInk);
        }
    }
    return united;
}

QFont fontWithPointSize(const QFont& font, double size)
{
    QFont copy(font);
    copy.setPointSizeF(std::max(size, 1.0));
    return copy;
}

QFont antialiasedFont(const QFont& font, int pointSize)
{
    QFont copy(font);
    copy.setStyleStrategy(QFont::PreferAntialias);
    copy.setPointSize(std::max(pointSize, 1));
    return copy;
}

Qt::Alignment horizontalAlignmentFlag(int textAlignment)
{
    return textAlignment == 1 ? Qt::AlignHCenter : textAlignment == 2 ? Qt::AlignRight : Qt::AlignLeft;
}

namespace {

// Lays the text out. With a height limit (a size search) only whether it fits is wanted: caret
// positions are left out and the layout stops at the first line that fails, or once it is higher
// than the limit.
BlockTextLayout layoutLines(const QString& text, const QFont& font, double width, Qt::Alignment alignment,
                            double heightLimit)
{
    BlockTextLayout result;
    result.fits = true;
    if (text.isEmpty() || width <= 0) {
        result.fits = false;
        return result;
    }
    const bool searching = heightLimit >= 0;
    const double e =
        std::max(QFontMetricsF(font).tightBoundingRect(QStringLiteral("Ag\u4e2d")).height(), 1.0);
    const double gap = kGapShare * e;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    int offset = 0;
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WordWrap);
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QTextLine> lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, 0));
            lines << line;
        }
        layout.endLayout();
        if (lines.isEmpty()) {
            BlockTextLine empty;
            empty.textStart = offset;
            empty.inkHeight = e;
            empty.y = (result.lines.isEmpty() ? 0 : gap) + result.height;
            result.height = empty.y + e;
            result.lines << empty;
        }
        for (const QTextLine& line : lines) {
            BlockTextLine out;
            out.glyphRuns = line.glyphRuns();
            const QRectF ink = glyphInkBounds(out.glyphRuns);
            out.textStart = offset + line.textStart();
            out.textLength = line.textLength();
            out.inkTop = ink.isEmpty() ? 0 : ink.top();
            out.inkHeight = ink.isEmpty() ? e : ink.height();
            out.y = (result.lines.isEmpty() ? 0 : gap) + result.height;
            if (!searching) {
                out.caretX.reserve(out.textLength + 1);
                for (int i = 0; i <= out.textLength; ++i) {
                    out.caretX << line.cursorToX(line.textStart() + i);
                }
            }
            const bool inside = width + 0.5 >= line.naturalTextWidth() &&
                                (ink.isEmpty() || (ink.left() >= -0.5 && width + 0.5 >= ink.right()));
            result.fits = result.fits && inside;
            result.height = out.y + out.inkHeight;
            result.lines << out;
            if (searching && (!result.fits || result.height > heightLimit + 0.5)) {
                return result;
            }
        }
        if (searching && result.height > heightLimit + 0.5) {
            return result;
        }
        offset += paragraph.size() + 1;
    }
    return result;
}

} // namespace

BlockTextLayout layoutBlockText(const QString& text, const QFont& font, double width, Qt::Alignment alignment)
{
    return layoutLines(text, font, width, alignment, -1);
}

VerticalTextLayout layoutVerticalBlockText(const QString& text, const QFont& font, const QRectF& frame,
                                           int verticalAlignment)
{
    VerticalTextLayout result;
    const QString simple = text.simplified();
    if (simple.isEmpty() || frame.isEmpty()) {
        return result;
    }
    const QRectF reference = QFontMetricsF(font).tightBoundingRect(QStringLiteral("\u4e2d"));
    const double w = reference.width();
    const double h = reference.height();
    double b = 0;
    double c = 0;
    for (int i = 0; i < simple.size(); ++i) {
        VerticalTextCell cell;
        cell.glyphRuns = singleLineRuns(simple.mid(i, 1), font);
        cell.inkBounds = glyphInkBounds(cell.glyphRuns);
        if (cell.inkBounds.isEmpty()) {
            cell.inkBounds = QRectF(0, 0, std::max(w, 1.0), std::max(h, 1.0));
        }
        cell.characterIndex = i;
        b = std::max(b, cell.inkBounds.width());
        c = std::max(c, cell.inkBounds.height());
        result.cells << cell;
    }
    const double d = kGapShare * c;
    if (d + c <= 0) {
        return result;
    }
    const int rows = int(std::floor((frame.height() + d) / (d + c)));
    if (rows <= 0) {
        return result;
    }
    const int n = result.cells.size();
    const int k = (n + rows - 1) / rows;
    const int columns = std::max(k, 1);
    const int used = std::max((n + columns - 1) / columns, 1);
    const double o = kGapShare * b;
    const double totalWidth = (columns - 1) * o + columns * b;
    const double totalHeight = (used - 1) * d + used * c;
    result.fits = totalWidth <= frame.width() + 0.5 && totalHeight <= frame.height() + 0.5;
    result.columnCount = columns;
    const double x0 = frame.left() + std::max(frame.width() - totalWidth, 0.0) * 0.5;
    const double slack = std::max(frame.height() - totalHeight, 0.0);
    const double y0 = frame.top() + (verticalAlignment == 1   ? slack * 0.5
                                     : verticalAlignment == 2 ? slack
                                                              : 0.0);
    for (int j = 0; j < n; ++j) {
        VerticalTextCell& cell = result.cells[j];
        cell.column = j / used;
        cell.cellRect = QRectF((columns - cell.column - 1) * (o + b) + x0, (j % used) * (d + c) + y0, b, c);
        cell.glyphOffset =
            QPointF((b - cell.inkBounds.width()) * 0.5 + cell.cellRect.x() - cell.inkBounds.left(),
                    (c - cell.inkBounds.height()) * 0.5 + cell.cellRect.y() - cell.inkBounds.top());
    }
    return result;
}

int fitHorizontalFontSize(const QString& text, const QRectF& frame, const QFont& baseFont,
                          Qt::Alignment alignment)
{
    if (text.isEmpty() || frame.isEmpty()) {
        return 0;
    }
    const int hi = std::max(1, int(std::ceil(2 * frame.height())));
    return bisect(hi, [&](int size) {
        const BlockTextLayout layout =
            layoutLines(text, fontWithPointSize(baseFont, size), frame.width(), alignment, frame.height());
        return layout.fits && layout.height <= frame.height() + 0.5;
    });
}

int fitVerticalFontSize(const QString& text, const QRectF& frame, const QFont& baseFont)
{
    const QString simple = text.simplified();
    if (simple.isEmpty() || frame.isEmpty()) {
        return 0;
    }
    const int hi = std::max(1, int(std::ceil(2 * std::min(frame.width(), frame.height()))));
    return bisect(hi, [&](int size) {
        return layoutVerticalBlockText(simple, antialiasedFont(baseFont, size), frame, 0).fits;
    });
}

namespace {

// The largest size whose ink, as `inkAcross` measures it, stays within a line's thickness.
template <class InkAcross>
int thicknessFontSize(const QString& text, double thickness, const QFont& baseFont, InkAcross inkAcross)
{
    const QString simple = text.simplified().left(kThicknessTextLimit);
    if (simple.isEmpty() || thickness <= 0) {
        return 0;
    }
    const int hi = std::max(1, int(std::ceil(3 * thickness)));
    return bisect(
        hi, [&](int size) { return inkAcross(simple, antialiasedFont(baseFont, size)) <= thickness + 0.5; });
}

QRectF inkBounds(const QString& text, const QFont& font)
{
    const QRectF ink = glyphInkBounds(singleLineRuns(text, font));
    return ink.isEmpty() ? QFontMetricsF(font).tightBoundingRect(text) : ink;
}

} // namespace

int lineThicknessFontSize(const QString& text, double thickness, const QFont& baseFont)
{
    return thicknessFontSize(text, thickness, baseFont, [](const QString& simple, const QFont& font) {
        return inkBounds(simple, font).height();
    });
}

int columnThicknessFontSize(const QString& text, double thickness, const QFont& baseFont)
{
    return thicknessFontSize(text, thickness, baseFont, [](const QString& simple, const QFont& font) {
        double widest = 0;
        for (int i = 0; i < simple.size(); ++i) {
            widest = std::max(widest, inkBounds(simple.mid(i, 1), font).width());
        }
        return widest;
    });
}

} // namespace TranslateTextLayout
