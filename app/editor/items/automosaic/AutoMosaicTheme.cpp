#include "editor/items/automosaic/AutoMosaicTheme.h"

#include "style/JuxStyleTheme.h"

#include <QRegularExpression>

namespace AutoMosaicTheme {

QColor parseRgbaColor(const QString& text)
{
    static const QRegularExpression rgba(
        QStringLiteral("^rgba\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\)$"));
    const QRegularExpressionMatch match = rgba.match(text.trimmed());
    if (match.hasMatch()) {
        // QColor refuses parts above 255 by itself (invalid colour).
        return QColor(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                      match.captured(4).toInt());
    }
    return QColor(text);
}

QColor themeColor(const QString& token)
{
    const QColor direct = parseRgbaColor(token);
    if (direct.isValid()) {
        return direct;
    }
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    if (!theme) {
        return QColor();
    }
    const QColor variable = parseRgbaColor(theme->getVar(token));
    return variable.isValid() ? variable : theme->getColor(token);
}

} // namespace AutoMosaicTheme
