#include "utils/JuxColorFormatManager.h"

#include <QStringList>

namespace {

QString escapeField(QString field)
{
    field.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    field.replace(QLatin1Char(':'), QStringLiteral("\\:"));
    field.replace(QLatin1Char(';'), QStringLiteral("\\;"));
    return field;
}

QString unescapeField(QString field)
{
    field.replace(QStringLiteral("\\;"), QStringLiteral(";"));
    field.replace(QStringLiteral("\\:"), QStringLiteral(":"));
    field.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return field;
}

// A separator counts only behind an even number of backslashes.
bool isSeparatorAt(const QString& text, int pos)
{
    int backslashes = 0;
    for (int i = pos - 1; i >= 0 && text.at(i) == QLatin1Char('\\'); --i) {
        ++backslashes;
    }
    return backslashes % 2 == 0;
}

QStringList splitAtSeparators(const QString& text, QChar separator)
{
    QStringList pieces;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == separator && isSeparatorAt(text, i)) {
            pieces.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    pieces.append(text.mid(start));
    return pieces;
}

} // namespace

QList<ColorFormatItem> JuxColorFormatManager::getDefaultFormats()
{
    return {
        {true, QStringLiteral("RGB"), QStringLiteral("rgb(%Re, %Gr, %Bl)")},
        {false, QStringLiteral("BGR"), QStringLiteral("bgr(%Bl, %Gr, %Re)")},
        {false, QStringLiteral("HEX"), QStringLiteral("%Rex%Grx%Blx")},
        {true, QStringLiteral("#HEX"), QStringLiteral("#%Rex%Grx%Blx")},
        {false, QStringLiteral("HSV"), QStringLiteral("hsv(%Hu, %Sb%, %Va%)")},
        {false, QStringLiteral("HSL"), QStringLiteral("hsl(%Hu, %Sl%, %Ll%)")},
    };
}

QList<ColorFormatItem> JuxColorFormatManager::getEnabledFormats(const QList<ColorFormatItem>& formats)
{
    QList<ColorFormatItem> enabled;
    for (const ColorFormatItem& item : formats) {
        if (item.enabled) {
            enabled.append(item);
        }
    }
    return enabled;
}

ColorFormatItem JuxColorFormatManager::getFirstEnabledFormat(const QList<ColorFormatItem>& formats)
{
    for (const ColorFormatItem& item : formats) {
        if (item.enabled) {
            return item;
        }
    }
    if (!formats.isEmpty()) {
        return formats.first();
    }
    return {true, QStringLiteral("RGB"), QStringLiteral("rgb(%Re, %Gr, %Bl)")};
}

ColorFormatItem JuxColorFormatManager::getNextEnabledFormat(const QList<ColorFormatItem>& formats,
                                                            const ColorFormatItem& current)
{
    if (formats.isEmpty()) {
        return current;
    }
    int found = -1;
    for (int i = 0; i < formats.size(); ++i) {
        if (formats.at(i).name == current.name) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        return getFirstEnabledFormat(formats);
    }
    for (int step = 1; step < formats.size(); ++step) {
        const ColorFormatItem& candidate = formats.at((found + step) % formats.size());
        if (candidate.enabled) {
            return candidate;
        }
    }
    return current;
}

QList<ColorFormatItem> JuxColorFormatManager::parseFromString(const QString& text)
{
    if (text.isEmpty()) {
        return getDefaultFormats();
    }
    QList<ColorFormatItem> items;
    for (QString piece : splitAtSeparators(text, QLatin1Char(';'))) {
        piece = piece.trimmed();
        if (piece.isEmpty()) {
            continue;
        }
        int first = -1;
        int second = -1;
        for (int i = 0; i < piece.size() && second < 0; ++i) {
            if (piece.at(i) == QLatin1Char(':') && isSeparatorAt(piece, i)) {
                (first < 0 ? first : second) = i;
            }
        }
        if (second < 0) {
            continue;
        }
        ColorFormatItem item;
        item.enabled = piece.left(first) == QLatin1String("1");
        item.name = unescapeField(piece.mid(first + 1, second - first - 1));
        item.format = unescapeField(piece.mid(second + 1));
        if (item.name.isEmpty() || item.format.isEmpty()) {
            continue;
        }
        items.append(item);
    }
    return items.isEmpty() ? getDefaultFormats() : items;
}

QString JuxColorFormatManager::serializeToString(const QList<ColorFormatItem>& formats)
{
    QStringList pieces;
    for (const ColorFormatItem& item : formats) {
        pieces.append((item.enabled ? QStringLiteral("1") : QStringLiteral("0")) + QLatin1Char(':') +
                      escapeField(item.name) + QLatin1Char(':') + escapeField(item.format));
    }
    return pieces.join(QLatin1Char(';'));
}
