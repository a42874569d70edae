#include "style/BackgroundParser.h"

#include <QHash>
#include <QPair>
#include <QStringList>

#include <cmath>

using velmo::style::kBackgroundMaxChars;
using velmo::style::kBackgroundMaxLayers;
using velmo::style::kGradientMaxStops;

double CssLength::resolve(double reference, double fallback) const
{
    switch (unit) {
    case UnitPx:
    case UnitDegrees:
        return value;
    case UnitPercent:
        return value / 100.0 * reference + offset;
    default:
        return fallback;
    }
}

namespace {

// A failure with its message; an empty message means "no message of its own".
struct Failure
{
    QString message;
};

QStringList splitTopLevel(const QString& text, QChar separator)
{
    QStringList pieces;
    int depth = 0;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == separator && depth == 0) {
            pieces.append(text.mid(start, i - start).trimmed());
            start = i + 1;
        }
    }
    pieces.append(text.mid(start).trimmed());
    return pieces;
}

QStringList splitTopLevelWhitespace(const QString& text)
{
    QStringList tokens;
    int depth = 0;
    QString current;
    for (const QChar c : text) {
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        }
        if (c.isSpace() && depth == 0) {
            if (!current.isEmpty()) {
                tokens.append(current);
                current.clear();
            }
            continue;
        }
        current.append(c);
    }
    if (!current.isEmpty()) {
        tokens.append(current);
    }
    return tokens;
}

bool parseNumber(const QString& text, double* value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        return false;
    }
    *value = v;
    return true;
}

bool parseLength(const QString& text, bool allowAuto, CssLength* out)
{
    const QString t = text.trimmed().toLower();
    if (allowAuto && t == QLatin1String("auto")) {
        *out = CssLength{0, UnitAuto, 0};
        return true;
    }
    for (const QChar c : t) {
        if (c.isSpace()) {
            return false;
        }
    }
    double v = 0;
    if (t.endsWith(QLatin1Char('%'))) {
        if (!parseNumber(t.chopped(1), &v)) {
            return false;
        }
        *out = CssLength{v, UnitPercent, 0};
        return true;
    }
    if (t.endsWith(QLatin1String("px"))) {
        if (!parseNumber(t.chopped(2), &v)) {
            return false;
        }
        *out = CssLength{v, UnitPx, 0};
        return true;
    }
    if (!parseNumber(t, &v) || v != 0) {
        return false;
    }
    *out = CssLength{0, UnitPx, 0};
    return true;
}

bool parseCalc(const QString& text, CssLength* out)
{
    const QString t = text.trimmed().toLower();
    if (!t.startsWith(QLatin1String("calc(")) || !t.endsWith(QLatin1Char(')'))) {
        return false;
    }
    const QStringList tokens = splitTopLevelWhitespace(t.mid(5, t.size() - 6));
    if (tokens.size() != 3) {
        return false;
    }
    const QString& op = tokens.at(1);
    if (op != QLatin1String("+") && op != QLatin1String("-")) {
        return false;
    }
    double percent = 0;
    double pixels = 0;
    for (int i : {0, 2}) {
        const QString& operand = tokens.at(i);
        if (!operand.endsWith(QLatin1Char('%')) && !operand.endsWith(QLatin1String("px"))) {
            return false;
        }
        CssLength length;
        if (!parseLength(operand, false, &length)) {
            return false;
        }
        const double sign = (i == 2 && op == QLatin1String("-")) ? -1.0 : 1.0;
        (length.unit == UnitPercent ? percent : pixels) += sign * length.value;
    }
    if (!std::isfinite(percent) || !std::isfinite(pixels)) {
        return false;
    }
    *out = CssLength{percent, UnitPercent, pixels};
    return true;
}

bool parseAngle(const QString& text, bool allowBareZero, double* degrees)
{
    const QString t = text.trimmed().toLower();
    static const QPair<QLatin1String, double> units[] = {
        {QLatin1String("grad"), 0.9},
        {QLatin1String("turn"), 360.0},
        {QLatin1String("deg"), 1.0},
        {QLatin1String("rad"), 57.29577951308232},
    };
    for (const auto& unit : units) {
        if (t.endsWith(unit.first)) {
            double v = 0;
            if (!parseNumber(t.chopped(unit.first.size()), &v)) {
                return false;
            }
            const double result = v * unit.second;
            if (!std::isfinite(result)) {
                return false;
            }
            *degrees = result;
            return true;
        }
    }
    double v = 0;
    if (!allowBareZero || !parseNumber(t, &v) || v != 0) {
        return false;
    }
    *degrees = 0;
    return true;
}

