#include "style/QssPreprocessor.h"

#include <QRegularExpression>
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

// Adds every match of `pattern` that does not overlap an earlier accepted one.
template <class MakeText>
void collect(const QString& sheet, const QRegularExpression& pattern, QVector<Replacement>& taken,
             MakeText makeText)
{
    QRegularExpressionMatchIterator it = pattern.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const int start = match.capturedStart(0);
        const int end = match.capturedEnd(0);
        QString text;
        if (!makeText(match, &text) || overlaps(taken, start, end)) {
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
    static const QRegularExpression systemLine(QStringLiteral("^(.+sys#[^w].+)$"),
                                               QRegularExpression::MultilineOption);
    static const QRegularExpression scaled(QStringLiteral("sca\\((\\d+)\\)"));
    static const QRegularExpression points(QStringLiteral("(\\d+)pt"));
    static const QRegularExpression variable(QStringLiteral("var\\((.+)\\)"));

    collect(sheet, systemLine, taken, [](const QRegularExpressionMatch&, QString* text) {
        text->clear();
        return true;
    });
    collect(sheet, points, taken, [ratio](const QRegularExpressionMatch& m, QString* text) {
        const int n = m.captured(1).toInt(); // too large for an int reads as 0
        *text = QStringLiteral("%1px").arg(roundHalfUp(n * ratio / 1.0666666666666667));
        return true;
    });
    collect(sheet, scaled, taken, [ratio](const QRegularExpressionMatch& m, QString* text) {
        const int n = m.captured(1).toInt();
        *text = QString::number(roundHalfUp(n * ratio));
        return true;
    });
    collect(sheet, variable, taken, [&vars](const QRegularExpressionMatch& m, QString* text) {
        const auto it = vars.constFind(m.captured(1));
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
    static const QRegularExpression darkLines(QStringLiteral("^.+mode#dark.+$"),
                                              QRegularExpression::MultilineOption);
    static const QRegularExpression lightLines(QStringLiteral("^.+mode#light.+$"),
                                               QRegularExpression::MultilineOption);
    QString result = sheet;
    result.remove(lightMode ? darkLines : lightLines);
    return result;
}

} // namespace velmo::style
