#include "style/QssPreprocessor.h"

#include <QVector>

#include <algorithm>
#include <climits>
#include <cmath>

namespace velmo::style {

namespace {

struct Replacement
{
    int start = 0;
    int end = 0;
    QString text;
};

bool overlaps(const QVector<Replacement>& taken, int start, int end)
{
    return std::any_of(taken.cbegin(), taken.cend(),
                       [start, end](const Replacement& r) { return start < r.end && r.start < end; });
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Where the line that starts at `start` ends: at its line feed, or at the sheet's end.
int lineEnd(const QString& sheet, int start)
{
    const int end = sheet.indexOf(QLatin1Char('\n'), start);
    return end < 0 ? sheet.size() : end;
}

// The sheet is scanned as the rules were once written as regular expressions (a character is
// anything but a line feed), each scan going on after its last find.

// "^(.+sys#[^w].+)$" on every line: a tag with a character before it and, after it, one that is
// not "w" and then at least one more; a tag ending its line takes the next, non-empty line with it.
int systemLine(const QString& sheet, int from, int* end)
{
    static const QString tag = QStringLiteral("sys#");
    for (int start = from; start < sheet.size(); start = lineEnd(sheet, start) + 1) {
        if (start > 0 && sheet.at(start - 1) != QLatin1Char('\n')) {
            continue;
        }
        const int stop = lineEnd(sheet, start);
        const QStringRef line = sheet.midRef(start, stop - start);
        for (int found = line.lastIndexOf(tag); found > 0; found = line.lastIndexOf(tag, found - 1)) {
            const int after = start + found + tag.size();
            if (after < stop && sheet.at(after) != QLatin1Char('w') && after + 1 < stop) {
                *end = stop;
                return start;
            }
            if (after == stop && stop < sheet.size() && lineEnd(sheet, stop + 1) > stop + 1) {
                *end = lineEnd(sheet, stop + 1);
                return start;
            }
        }
        if (stop >= sheet.size()) {
            break;
        }
    }
    return -1;
}

// "(\d+)pt": digits followed by "pt".
int points(const QString& sheet, int from, int* end)
{
    for (int at = sheet.indexOf(QLatin1String("pt"), from); at >= 0; at = sheet.indexOf(QLatin1String("pt"), at + 1)) {
        int start = at;
        while (start > from && isDigit(sheet.at(start - 1))) {
            --start;
        }
        if (start < at) {
            *end = at + 2;
            return start;
        }
    }
    return -1;
}

// "sca\((\d+)\)": the digits between "sca(" and ")".
int scaled(const QString& sheet, int from, int* end)
{
    for (int at = sheet.indexOf(QLatin1String("sca("), from); at >= 0; at = sheet.indexOf(QLatin1String("sca("), at + 1)) {
        int digits = at + 4;
        while (digits < sheet.size() && isDigit(sheet.at(digits))) {
            ++digits;
        }
        if (digits > at + 4 && digits < sheet.size() && sheet.at(digits) == QLatin1Char(')')) {
            *end = digits + 1;
            return at;
        }
    }
    return -1;
}

// "var\((.+)\)": from "var(" to the last ")" of its line, with a character between them.
int variable(const QString& sheet, int from, int* end)
{
    for (int at = sheet.indexOf(QLatin1String("var("), from); at >= 0; at = sheet.indexOf(QLatin1String("var("), at + 1)) {
        const int close = sheet.midRef(at, lineEnd(sheet, at) - at).lastIndexOf(QLatin1Char(')'));
        if (close >= 5) {
            *end = at + close + 1;
            return at;
        }
    }
    return -1;
}

// Adds every find of `scan` that does not overlap an earlier accepted one.
template <class MakeText>
void collect(const QString& sheet, int (*scan)(const QString&, int, int*), QVector<Replacement>& taken,
             MakeText makeText)
{
    int end = 0;
    for (int start = scan(sheet, 0, &end); start >= 0; start = scan(sheet, end, &end)) {
        QString text;
        if (!makeText(sheet, start, end, &text) || overlaps(taken, start, end)) {
            continue;
        }
        taken.append({start, end, text});
    }
}

} // namespace

int roundHalfUp(double value)
{
    const double rounded = std::floor(value + 0.5);
    if (!(rounded >= INT_MIN)) {
        return INT_MIN;
    }
    if (rounded > INT_MAX) {
        return INT_MAX;
    }
    return static_cast<int>(rounded);
}

QString handleQssCore(const QString& sheet, double ratio, const QMap<QString, QString>& vars)
{
    QVector<Replacement> taken;
    collect(sheet, systemLine, taken, [](const QString&, int, int, QString* text) {
        text->clear();
        return true;
    });
    collect(sheet, points, taken, [ratio](const QString& s, int start, int end, QString* text) {
        const int n = s.midRef(start, end - start - 2).toInt(); // too large for an int reads as 0
        *text = QStringLiteral("%1px").arg(roundHalfUp(n * ratio / 1.0666666666666667));
        return true;
    });
    collect(sheet, scaled, taken, [ratio](const QString& s, int start, int end, QString* text) {
        const int n = s.midRef(start + 4, end - start - 5).toInt();
        *text = QString::number(roundHalfUp(n * ratio));
        return true;
    });
    collect(sheet, variable, taken, [&vars](const QString& s, int start, int end, QString* text) {
        const auto it = vars.constFind(s.mid(start + 4, end - start - 5));
        if (it == vars.constEnd()) {
            return false; // unknown names stay as written
        }
        *text = *it;
        return true;
    });

    std::sort(taken.begin(), taken.end(),
              [](const Replacement& a, const Replacement& b) { return a.start < b.start; });
    QString result;
    result.reserve(static_cast<int>(sheet.size() * 1.2));
    int position = 0;
    for (const Replacement& r : taken) {
        result += sheet.midRef(position, r.start - position);
        result += r.text;
        position = r.end;
    }
    result += sheet.midRef(position);
    return result;
}

QString removeOtherModeLines(const QString& sheet, bool lightMode)
{
    // "^.+mode#dark.+$" on every line: the tag with a character before it and one after it.
    const QString tag = lightMode ? QStringLiteral("mode#dark") : QStringLiteral("mode#light");
    QString result;
    result.reserve(sheet.size());
    for (int start = 0;;) {
        const int stop = lineEnd(sheet, start);
        const int found = sheet.midRef(start, stop - start).indexOf(tag, 1);
        if (found < 0 || start + found + tag.size() >= stop) {
            result += sheet.midRef(start, stop - start);
        }
        if (stop >= sheet.size()) {
            return result;
        }
        result += QLatin1Char('\n');
        start = stop + 1;
    }
}

} // namespace velmo::style