double clamp01(double v)
{
    return qBound(0.0, v, 1.0);
}

// A number out of `whole`, or a percentage, as a fraction from 0 to 1.
bool parseBackgroundFraction(const QString& text, double whole, double* out)
{
    const QString t = text.trimmed();
    const bool percent = t.endsWith(QLatin1Char('%'));
    double v = 0;
    if (!parseNumber(percent ? t.chopped(1) : t, &v)) {
        return false;
    }
    *out = clamp01(v / (percent ? 100.0 : whole));
    return true;
}

bool parseRgbComponent(const QString& text, double* out)
{
    return parseBackgroundFraction(text, 255.0, out);
}

bool parseAlpha(const QString& text, double* out)
{
    return parseBackgroundFraction(text, 1.0, out);
}

bool parseHue(const QString& text, double* out)
{
    const QString t = text.trimmed().toLower();
    double degrees = 0;
    bool hasUnit = false;
    for (const char* unit : {"deg", "grad", "rad", "turn"}) {
        if (t.endsWith(QLatin1String(unit))) {
            hasUnit = true;
            break;
        }
    }
    if (hasUnit) {
        if (!parseAngle(t, false, &degrees)) {
            return false;
        }
    } else if (!parseNumber(t, &degrees)) {
        return false;
    }
    double h = std::fmod(degrees, 360.0);
    if (h < 0) {
        h += 360.0;
    }
    if (!(h < 360.0)) {
        h = 0;
    }
    *out = h;
    return true;
}

bool parsePercentOnly(const QString& text, double* out)
{
    const QString t = text.trimmed();
    double v = 0;
    if (!t.endsWith(QLatin1Char('%')) || !parseNumber(t.chopped(1), &v)) {
        return false;
    }
    *out = clamp01(v / 100.0);
    return true;
}

bool hexValue(QChar c, int* value)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') {
        *value = u - '0';
    } else if (u >= 'a' && u <= 'f') {
        *value = u - 'a' + 10;
    } else if (u >= 'A' && u <= 'F') {
        *value = u - 'A' + 10;
    } else {
        return false;
    }
    return true;
}

bool parseHashColor(const QString& digits, QColor* out)
{
    QVector<int> v;
    v.reserve(digits.size());
    for (const QChar c : digits) {
        int d = 0;
        if (!hexValue(c, &d)) {
            return false;
        }
        v.append(d);
    }
    switch (v.size()) {
    case 3:
        *out = QColor(v[0] * 17, v[1] * 17, v[2] * 17, 255);
        return true;
    case 4:
        *out = QColor(v[0] * 17, v[1] * 17, v[2] * 17, v[3] * 17);
        return true;
    case 6:
        *out = QColor(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], 255);
        return true;
    case 8:
        *out = QColor(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], v[6] * 16 + v[7]);
        return true;
    default:
        return false;
    }
}

bool parseColorFunction(const QString& name, const QStringList& args, QColor* out)
{
    const bool rgb = name == QLatin1String("rgb") || name == QLatin1String("rgba");
    const bool hsl = name == QLatin1String("hsl") || name == QLatin1String("hsla");
    if (!rgb && !hsl) {
        return false;
    }
    const bool withAlpha = name.endsWith(QLatin1Char('a'));
    if (args.size() != (withAlpha ? 4 : 3)) {
        return false;
    }
    double alpha = 1.0;
    if (withAlpha && !parseAlpha(args.at(3), &alpha)) {
        return false;
    }
    if (rgb) {
        double r = 0, g = 0, b = 0;
        if (!parseRgbComponent(args.at(0), &r) || !parseRgbComponent(args.at(1), &g) ||
            !parseRgbComponent(args.at(2), &b)) {
            return false;
        }
        *out = QColor::fromRgbF(r, g, b, alpha);
        return true;
    }
    double h = 0, s = 0, l = 0;
    if (!parseHue(args.at(0), &h) || !parsePercentOnly(args.at(1), &s) || !parsePercentOnly(args.at(2), &l)) {
        return false;
    }
    *out = QColor::fromHslF(h / 360.0, s, l, alpha);
    return true;
}

