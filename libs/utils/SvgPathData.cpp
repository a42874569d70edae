#include "utils/SvgPathData.h"

#include <QVarLengthArray>

#include <cmath>

namespace {

constexpr int kMaxNumberChars = 255;
constexpr int kMaxExactChars = 10;
constexpr int kMaxElements = 0x7fff;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kPi = 3.141592653589793;
constexpr double kArcSegmentLimit = 1.5717963267948964; // a quarter turn and a little

using Numbers = QVarLengthArray<double, 8>;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool startsNumber(QChar c)
{
    return isDigit(c) || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
}

class Reader
{
public:
    explicit Reader(const QStringRef& text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek() const { return m_text.at(m_pos); }
    QChar take() { return m_text.at(m_pos++); }

    void skipSpaces()
    {
        while (!atEnd() && peek().isSpace()) {
            ++m_pos;
        }
    }

    // Skips white space but stops on the last character, which is then taken as a command.
    void skipSpacesKeepLast()
    {
        while (m_pos < m_text.size() - 1 && peek().isSpace()) {
            ++m_pos;
        }
    }

    // flagPattern: the arc's "rrrffrr", where positions 3 and 4 of each group are single-digit flags.
    void readNumbers(Numbers& out, bool flagPattern)
    {
        skipSpaces();
        while (!atEnd() && startsNumber(peek())) {
            const int slot = out.size() % 7;
            if (flagPattern && (slot == 3 || slot == 4)) {
                const QChar c = peek();
                if (c != QLatin1Char('0') && c != QLatin1Char('1')) {
                    break;
                }
                ++m_pos;
                out.append(c == QLatin1Char('1') ? 1 : 0);
            } else {
                out.append(readNumber());
            }
            skipSpaces();
            if (!atEnd() && peek() == QLatin1Char(',')) {
                ++m_pos;
            }
            skipSpaces();
        }
    }

private:
    void collectDigits(char* buf, int& len)
    {
        while (!atEnd() && isDigit(peek()) && len < kMaxNumberChars) {
            buf[len++] = char(take().unicode());
        }
    }

    double readNumber()
    {
        char buf[kMaxNumberChars + 1];
        int len = 0;
        if (peek() == QLatin1Char('-')) {
            buf[len++] = '-';
            ++m_pos;
        } else if (peek() == QLatin1Char('+')) {
            ++m_pos;
        }
        collectDigits(buf, len);
        if (!atEnd() && peek() == QLatin1Char('.') && len < kMaxNumberChars) {
            buf[len++] = '.';
            ++m_pos;
        }
        collectDigits(buf, len);
        bool exponent = false;
        if (!atEnd() && (peek() == QLatin1Char('e') || peek() == QLatin1Char('E')) && len < kMaxNumberChars) {
            exponent = true;
            buf[len++] = char(take().unicode());
            if (!atEnd() && (peek() == QLatin1Char('-') || peek() == QLatin1Char('+')) &&
                len < kMaxNumberChars) {
                buf[len++] = char(take().unicode());
            }
            collectDigits(buf, len);
        }
        if (!exponent && len < kMaxExactChars) {
            return exactValue(buf, len);
        }
        bool ok = false;
        const double value = QByteArray(buf, len).toDouble(&ok);
        if (!ok || std::fpclassify(float(value)) != FP_NORMAL) {
            return 0;
        }
        return value;
    }

    // Short plain numbers are converted in integers, without rounding surprises.
    static double exactValue(const char* buf, int len)
    {
        bool negative = false;
        qint64 digits = 0;
        int decimals = 0;
        bool afterPoint = false;
        for (int i = 0; i < len; ++i) {
            const char c = buf[i];
            if (c == '-') {
                negative = true;
            } else if (c == '.') {
                afterPoint = true;
            } else {
                digits = digits * 10 + (c - '0');
                if (afterPoint) {
                    ++decimals;
                }
            }
        }
        double value = double(digits);
        for (int i = 0; i < decimals; ++i) {
            value /= 10;
        }
        return negative ? -value : value;
    }

    const QStringRef& m_text;
    int m_pos = 0;
};

// The SVG arc from the current point (x0, y0) to (x, y), as cubic curves.
void appendArc(QPainterPath& path, double x0, double y0, double rx, double ry, double rotation, int largeArc,
               int sweep, double x, double y)
{
    if (rx * rx == 0 || ry * ry == 0) {
        return;
    }
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    const double phi = rotation * kDegToRad;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);

    const double dx = (x0 - x) / 2;
    const double dy = (y0 - y) / 2;
    const double x1p = cosPhi * dx + sinPhi * dy;
    const double y1p = -sinPhi * dx + cosPhi * dy;
    const double lambda = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry);
    if (lambda > 1) {
        const double scale = std::sqrt(lambda);
        rx *= scale;
        ry *= scale;
    }

    auto toUnit = [&](double px, double py, double& ux, double& uy) {
        ux = (cosPhi / rx) * px + (sinPhi / rx) * py;
        uy = (-sinPhi / ry) * px + (cosPhi / ry) * py;
    };
    double X0, Y0, X1, Y1;
    toUnit(x0, y0, X0, Y0);
    toUnit(x, y, X1, Y1);
    const double d = (X1 - X0) * (X1 - X0) + (Y1 - Y0) * (Y1 - Y0);
    if (d == 0) {
        return;
    }
    double s = qMax(1 / d - 0.25, 0.0);
    s = std::sqrt(s);
    if (sweep == largeArc) {
        s = -s;
    }
    const double xc = (X0 + X1) / 2 - s * (Y1 - Y0);
    const double yc = (Y0 + Y1) / 2 + s * (X1 - X0);

