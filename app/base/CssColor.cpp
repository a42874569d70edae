#include "base/CssColor.h"

#include <QColor>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

CssColor invalid()
{
    return {};
}

CssColor rgbColor(int r, int g, int b, float a)
{
    return {uint8_t(r), uint8_t(g), uint8_t(b), a};
}

// Not-a-number ("nan%" reads as one) counts as 0.
int byteOf(float x)
{
    if (!(x >= 0.0f)) {
        return 0;
    }
    return int(std::min(std::round(x), 255.0f));
}

// "50%" of 255, or a decimal integer; anything else is 0.
int readChannel(const QString& arg)
{
    float v = 0;
    if (arg.endsWith('%')) {
        v = arg.chopped(1).toFloat() / 100.0f * 255.0f;
    } else {
        v = float(arg.toInt());
    }
    return byteOf(v);
}

// "50%", a fraction, or (above 1) a value on the 0-255 scale.
float readUnit(const QString& arg)
{
    float v = 0;
    if (arg.endsWith('%')) {
        v = arg.chopped(1).toFloat() / 100.0f;
    } else {
        v = arg.toFloat();
        if (v > 1.0f) {
            v /= 255.0f;
        }
    }
    return v >= 0.0f ? std::min(v, 1.0f) : 0.0f;
}

float hueChannel(float m1, float m2, float h)
{
    if (h < 0) {
        h += 1;
    } else if (h > 1) {
        h -= 1;
    }
    if (h * 6 < 1) {
        return m1 + (m2 - m1) * h * 6;
    }
    if (h * 2 < 1) {
        return m2;
    }
    if (h * 3 < 2) {
        return m1 + (m2 - m1) * (0.6666667f - h) * 6;
    }
    return m1;
}

CssColor parseHex(const QString& text)
{
    bool ok = false;
    qlonglong value = text.mid(1).toLongLong(&ok, 16);
    if (!ok) {
        value = 0;
    }
    if (value < 0) {
        return invalid();
    }
    switch (text.size()) {
    case 4:
        if (value > 0xFFF) {
            return invalid();
        }
        return rgbColor(int((value >> 8) & 0xF) * 17, int((value >> 4) & 0xF) * 17, int(value & 0xF) * 17,
                        1.0f);
    case 7:
        if (value > 0xFFFFFF) {
            return invalid();
        }
        return rgbColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF), 1.0f);
    case 9:
        if (value > 0xFFFFFFFFLL) {
            return invalid();
        }
        return rgbColor(int((value >> 24) & 0xFF), int((value >> 16) & 0xFF), int((value >> 8) & 0xFF),
                        float(value & 0xFF) / 255.0f);
    default:
        return invalid();
    }
}

CssColor parseFunction(const QString& text)
{
    const int open = text.indexOf('(');
    const int close = text.indexOf(')');
    if (open < 0 || close != text.size() - 1) {
        return invalid();
    }
    const QString name = text.left(open);
    const QStringList args = text.mid(open + 1, close - open - 1).split(',');
    CssColor color;
    if (name == "rgb" || name == "rgba") {
        if (args.size() != (name == "rgba" ? 4 : 3)) {
            return invalid();
        }
        color = rgbColor(readChannel(args[0]), readChannel(args[1]), readChannel(args[2]),
                         name == "rgba" ? readUnit(args[3]) : 1.0f);
    } else if (name == "hsl" || name == "hsla") {
        if (args.size() != (name == "hsla" ? 4 : 3)) {
            return invalid();
        }
        const float turns = args[0].toFloat() / 360.0f;
        const float h = turns - std::trunc(turns);
        const float s = readUnit(args[1]);
        const float l = readUnit(args[2]);
        const float m2 = l <= 0.5f ? l * (s + 1) : l + s - l * s;
        const float m1 = 2 * l - m2;
        const float third = 0.33333334f;
        color =
            rgbColor(byteOf(hueChannel(m1, m2, h + third) * 255), byteOf(hueChannel(m1, m2, h) * 255),
                     byteOf(hueChannel(m1, m2, h - third) * 255), name == "hsla" ? readUnit(args[3]) : 1.0f);
    } else {
        return invalid();
    }
    color.alpha = std::clamp(color.alpha, 0.0f, 1.0f);
    return color;
}

} // namespace

CssColor ParseCssColor(QString text)
{
    text = text.remove(QChar(' ')).toLower();
    // Qt's table of names is exactly "transparent" and the 147 CSS3 keywords.
    static const QStringList names = QColor::colorNames();
    if (names.contains(text)) {
        const QColor c(text);
        return rgbColor(c.red(), c.green(), c.blue(), text == QLatin1String("transparent") ? 0.0f : 1.0f);
    }
    if (text.startsWith('#')) {
        return parseHex(text);
    }
    return parseFunction(text);
}