bool parseColor(const QString& text, QColor* out, Failure* failure)
{
    const QString t = text.trimmed();
    bool ok = false;
    if (t.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0) {
        *out = QColor(0, 0, 0, 0);
        ok = true;
    } else if (t.startsWith(QLatin1Char('#'))) {
        ok = parseHashColor(t.mid(1), out);
    } else {
        const int open = t.indexOf(QLatin1Char('('));
        if (open >= 1 && t.endsWith(QLatin1Char(')'))) {
            ok = parseColorFunction(t.left(open).trimmed().toLower(),
                                    splitTopLevel(t.mid(open + 1, t.size() - open - 2), QLatin1Char(',')),
                                    out);
        } else if (open < 0) {
            const QColor named(t);
            ok = named.isValid();
            if (ok) {
                *out = named;
            }
        }
    }
    if (!ok) {
        failure->message = QStringLiteral("Unsupported color: %1").arg(t);
    }
    return ok;
}

// One colour-stop argument: a colour and up to two positions.
bool parseColorStop(const QString& arg, int kind, QVector<ColorStop>* entries, Failure* failure)
{
    const int n = arg.size();
    int i = 0;
    while (i < n && arg.at(i).isSpace()) {
        ++i;
    }
    if (i == n) {
        failure->message = QStringLiteral("Missing color");
        return false;
    }
    int j = i;
    if (arg.at(i) == QLatin1Char('#')) {
        j = i + 1;
        int digit = 0;
        while (j < n && hexValue(arg.at(j), &digit)) {
            ++j;
        }
    } else {
        while (j < n && (arg.at(j).isLetter() || arg.at(j) == QLatin1Char('-'))) {
            ++j;
        }
        if (j == i) {
            // A colour hint or a stray position: no colour stop at all.
            failure->message.clear();
            return false;
        }
        if (j < n && arg.at(j) == QLatin1Char('(')) {
            int depth = 0;
            int k = j;
            for (; k < n; ++k) {
                if (arg.at(k) == QLatin1Char('(')) {
                    ++depth;
                } else if (arg.at(k) == QLatin1Char(')') && --depth == 0) {
                    break;
                }
            }
            if (k >= n) {
                failure->message = QStringLiteral("Unclosed color function");
                return false;
            }
            j = k + 1;
        }
    }
    ColorStop stop;
    if (!parseColor(arg.mid(i, j - i), &stop.color, failure)) {
        return false;
    }
    const QString rest = arg.mid(j);
    if (rest.trimmed().isEmpty()) {
        entries->append(stop);
        return true;
    }
    if (!arg.at(j).isSpace()) {
        failure->message = QStringLiteral("A color stop position must be separated by whitespace");
        return false;
    }
    const QStringList tokens = splitTopLevelWhitespace(rest);
    if (tokens.size() >= 3) {
        failure->message = QStringLiteral("A color stop accepts at most two positions");
        return false;
    }
    for (const QString& token : tokens) {
        CssLength position;
        bool ok = false;
        if (kind == GradientConic) {
            if (token.endsWith(QLatin1Char('%'))) {
                ok = parseLength(token, false, &position) && position.unit == UnitPercent;
            } else {
                double degrees = 0;
                ok = parseAngle(token, true, &degrees);
                position = CssLength{degrees, UnitDegrees, 0};
            }
        } else {
            ok = parseLength(token, false, &position) || parseCalc(token, &position);
        }
        if (!ok) {
            failure->message = QStringLiteral("Unsupported color stop position: %1").arg(token);
            return false;
        }
        stop.position = position;
        entries->append(stop);
    }
    return true;
}

struct LinearKeyword
{
    double angle;
    int corner;
};

