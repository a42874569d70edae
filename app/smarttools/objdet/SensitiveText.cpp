#include "smarttools/objdet/SensitiveText.h"

#include "smarttools/objdet/BankNumbers.h"
#include "smarttools/objdet/ObjDetObject.h"

#include <QRegularExpression>

#include <map>

#include <cmath>

namespace {

struct SensitivePattern
{
    int kind;
    QRegularExpression expression;
};

const QVector<SensitivePattern>& sensitivePatterns()
{
    static const QVector<SensitivePattern> patterns{
        {ObjDetEmail,
         QRegularExpression(QStringLiteral("\\b[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}\\b"))},
        {ObjDetPhone,
         QRegularExpression(QStringLiteral(
             "\\b(13[0-9]|14[01456879]|15[0-35-9]|16[2567]|17[0-8]|18[0-9]|19[0-35-9])\\d{8}\\b"))},
        {ObjDetIP, QRegularExpression(QStringLiteral(
                       "\\b((25[0-5]|2[0-4]\\d|[01]?\\d\\d?)\\.){3}(25[0-5]|2[0-4]\\d|[01]?\\d\\d?)\\b"))},
        {ObjDetURL, QRegularExpression(QStringLiteral("\\bhttps?://[^\\s]+\\b"))},
        {ObjDetNumber, QRegularExpression(QStringLiteral("\\b[\\d\\.,]{3,}\\b"))},
    };
    return patterns;
}

// Claimed ranges never overlap each other, so by start they are also ordered by end: only the
// last one starting at or before `end` can reach into [start, end].
bool claimed(const std::map<int, int>& ranges, int start, int end)
{
    auto it = ranges.upper_bound(end);
    if (it == ranges.begin()) {
        return false;
    }
    --it;
    return it->second >= start;
}

// Characters that join the pieces of an address, a link or a number: a recognition's word break
// beside one of them is no break of the run.
bool joinsRun(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('@') || c == QLatin1Char('-') || c == QLatin1Char('_') ||
           c == QLatin1Char('/') || c == QLatin1Char(':');
}

// The text with the word breaks inside runs taken out, and for each of its characters the
// position it has in the text.
struct JoinedText
{
    QString text;
    QVector<int> origin;
};

JoinedText joinRuns(const QString& text)
{
    JoinedText joined;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace() && i > 0) {
            int next = i;
            while (next < text.size() && text.at(next).isSpace()) {
                ++next;
            }
            const QChar before = text.at(i - 1);
            if (next < text.size() && !before.isSpace() && (joinsRun(before) || joinsRun(text.at(next)))) {
                i = next - 1;
                continue;
            }
        }
        joined.text += text.at(i);
        joined.origin << i;
    }
    return joined;
}

} // namespace

QString normaliseObjDetText(const QString& text)
{
    static const QVector<QPair<QChar, QChar>> replacements{
        {QChar(0xFF08), QLatin1Char('(')}, {QChar(0xFF09), QLatin1Char(')')},
        {QChar(0x3010), QLatin1Char('[')}, {QChar(0x3011), QLatin1Char(']')},
        {QChar(0xFF5B), QLatin1Char('{')}, {QChar(0xFF5D), QLatin1Char('}')},
        {QChar(0x3014), QLatin1Char('[')}, {QChar(0x3015), QLatin1Char(']')},
        {QChar(0x300A), QLatin1Char('<')}, {QChar(0x300B), QLatin1Char('>')},
    };
    QString result = text;
    for (const auto& pair : replacements) {
        result.replace(pair.first, pair.second);
    }
    return result;
}

QVector<SensitiveMatch> findSensitiveText(const QString& text, const PhoneNumberFinder& worldPhones)
{
    const JoinedText joined = joinRuns(text);
    QVector<SensitiveMatch> accepted;
    std::map<int, int> ranges;
    const auto accept = [&](int kind, int start, int end) {
        if (start < 0 || end < start || end >= joined.origin.size() || claimed(ranges, start, end)) {
            return;
        }
        ranges.emplace(start, end);
        accepted.append({kind, joined.origin.at(start), joined.origin.at(end), {}});
    };
    for (const SensitivePattern& pattern : sensitivePatterns()) {
        if (pattern.kind == ObjDetNumber) {
            // Numbers whose check digits hold are surer than a telephone number read into digits.
            for (const BankNumber& number : BankNumbers::find(joined.text)) {
                accept(number.kind == BankNumber::Iban ? ObjDetIban : ObjDetPaymentCard, number.start, number.end);
            }
        }
        if (pattern.kind == ObjDetNumber && worldPhones) {
            for (const QPair<int, int>& number : worldPhones(joined.text)) {
                accept(ObjDetPhone, number.first, number.second);
            }
        }
        QRegularExpressionMatchIterator it = pattern.expression.globalMatch(joined.text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            accept(pattern.kind, match.capturedStart(), match.capturedEnd() - 1);
        }
    }
    return accepted;
}

void placeMatches(QVector<SensitiveMatch>& matches, const ParsedLine& line)
{
    if (matches.isEmpty() || line.box.size() < 4) {
        return;
    }
    const QPointF p0 = line.box.at(0);
    const QPointF p1 = line.box.at(1);
    const QPointF p3 = line.box.at(3);
    QPointF u = p1 - p0;
    const double length = std::hypot(u.x(), u.y());
    if (length != 0.0) {
        u /= length;
    }
    for (SensitiveMatch& match : matches) {
        if (match.start < 0 || match.start >= line.leftPos.size() || match.end < 0 ||
            match.end >= line.rightPos.size()) {
            continue;
        }
        const double left = line.leftPos.at(match.start);
        const double right = line.rightPos.at(match.end);
        match.polygon = {p0 + left * u, p0 + right * u, p3 + right * u, p3 + left * u};
    }
}
