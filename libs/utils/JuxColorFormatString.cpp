#include "utils/JuxColorFormatString.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

enum class Token
{
    Red,
    Green,
    Blue,
    Alpha,
    Cyan,
    Magenta,
    Yellow,
    Black,
    Hue,
    HsvSaturation,
    HsvValue,
    HslSaturation,
    HslLightness,
    HsiSaturation,
    HsiIntensity,
    Whiteness,
    Blackness,
    HueName,
    CieX,
    CieY,
    CieZ,
    LabL,
    LabA,
    LabB,
    OkL,
    OkA,
    OkB,
    OkChroma,
    OkHue,
    DecimalRgb,
    DecimalBgr,
    Name,
    MouseX,
    MouseY,
    RectX,
    RectY,
    RectWidth,
    RectHeight,
};

const QHash<QString, Token>& tokenTable()
{
    static const QHash<QString, Token> table = {
        {QStringLiteral("Re"), Token::Red},           {QStringLiteral("Gr"), Token::Green},
        {QStringLiteral("Bl"), Token::Blue},          {QStringLiteral("Al"), Token::Alpha},
        {QStringLiteral("Cy"), Token::Cyan},          {QStringLiteral("Ma"), Token::Magenta},
        {QStringLiteral("Ye"), Token::Yellow},        {QStringLiteral("Bk"), Token::Black},
        {QStringLiteral("Hu"), Token::Hue},           {QStringLiteral("Sb"), Token::HsvSaturation},
        {QStringLiteral("Va"), Token::HsvValue},      {QStringLiteral("Br"), Token::HsvValue},
        {QStringLiteral("Sl"), Token::HslSaturation}, {QStringLiteral("Ll"), Token::HslLightness},
        {QStringLiteral("Li"), Token::HslLightness},  {QStringLiteral("Si"), Token::HsiSaturation},
        {QStringLiteral("In"), Token::HsiIntensity},  {QStringLiteral("Wh"), Token::Whiteness},
        {QStringLiteral("Bn"), Token::Blackness},     {QStringLiteral("Hn"), Token::HueName},
        {QStringLiteral("Xv"), Token::CieX},          {QStringLiteral("Yv"), Token::CieY},
        {QStringLiteral("Zv"), Token::CieZ},          {QStringLiteral("Lc"), Token::LabL},
        {QStringLiteral("Ca"), Token::LabA},          {QStringLiteral("Cb"), Token::LabB},
        {QStringLiteral("Lo"), Token::OkL},           {QStringLiteral("Oa"), Token::OkA},
        {QStringLiteral("Ob"), Token::OkB},           {QStringLiteral("Oc"), Token::OkChroma},
        {QStringLiteral("Oh"), Token::OkHue},         {QStringLiteral("Dr"), Token::DecimalRgb},
        {QStringLiteral("Dv"), Token::DecimalBgr},    {QStringLiteral("Na"), Token::Name},
        {QStringLiteral("Mx"), Token::MouseX},        {QStringLiteral("My"), Token::MouseY},
        {QStringLiteral("Rx"), Token::RectX},         {QStringLiteral("Ry"), Token::RectY},
        {QStringLiteral("Rw"), Token::RectWidth},     {QStringLiteral("Rh"), Token::RectHeight},
    };
    return table;
}

struct NamedColor
{
    QRgb rgb;
    QString name;
};

const QVector<NamedColor>& namedColors()
{
    static const QVector<NamedColor> names = [] {
        QVector<NamedColor> list;
        for (const QString& name : QColor::colorNames()) {
            list.append({QColor(name).rgb() & RGB_MASK, name});
        }
        return list;
    }();
    return names;
}

const QString kConversionLetters = QStringLiteral("bxXhHfFpis");

struct Rgb
{
    double r, g, b;
};

Rgb fractions(const QColor& c)
{
    return {c.red() / 255.0, c.green() / 255.0, c.blue() / 255.0};
}

double maxOf(const Rgb& c)
{
    return std::max({c.r, c.g, c.b});
}

double minOf(const Rgb& c)
{
    return std::min({c.r, c.g, c.b});
}

