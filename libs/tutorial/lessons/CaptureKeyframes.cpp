#include "tutorial/lessons/CaptureKeyframes.h"

#include <QEasingCurve>

#include <array>

namespace CaptureKeyframes {

namespace {

struct Segment
{
    int start;
    int end;
    QEasingCurve easing;
};

QEasingCurve bezier(double x1, double y1, double x2, double y2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}

const std::array<CaptureFrame, 8>& keyframes()
{
    static const std::array<CaptureFrame, 8> table = {{
        {QRectF(404, 350, 2, 2), QPointF(404.5, 350.5), 0, 0, 1, 334, 0},
        {QRectF(404, 350, 2, 2), QPointF(404.5, 350.5), 1, 0, 0, 330, 1},
        {QRectF(342, 78, 32, 32), QPointF(358.5, 94.5), 1, 1, 0, 330, 1},
        {QRectF(342, 78, 32, 32), QPointF(315.5, 227.5), 1, 1, 0, 330, 1},
        {QRectF(164, 176, 202, 102), QPointF(315.5, 227.5), 1, 1, 0, 334, 1},
        {QRectF(164, 176, 202, 102), QPointF(315.5, 227.5), 1, 1, 0, 334, 1},
        {QRectF(164, 176, 202, 102), QPointF(315.5, 227.5), 1, 1, 0, 334, 1},
        {QRectF(164, 176, 202, 102), QPointF(315.5, 227.5), 0, 0, 0, 334, 0},
    }};
    return table;
}

// Built once on first use and kept for the life of the process.
const std::array<Segment, 8>& segments()
{
    static const std::array<Segment, 8> table = {{
        {900, 1060, QEasingCurve(QEasingCurve::OutCubic)},
        {1220, 1230, QEasingCurve(QEasingCurve::Linear)},
        {1780, 2140, bezier(0.42, 0, 0.58, 1)},
        {2220, 2340, bezier(0.25, 0.46, 0.45, 0.94)},
        {2720, 2800, bezier(0, 0, 0.58, 1)},
        {2940, 3100, bezier(0, 0, 0.58, 1)},
        {3340, 3500, bezier(0, 0, 0.58, 1)},
        {4700, 4880, bezier(0.42, 0, 0.58, 1)},
    }};
    return table;
}

double lerp(double a, double b, double p)
{
    return a + (b - a) * p;
}

CaptureFrame interpolate(const CaptureFrame& from, const CaptureFrame& to, double p, bool jump)
{
    CaptureFrame f;
    if (jump) {
        f.selection = to.selection;
        f.cursor = to.cursor;
    } else {
        f.selection = QRectF(lerp(from.selection.x(), to.selection.x(), p),
                             lerp(from.selection.y(), to.selection.y(), p),
                             lerp(from.selection.width(), to.selection.width(), p),
                             lerp(from.selection.height(), to.selection.height(), p));
        f.cursor = QPointF(lerp(from.cursor.x(), to.cursor.x(), p), lerp(from.cursor.y(), to.cursor.y(), p));
    }
    f.maskOpacity = lerp(from.maskOpacity, to.maskOpacity, p);
    f.selectionOpacity = lerp(from.selectionOpacity, to.selectionOpacity, p);
    f.promptOpacity = lerp(from.promptOpacity, to.promptOpacity, p);
    f.promptTop = lerp(from.promptTop, to.promptTop, p);
    f.cursorOpacity = lerp(from.cursorOpacity, to.cursorOpacity, p);
    return f;
}

} // namespace

CaptureFrame frameAt(double t)
{
    const auto& frames = keyframes();
    const auto& segs = segments();
    for (size_t i = 0; i < segs.size(); ++i) {
        if (t < segs[i].start) {
            return frames[i];
        }
        if (t < segs[i].end) {
            const double p =
                segs[i].easing.valueForProgress((t - segs[i].start) / (segs[i].end - segs[i].start));
            return interpolate(frames[i], frames[(i + 1) % frames.size()], p, i == 1);
        }
    }
    return frames[0];
}

} // namespace CaptureKeyframes
