#include "tutorial/engine/SceneFormat.h"

#include <QFont>
#include <QJsonArray>

#include <cmath>

namespace {

using JuxWidget2::SemanticTheme;

struct IconName
{
    const char* name;
    ushort glyph;
};

constexpr IconName kIconNames[] = {
    {"IconTable", 0xE674},      {"IconRecord", 0xE7A6},      {"IconTranslate", 0xE67A},
    {"IconCopy", 0xE607},       {"IconChevronDown", 0xE6CA}, {"IconGeometry", 0xE60C},
    {"IconRectangle", 0xE613},  {"IconEllipse", 0xE602},     {"IconSpotlight", 0xE6AE},
    {"IconHighlighter", 0xE612}, {"IconPencil", 0xE603},     {"IconArrow", 0xE62A},
    {"IconBrokenLine", 0xE600}, {"IconMagnifier", 0xE848},   {"IconText", 0xF307},
    {"IconSerial", 0xE620},     {"IconAutoMosaic", 0xE6A3},  {"IconMosaic", 0xE60F},
};

struct TokenColor
{
    const char* token;
    QColor SemanticTheme::*field; // null for the transparent token
};

const TokenColor kTokens[] = {
    {"surface/surface", &SemanticTheme::surface},
    {"surface/surface-secondary", &SemanticTheme::surfaceHover},
    {"surface/surface-tertiary", &SemanticTheme::surfacePressed},
    {"surface/surface-quaternary", &SemanticTheme::surfaceActive},
    {"surface/transparent", nullptr},
    {"surface/floating-translucent", &SemanticTheme::surface},
    {"foreground/foreground", &SemanticTheme::textPrimary},
    {"foreground/muted", &SemanticTheme::textSecondary},
    {"accent/accent", &SemanticTheme::accent},
    {"accent/accent-foreground", &SemanticTheme::accentForeground},
    {"accent/accent-soft", &SemanticTheme::accentSubtle},
    {"divider", &SemanticTheme::border},
    {"danger/danger", &SemanticTheme::danger},
    {"success/success", &SemanticTheme::success},
    {"success/success-soft", &SemanticTheme::successSubtle},
};

constexpr double kRadiansToDegrees = 57.29577951308232;
// Coordinates beyond this are not design data; clamping keeps products of them finite.
constexpr double kNumberLimit = 1e9;

} // namespace

QChar SceneFormat::iconForName(const QString& name)
{
    for (const IconName& entry : kIconNames) {
        if (name == QLatin1String(entry.name)) {
            return QChar(entry.glyph);
        }
    }
    return QChar();
}

QChar SceneFormat::iconForText(const QString& value)
{
    if (value == QLatin1String("...")) {
        return QChar(0xE65C);
    }
    if (value == QString(QChar(0x2713))) {
        return QChar(0xE6C9);
    }
    if (value == QLatin1String("B")) {
        return QChar(0xE62C);
    }
    if (value == QLatin1String("I")) {
        return QChar(0xE610);
    }
    return QChar();
}

int SceneFormat::fontWeight(const QString& style)
{
    if (style.contains(QLatin1String("Semi"))) {
        return QFont::DemiBold;
    }
    if (style.contains(QLatin1String("Bold"))) {
        return QFont::Bold;
    }
    if (style.contains(QLatin1String("Medium"))) {
        return QFont::Medium;
    }
    return QFont::Normal;
}

bool SceneFormat::isItalic(const QString& style)
{
    return style.contains(QLatin1String("Italic"));
}

int SceneFormat::alignment(const QString& horizontal, const QString& vertical)
{
    int flags = Qt::AlignLeft;
    if (horizontal == QLatin1String("CENTER")) {
        flags = Qt::AlignHCenter;
    } else if (horizontal == QLatin1String("RIGHT")) {
        flags = Qt::AlignRight;
    }
    if (vertical == QLatin1String("CENTER")) {
        flags |= Qt::AlignVCenter;
    } else if (vertical == QLatin1String("BOTTOM")) {
        flags |= Qt::AlignBottom;
    } else {
        flags |= Qt::AlignTop;
    }
    return flags;
}

double SceneFormat::number(const QJsonValue& value)
{
    const double v = value.toDouble();
    if (!std::isfinite(v)) {
        return 0.0;
    }
    return std::max(-kNumberLimit, std::min(v, kNumberLimit));
}

QColor SceneFormat::storedColor(const QJsonObject& paint)
{
    if (paint.isEmpty()) {
        return QColor(Qt::transparent);
    }
    const QJsonArray c = paint.value(QLatin1String("color")).toArray();
    auto channel = [&c](int i) { return std::max(0.0, std::min(number(c.at(i)), 1.0)); };
    return QColor::fromRgbF(channel(0), channel(1), channel(2), channel(3));
}

QColor SceneFormat::resolveColor(const QJsonObject& paint, const SemanticTheme& theme)
{
    const QColor stored = storedColor(paint);
    if (paint.isEmpty()) {
        return stored;
    }
    const QString token = paint.value(QLatin1String("token")).toString();
    for (const TokenColor& entry : kTokens) {
        if (token != QLatin1String(entry.token)) {
            continue;
        }
        if (!entry.field) {
            return QColor(Qt::transparent);
        }
        QColor themed = theme.*entry.field;
        if (!token.endsWith(QLatin1String("-soft"))) {
            themed.setAlphaF(stored.alphaF());
        }
        return themed;
    }
    return stored;
}

QPainterPath SceneFormat::arcPath(const QJsonObject& arc)
{
    QPainterPath path;
    if (arc.isEmpty()) {
        return path;
    }
    const double a = -number(arc.value(QLatin1String("startingAngle"))) * kRadiansToDegrees;
    const double b = -number(arc.value(QLatin1String("endingAngle"))) * kRadiansToDegrees;
    const double inset = (1.0 - number(arc.value(QLatin1String("innerRadius")))) * 0.5;
    const QRectF unit(0, 0, 1, 1);
    path.arcMoveTo(unit, a);
    path.arcTo(unit, a, b - a);
    if (inset < 0.5) {
        path.arcTo(unit.adjusted(inset, inset, -inset, -inset), b, a - b);
    } else {
        path.lineTo(0.5, 0.5);
    }
    path.closeSubpath();
    return path;
}