QString percentText(double fraction)
{
    return QString::number(qint64(std::floor(fraction * 100 + 0.5)));
}

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

double linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb linearRgb(const QColor& color)
{
    const Rgb c = fractions(color);
    return {linear(c.r), linear(c.g), linear(c.b)};
}

struct Xyz
{
    double x, y, z;
};

Xyz toXyz(const QColor& color)
{
    const Rgb l = linearRgb(color);
    return {0.4124564 * l.r + 0.3575761 * l.g + 0.1804375 * l.b,
            0.2126729 * l.r + 0.7151522 * l.g + 0.072175 * l.b,
            0.0193339 * l.r + 0.119192 * l.g + 0.9503041 * l.b};
}

double labF(double t)
{
    return t > 0.008856451679035631 ? std::pow(t, 0.3333333333333333)
                                    : t / 0.12841854934601665 + 0.13793103448275862;
}

Xyz toLab(const QColor& color)
{
    const Xyz xyz = toXyz(color);
    const double fx = labF(xyz.x / 0.95047);
    const double fy = labF(xyz.y);
    const double fz = labF(xyz.z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Xyz toOkLab(const QColor& color)
{
    const Rgb c = linearRgb(color);
    const double l = std::cbrt(0.4122214708 * c.r + 0.5363325363 * c.g + 0.0514459929 * c.b);
    const double m = std::cbrt(0.2119034982 * c.r + 0.6806995451 * c.g + 0.1073969566 * c.b);
    const double s = std::cbrt(0.0883024619 * c.r + 0.2817188376 * c.g + 0.6299787005 * c.b);
    return {0.2104542553 * l + 0.793617785 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.428592205 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.808675766 * s};
}

double formatHueDegrees(const QColor& color)
{
    const double h = color.hueF() * 360;
    return h < 0 ? 0 : h;
}

QString hueName(const QColor& color)
{
    static const char* const letters[] = {"R", "Y", "G", "C", "B", "M"};
    const double h = formatHueDegrees(color);
    const int sector = qBound(0, int(h / 60), 5);
    return QLatin1String(letters[sector]) + QString::number(qRound((h - sector * 60) / 0.6));
}

QString colourName(const QColor& color)
{
    const QRgb rgb = color.rgb() & RGB_MASK;
    for (const NamedColor& named : namedColors()) {
        if (named.rgb == rgb) {
            return named.name;
        }
    }
    QColor opaque = color;
    opaque.setAlpha(255);
    return opaque.name().toUpper();
}

QString channel(int v, QChar conversion)
{
    switch (conversion.unicode()) {
    case 'x':
        return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0'));
    case 'X':
        return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
    case 'h':
        return QString::number(v / 16, 16);
    case 'H':
        return QString::number(v / 16, 16).toUpper();
    case 'f':
        return twoDecimals(v / 255.0);
    case 'F': {
        QString text = twoDecimals(v / 255.0);
        if (text.startsWith(QLatin1String("0."))) {
            text.remove(0, 1);
        }
        return text;
    }
    default:
        return QString::number(v);
    }
}

QString cmyk(const QColor& color, Token token)
{
    const Rgb c = fractions(color);
    const double k = 1 - maxOf(c);
    if (token == Token::Black) {
        return percentText(k);
    }
    if (k >= 1) {
        return percentText(0);
    }
    const double v = token == Token::Cyan ? c.r : token == Token::Magenta ? c.g : c.b;
    return percentText((1 - v - k) / (1 - k));
}

QString tokenValue(Token token, QChar conversion, const QColor& color, const QPoint& point, const QRect& rect)
{
    switch (token) {
    case Token::Red:
        return channel(color.red(), conversion);
    case Token::Green:
        return channel(color.green(), conversion);
    case Token::Blue:
        return channel(color.blue(), conversion);
    case Token::Alpha:
        return channel(color.alpha(), conversion);
    case Token::Cyan:
    case Token::Magenta:
    case Token::Yellow:
    case Token::Black:
        return cmyk(color, token);
    case Token::Hue:
        return QString::number(qRound(formatHueDegrees(color)));
    case Token::HsvSaturation: {
        const Rgb c = fractions(color);
        const double mx = maxOf(c);
        return percentText(mx == 0 ? 0 : (mx - minOf(c)) / mx);
    }
    case Token::HsvValue:
        return percentText(maxOf(fractions(color)));
    case Token::HslSaturation: {
        const Rgb c = fractions(color);
        const double mx = maxOf(c);
        const double mn = minOf(c);
        const double l = (mx + mn) / 2;
        if (l == 0 || mx == mn) {
            return percentText(0);
        }
        return percentText(l <= 0.5 ? (mx - mn) / (mx + mn) : (mx - mn) / (2 - mx - mn));
    }
    case Token::HslLightness: {
        const Rgb c = fractions(color);
        return percentText((maxOf(c) + minOf(c)) / 2);
    }
    case Token::HsiSaturation:
    case Token::HsiIntensity: {
        const Rgb c = fractions(color);
        const double i = (c.r + c.g + c.b) / 3;
        if (i == 0) {
            return percentText(0);
        }
        return percentText(token == Token::HsiIntensity ? i : 1 - minOf(c) / i);
    }
    case Token::Whiteness:
        return percentText(minOf(fractions(color)));
    case Token::Blackness:
        return percentText(1 - maxOf(fractions(color)));
    case Token::HueName:
        return hueName(color);
    case Token::CieX:
        return twoDecimals(toXyz(color).x * 100);
    case Token::CieY:
        return twoDecimals(toXyz(color).y * 100);
    case Token::CieZ:
        return twoDecimals(toXyz(color).z * 100);
    case Token::LabL:
        return twoDecimals(toLab(color).x);
    case Token::LabA:
        return twoDecimals(toLab(color).y);
    case Token::LabB:
        return twoDecimals(toLab(color).z);
    case Token::OkL:
        return twoDecimals(toOkLab(color).x * 100);
    case Token::OkA:
        return twoDecimals(toOkLab(color).y);
    case Token::OkB:
        return twoDecimals(toOkLab(color).z);
    case Token::OkChroma: {
        const Xyz lab = toOkLab(color);
        return twoDecimals(std::sqrt(lab.y * lab.y + lab.z * lab.z));
    }
    case Token::OkHue: {
        const Xyz lab = toOkLab(color);
        double h = std::atan2(lab.z, lab.y) * 180 / 3.141592653589793;
        if (h < 0) {
            h += 360;
        }
        return QString::number(qRound(h));
    }
    case Token::DecimalRgb:
        return QString::number(color.red() * 65536 + color.green() * 256 + color.blue());
    case Token::DecimalBgr:
        return QString::number(color.blue() * 65536 + color.green() * 256 + color.red());
    case Token::Name:
        return colourName(color);
    case Token::MouseX:
        return QString::number(point.x());
    case Token::MouseY:
        return QString::number(point.y());
    case Token::RectX:
        return QString::number(rect.x());
    case Token::RectY:
        return QString::number(rect.y());
    case Token::RectWidth:
        return QString::number(rect.width());
    case Token::RectHeight:
        return QString::number(rect.height());
    }
    return {};
}

} // namespace

QString JuxColorFormatString(const QColor& color, const QString& format, const QPoint& point,
                             const QRect& rect)
{
    const QHash<QString, Token>& table = tokenTable();
    QString result = format;
    int p = result.indexOf(QLatin1Char('%'));
    while (p >= 0 && p < result.size() - 2) {
        const auto it = table.constFind(result.mid(p + 1, 2));
        if (it == table.constEnd()) {
            p = result.indexOf(QLatin1Char('%'), p + 1);
            continue;
        }
        int length = 3;
        QChar conversion = QLatin1Char('b');
        if (p + 3 < result.size() && kConversionLetters.contains(result.at(p + 3))) {
            conversion = result.at(p + 3);
            length = 4;
        }
        const QString value = tokenValue(it.value(), conversion, color, point, rect);
        result.replace(p, length, value);
        p = result.indexOf(QLatin1Char('%'), p + value.size());
    }
    return result;
}