const QHash<QString, LinearKeyword>& linearKeywords()
{
    // Built once, thread-safely, and only read afterwards.
    static const QHash<QString, LinearKeyword> keywords = {
        {QStringLiteral("to top"), {0, CornerNone}},
        {QStringLiteral("to right"), {90, CornerNone}},
        {QStringLiteral("to bottom"), {180, CornerNone}},
        {QStringLiteral("to left"), {270, CornerNone}},
        {QStringLiteral("to top right"), {180, CornerTopRight}},
        {QStringLiteral("to right top"), {180, CornerTopRight}},
        {QStringLiteral("to bottom right"), {180, CornerBottomRight}},
        {QStringLiteral("to right bottom"), {180, CornerBottomRight}},
        {QStringLiteral("to bottom left"), {180, CornerBottomLeft}},
        {QStringLiteral("to left bottom"), {180, CornerBottomLeft}},
        {QStringLiteral("to top left"), {180, CornerTopLeft}},
        {QStringLiteral("to left top"), {180, CornerTopLeft}},
    };
    return keywords;
}

bool parseLinearPrelude(const QString& arg, BackgroundLayer* layer, Failure* failure)
{
    const QString t = arg.trimmed().toLower().simplified();
    const auto it = linearKeywords().constFind(t);
    if (it != linearKeywords().constEnd()) {
        layer->angle = it->angle;
        layer->corner = it->corner;
        return true;
    }
    double degrees = 0;
    if (!parseAngle(t, false, &degrees)) {
        failure->message = QStringLiteral("Unsupported linear gradient direction: %1").arg(arg);
        return false;
    }
    layer->angle = degrees;
    layer->corner = CornerNone;
    return true;
}

bool parsePosition(const QString& text, CssLength* x, CssLength* y)
{
    const QStringList tokens = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tokens.isEmpty()) {
        return false;
    }
    const CssLength half{50, UnitPercent, 0};
    CssLength a;
    CssLength b;
    if (tokens.size() == 1 && parseLength(tokens.at(0), false, &a)) {
        *x = a;
        *y = half;
        return true;
    }
    if (tokens.size() == 2) {
        const bool firstLength = parseLength(tokens.at(0), false, &a);
        const bool secondLength = parseLength(tokens.at(1), false, &b);
        if (firstLength && secondLength) {
            *x = a;
            *y = b;
            return true;
        }
        if (firstLength && tokens.at(1).compare(QLatin1String("center"), Qt::CaseInsensitive) == 0) {
            *x = a;
            *y = half;
            return true;
        }
        if (secondLength && tokens.at(0).compare(QLatin1String("center"), Qt::CaseInsensitive) == 0) {
            *x = half;
            *y = b;
            return true;
        }
    }
    bool hasX = false;
    bool hasY = false;
    int centers = 0;
    CssLength rx = half;
    CssLength ry = half;
    for (const QString& token : tokens) {
        const QString t = token.toLower();
        if (t == QLatin1String("left") || t == QLatin1String("right")) {
            if (hasX) {
                return false;
            }
            hasX = true;
            rx = CssLength{t == QLatin1String("left") ? 0.0 : 100.0, UnitPercent, 0};
        } else if (t == QLatin1String("top") || t == QLatin1String("bottom")) {
            if (hasY) {
                return false;
            }
            hasY = true;
            ry = CssLength{t == QLatin1String("top") ? 0.0 : 100.0, UnitPercent, 0};
        } else if (t == QLatin1String("center")) {
            if (++centers > 2) {
                return false;
            }
        } else {
            return false;
        }
    }
    for (int i = 0; i < centers; ++i) {
        if (!hasX) {
            hasX = true;
        } else if (!hasY) {
            hasY = true;
        } else {
            return false;
        }
    }
    *x = rx;
    *y = ry;
    return true;
}

bool parseRadialPrelude(const QString& arg, BackgroundLayer* layer, Failure* failure)
{
    const QString s = arg.simplified();
    if (s.isEmpty()) {
        failure->message = QStringLiteral("Empty radial gradient prelude");
        return false;
    }
    const int at = s.toLower().indexOf(QLatin1String(" at "));
    const QString shape = at >= 0 ? s.left(at).trimmed() : s;
    const QString position = at >= 0 ? s.mid(at + 4).trimmed() : QString();
    const QStringList words = shape.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || words.at(0).compare(QLatin1String("circle"), Qt::CaseInsensitive) != 0) {
        failure->message = QStringLiteral("Only circle radial gradients are supported");
        return false;
    }
    if (words.size() > 2) {
        failure->message = QStringLiteral("Unsupported radial gradient size: %1").arg(shape);
        return false;
    }
    if (words.size() == 2) {
        CssLength radius;
        if (!parseLength(words.at(1), false, &radius) || radius.value < 0) {
            failure->message = QStringLiteral("Unsupported radial gradient size: %1").arg(shape);
            return false;
        }
        layer->radius = radius;
    }
    if (!position.isEmpty() && !parsePosition(position, &layer->centerX, &layer->centerY)) {
        failure->message = QStringLiteral("Unsupported radial gradient center: %1").arg(position);
        return false;
    }
    return true;
}