    const double theta0 = std::atan2(Y0 - yc, X0 - xc);
    const double theta1 = std::atan2(Y1 - yc, X1 - xc);
    double delta = theta1 - theta0;
    if (delta < 0 && sweep) {
        delta += 2 * kPi;
    } else if (delta > 0 && !sweep) {
        delta -= 2 * kPi;
    }

    const int segments = int(std::ceil(std::fabs(delta / kArcSegmentLimit)));
    auto fromUnit = [&](double ux, double uy) {
        return QPointF(cosPhi * rx * ux - sinPhi * ry * uy, sinPhi * rx * ux + cosPhi * ry * uy);
    };
    for (int i = 0; i < segments; ++i) {
        const double a = theta0 + i * delta / segments;
        const double b = theta0 + (i + 1) * delta / segments;
        const double h = (b - a) / 2;
        const double sinHalf = std::sin(h / 2);
        const double t = (8.0 / 3.0) * sinHalf * sinHalf / std::sin(h);
        const double p1x = xc + std::cos(a) - t * std::sin(a);
        const double p1y = yc + std::sin(a) + t * std::cos(a);
        const double p3x = xc + std::cos(b);
        const double p3y = yc + std::sin(b);
        const double p2x = p3x + t * std::sin(b);
        const double p2y = p3y - t * std::cos(b);
        path.cubicTo(fromUnit(p1x, p1y), fromUnit(p2x, p2y), fromUnit(p3x, p3y));
    }
}

int valuesNeeded(QChar command)
{
    switch (command.toLower().unicode()) {
    case 'm':
    case 'l':
    case 't':
        return 2;
    case 'h':
    case 'v':
    case 'z':
        return 1;
    case 'c':
        return 6;
    case 's':
    case 'q':
        return 4;
    case 'a':
        return 7;
    default:
        return 0;
    }
}

} // namespace

bool ParsePathDataFast(const QStringRef& data, QPainterPath& path)
{
    Reader reader(data);
    double x = 0, y = 0;   // current point
    double x0 = 0, y0 = 0; // start of the current subpath
    double cx = 0, cy = 0; // last control point
    QChar last;
    Numbers numbers;

    while (!reader.atEnd()) {
        reader.skipSpacesKeepLast();
        QChar command = reader.take();
        numbers.clear();
        reader.readNumbers(numbers, command == QLatin1Char('a') || command == QLatin1Char('A'));
        if (command == QLatin1Char('z') || command == QLatin1Char('Z')) {
            numbers.append(0);
        }

        int index = 0;
        while (index < numbers.size()) {
            const int needed = valuesNeeded(command);
            if (needed == 0 || numbers.size() - index < needed) {
                return false;
            }
            const double* v = numbers.constData() + index;
            index += needed;
            const bool relative = command.isLower();
            const double ox = relative ? x : 0;
            const double oy = relative ? y : 0;
            double ex = x, ey = y;

            switch (command.toLower().unicode()) {
            case 'm':
                ex = v[0] + ox;
                ey = v[1] + oy;
                path.moveTo(ex, ey);
                x0 = ex;
                y0 = ey;
                command = relative ? QLatin1Char('l') : QLatin1Char('L');
                break;
            case 'l':
                ex = v[0] + ox;
                ey = v[1] + oy;
                path.lineTo(ex, ey);
                break;
            case 'h':
                ex = v[0] + ox;
                path.lineTo(ex, ey);
                break;
            case 'v':
                ey = v[0] + oy;
                path.lineTo(ex, ey);
                break;
            case 'c':
                cx = v[2] + ox;
                cy = v[3] + oy;
                ex = v[4] + ox;
                ey = v[5] + oy;
                path.cubicTo(v[0] + ox, v[1] + oy, cx, cy, ex, ey);
                break;
            case 's': {
                double c1x = x, c1y = y;
                if (QStringLiteral("CcSs").contains(last)) {
                    c1x = 2 * x - cx;
                    c1y = 2 * y - cy;
                }
                cx = v[0] + ox;
                cy = v[1] + oy;
                ex = v[2] + ox;
                ey = v[3] + oy;
                path.cubicTo(c1x, c1y, cx, cy, ex, ey);
                break;
            }
            case 'q':
                cx = v[0] + ox;
                cy = v[1] + oy;
                ex = v[2] + ox;
                ey = v[3] + oy;
                path.quadTo(cx, cy, ex, ey);
                break;
            case 't': {
                double c1x = x, c1y = y;
                if (QStringLiteral("QqTt").contains(last)) {
                    c1x = 2 * x - cx;
                    c1y = 2 * y - cy;
                }
                cx = c1x;
                cy = c1y;
                ex = v[0] + ox;
                ey = v[1] + oy;
                path.quadTo(cx, cy, ex, ey);
                break;
            }
            case 'a':
                ex = v[5] + ox;
                ey = v[6] + oy;
                appendArc(path, x, y, v[0], v[1], v[2], int(v[3]), int(v[4]), ex, ey);
                break;
            case 'z':
                path.closeSubpath();
                ex = x0;
                ey = y0;
                break;
            }
            x = ex;
            y = ey;
            last = command;
            if (path.elementCount() > kMaxElements) {
                return false;
            }
        }
    }
    return true;
}
