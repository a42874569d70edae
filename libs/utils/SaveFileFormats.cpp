#include "utils/SaveFileFormats.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace SaveFileFormats {

QStringList suffixesOf(const QString& filter)
{
    // The patterns stand in the last parentheses; a filter without them is all patterns.
    QString patterns = filter;
    const int open = filter.lastIndexOf(QLatin1Char('('));
    const int close = filter.lastIndexOf(QLatin1Char(')'));
    if (open >= 0 && close > open) {
        patterns = filter.mid(open + 1, close - open - 1);
    }
    QStringList suffixes;
    static const QRegularExpression pattern(QStringLiteral("^\\*\\.([A-Za-z0-9_+-]+)$"));
    for (const QString& part : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = pattern.match(part);
        if (match.hasMatch()) {
            suffixes << match.captured(1).toLower();
        }
    }
    return suffixes;
}

int formatOfSuffix(const QStringList& filters, const QString& suffix)
{
    if (suffix.isEmpty()) {
        return -1;
    }
    for (int i = 0; i < filters.size(); ++i) {
        if (suffixesOf(filters.at(i)).contains(suffix.toLower())) {
            return i;
        }
    }
    return -1;
}

QString typedSuffix(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.mid(dot + 1) : QString();
}

SaveFileChoice resolve(const QString& path, const QStringList& filters, int chosen)
{
    SaveFileChoice choice;
    choice.chosen = chosen;
    if (path.isEmpty()) {
        return choice;
    }
    const int typed = formatOfSuffix(filters, typedSuffix(path));
    if (typed >= 0) {
        choice.path = path;
        choice.format = typed;
        return choice;
    }
    int format =
        chosen >= 0 && chosen < filters.size() && !suffixesOf(filters.at(chosen)).isEmpty() ? chosen : -1;
    for (int i = 0; format < 0 && i < filters.size(); ++i) {
        if (!suffixesOf(filters.at(i)).isEmpty()) {
            format = i;
        }
    }
    if (format < 0) {
        // Nothing offered names a format: the name is the user's as typed.
        choice.path = path;
        return choice;
    }
    QString stem = path;
    // "name." means the name without a suffix, not one ending in a dot.
    if (stem.endsWith(QLatin1Char('.'))) {
        stem.chop(1);
    }
    choice.path = stem + QLatin1Char('.') + suffixesOf(filters.at(format)).first();
    choice.format = format;
    return choice;
}

} // namespace SaveFileFormats