bool parseConicPrelude(const QString& arg, BackgroundLayer* layer, Failure* failure)
{
    const QString s = arg.simplified();
    const QString lower = s.toLower();
    const int at = lower.indexOf(QLatin1String(" at "));
    QString position;
    if (lower.startsWith(QLatin1String("from "))) {
        const QString anglePart = (at >= 0 ? s.mid(5, qMax(0, at - 5)) : s.mid(5)).trimmed();
        position = at >= 0 ? s.mid(at + 4).trimmed() : QString();
        double degrees = 0;
        if (anglePart.isEmpty() || !parseAngle(anglePart, true, &degrees)) {
            failure->message = QStringLiteral("Unsupported conic gradient angle: %1").arg(anglePart);
            return false;
        }
        layer->angle = degrees;
    } else if (lower.startsWith(QLatin1String("at "))) {
        position = s.mid(3).trimmed();
    } else {
        failure->message = QStringLiteral("Unsupported conic gradient prelude: %1").arg(s);
        return false;
    }
    if (!position.isEmpty() && !parsePosition(position, &layer->centerX, &layer->centerY)) {
        failure->message = QStringLiteral("Unsupported conic gradient center: %1").arg(position);
        return false;
    }
    if (at >= 0 && position.isEmpty()) {
        failure->message = QStringLiteral("Missing conic gradient center");
        return false;
    }
    return true;
}

QString stopCountMessage()
{
    return QStringLiteral("A gradient requires between 2 and %1 color stops").arg(kGradientMaxStops);
}

bool parseLayer(const QString& item, BackgroundLayer* layer, Failure* failure)
{
    const int open = item.indexOf(QLatin1Char('('));
    if (open < 1 || !item.endsWith(QLatin1Char(')'))) {
        failure->message = QStringLiteral("Invalid background image function: %1").arg(item);
        return false;
    }
    const QString name = item.left(open).trimmed().toLower();
    if (name == QLatin1String("linear-gradient")) {
        layer->kind = GradientLinear;
    } else if (name == QLatin1String("repeating-linear-gradient")) {
        layer->kind = GradientLinear;
        layer->repeating = true;
    } else if (name == QLatin1String("radial-gradient")) {
        layer->kind = GradientRadial;
    } else if (name == QLatin1String("conic-gradient")) {
        layer->kind = GradientConic;
        layer->angle = 0;
    } else {
        failure->message = QStringLiteral("Unsupported background image: %1").arg(name);
        return false;
    }
    const QStringList args = splitTopLevel(item.mid(open + 1, item.size() - open - 2), QLatin1Char(','));
    if (args.size() < 2 || args.size() > kGradientMaxStops + 1) {
        failure->message = stopCountMessage();
        return false;
    }
    int firstStop = 0;
    {
        QVector<ColorStop> probe;
        Failure ignored;
        if (!parseColorStop(args.at(0), layer->kind, &probe, &ignored)) {
            firstStop = 1;
            bool ok = false;
            if (layer->kind == GradientLinear) {
                ok = parseLinearPrelude(args.at(0), layer, failure);
            } else if (layer->kind == GradientRadial) {
                ok = parseRadialPrelude(args.at(0), layer, failure);
            } else {
                ok = parseConicPrelude(args.at(0), layer, failure);
            }
            if (!ok) {
                return false;
            }
        }
    }
    const int stopArgs = args.size() - firstStop;
    if (stopArgs < 2 || stopArgs > kGradientMaxStops) {
        failure->message = stopCountMessage();
        return false;
    }
    for (int i = firstStop; i < args.size(); ++i) {
        QVector<ColorStop> entries;
        if (!parseColorStop(args.at(i), layer->kind, &entries, failure)) {
            if (failure->message.isEmpty()) {
                failure->message = QStringLiteral("A color stop must begin with a color: %1").arg(args.at(i));
            }
            return false;
        }
        if (layer->stops.size() + entries.size() > kGradientMaxStops) {
            failure->message =
                QStringLiteral("A gradient supports at most %1 color stops").arg(kGradientMaxStops);
            return false;
        }
        layer->stops += entries;
    }
    return true;
}

