// Fuzz target: SVG path data. Any text gives a path of at most 32767 elements; a path that
// parsed, written back as absolute commands, parses again to the same elements where its
// coordinates stay within the range numbers are read in.
#include "FuzzSupport.h"

#include "utils/SvgPathData.h"

#include <QPainterPath>
#include <QString>

#include <cfloat>
#include <cmath>
#include <vector>

namespace {

constexpr int kMaxElements = 0x7fff;

QString number(double v)
{
    return QString::number(v, 'g', 17);
}

QString writePath(const QPainterPath& path)
{
    QString text;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            text += QStringLiteral("M") + number(e.x) + QLatin1Char(' ') + number(e.y) + QLatin1Char(' ');
            break;
        case QPainterPath::LineToElement:
            text += QStringLiteral("L") + number(e.x) + QLatin1Char(' ') + number(e.y) + QLatin1Char(' ');
            break;
        case QPainterPath::CurveToElement:
            text += QStringLiteral("C") + number(e.x) + QLatin1Char(' ') + number(e.y) + QLatin1Char(' ');
            break;
        case QPainterPath::CurveToDataElement:
            text += number(e.x) + QLatin1Char(' ') + number(e.y) + QLatin1Char(' ');
            break;
        }
    }
    return text;
}

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// Qt starts a subpath again after a close with a move of its own, so moves may follow moves
// (only the last counts), and its close adds a line that its lineTo would drop as empty.
std::vector<QPainterPath::Element> withoutIdleElements(const QPainterPath& path)
{
    std::vector<QPainterPath::Element> kept;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement && !kept.empty() &&
            kept.back().type == QPainterPath::MoveToElement) {
            kept.back() = e;
        } else if (e.type == QPainterPath::LineToElement && !kept.empty() && close(kept.back().x, e.x) &&
                   close(kept.back().y, e.y)) {
            continue;
        } else {
            kept.push_back(e);
        }
    }
    return kept;
}

// Numbers are read within single precision's range (beyond it they count as 0), while relative
// steps add up in double: a path that went past the range has no absolute form to read back.
bool withinReadableRange(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (std::fabs(path.elementAt(i).x) > FLT_MAX || std::fabs(path.elementAt(i).y) > FLT_MAX) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    QPainterPath path;
    const bool ok = ParsePathDataFast(QStringRef(&text), path);
    VELMO_FUZZ_CHECK(path.elementCount() <= kMaxElements + 1);
    if (!ok || path.elementCount() == 0) {
        return 0;
    }
    for (int i = 0; i < path.elementCount(); ++i) {
        VELMO_FUZZ_CHECK(std::isfinite(path.elementAt(i).x) && std::isfinite(path.elementAt(i).y));
    }
    if (!withinReadableRange(path)) {
        return 0;
    }
    const QString written = writePath(path);
    QPainterPath again;
    VELMO_FUZZ_CHECK(ParsePathDataFast(QStringRef(&written), again));
    const std::vector<QPainterPath::Element> before = withoutIdleElements(path);
    const std::vector<QPainterPath::Element> after = withoutIdleElements(again);
    VELMO_FUZZ_CHECK(before.size() == after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        VELMO_FUZZ_CHECK(before[i].type == after[i].type && close(before[i].x, after[i].x) &&
                         close(before[i].y, after[i].y));
    }
    return 0;
}