bool parseBackgroundSize(const QString& item, BackgroundSize* size, Failure* failure)
{
    const QStringList words = item.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString unsupported = QStringLiteral("Unsupported background-size: %1").arg(item);
    if (words.isEmpty() || words.size() > 2) {
        failure->message = unsupported;
        return false;
    }
    BackgroundSize result;
    if (!parseLength(words.at(0), true, &result.width)) {
        failure->message = unsupported;
        return false;
    }
    if (words.size() == 2 && !parseLength(words.at(1), true, &result.height)) {
        failure->message = unsupported;
        return false;
    }
    for (const CssLength* length : {&result.width, &result.height}) {
        if ((length->unit == UnitPx || length->unit == UnitPercent) && length->value < 0) {
            failure->message = QStringLiteral("Negative background-size is not supported: %1").arg(item);
            return false;
        }
    }
    *size = result;
    return true;
}

bool parseWhole(const QString& css, BackgroundSpec* spec, Failure* failure)
{
    if (css.size() > kBackgroundMaxChars) {
        failure->message =
            QStringLiteral("Background CSS exceeds the %1 character limit").arg(kBackgroundMaxChars);
        return false;
    }
    int depth = 0;
    for (const QChar c : css) {
        if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth < 0) {
            break;
        }
    }
    if (depth != 0) {
        failure->message = QStringLiteral("Unbalanced parentheses in background CSS");
        return false;
    }

    QString imageList;
    QString sizeList;
    for (const QString& declaration : splitTopLevel(css, QLatin1Char(';'))) {
        if (declaration.isEmpty()) {
            continue;
        }
        int colon = -1;
        int level = 0;
        for (int i = 0; i < declaration.size(); ++i) {
            const QChar c = declaration.at(i);
            if (c == QLatin1Char('(')) {
                ++level;
            } else if (c == QLatin1Char(')')) {
                --level;
            } else if (c == QLatin1Char(':') && level == 0) {
                colon = i;
                break;
            }
        }
        if (colon <= 0) {
            failure->message = QStringLiteral("Invalid CSS declaration: %1").arg(declaration.trimmed());
            return false;
        }
        const QString name = declaration.left(colon).trimmed().toLower();
        const QString value = declaration.mid(colon + 1).trimmed();
        if (name == QLatin1String("background-image")) {
            imageList = value;
        } else if (name == QLatin1String("background-size")) {
            sizeList = value;
        }
    }
    if (imageList.isEmpty()) {
        failure->message = QStringLiteral("Missing background-image declaration");
        return false;
    }
    const QStringList items = splitTopLevel(imageList, QLatin1Char(','));
    if (items.size() > kBackgroundMaxLayers) {
        failure->message = QStringLiteral("Background exceeds the %1 layer limit").arg(kBackgroundMaxLayers);
        return false;
    }
    for (const QString& item : items) {
        BackgroundLayer layer;
        if (!parseLayer(item, &layer, failure)) {
            return false;
        }
        spec->layers.append(layer);
    }
    if (!sizeList.isEmpty()) {
        for (const QString& item : splitTopLevel(sizeList, QLatin1Char(','))) {
            BackgroundSize size;
            if (!parseBackgroundSize(item, &size, failure)) {
                return false;
            }
            spec->sizes.append(size);
        }
    }
    return true;
}

} // namespace

bool parseBackground(const QString& css, BackgroundSpec* out, QString* error)
{
    if (!out) {
        return false;
    }
    BackgroundSpec spec;
    Failure failure;
    if (!parseWhole(css, &spec, &failure)) {
        if (error) {
            *error = failure.message;
        }
        return false;
    }
    *out = spec;
    if (error) {
        error->clear();
    }
    return true;
}
