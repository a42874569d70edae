#include "TranslationAudit.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// %1 to %99 and %n, with or without the localising L; "%L1" and "%1" stand for the same value.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?([1-9][0-9]?|n)"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        found << QLatin1Char('%') + it.next().captured(1);
    }
    found.sort();
    found.removeDuplicates();
    return found;
}

// A single "&" before a character marks the accelerator; "&&" is a plain ampersand and "&amp;"
// or "&#160;" an entity of rich text.
int accelerators(const QString& text)
{
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|[a-zA-Z]+);"));
    QString plain = text;
    plain.remove(entity);
    plain.remove(QStringLiteral("&&"));
    int count = 0;
    for (int i = 0; i + 1 < plain.size(); ++i) {
        if (plain.at(i) == QLatin1Char('&') && !plain.at(i + 1).isSpace()) {
            ++count;
        }
    }
    return count;
}

QStringList markupTags(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("<\\s*(/?)\\s*([a-zA-Z][a-zA-Z0-9]*)[^<>]*>"));
    QStringList tags;
    auto it = tag.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        tags << match.captured(1) + match.captured(2).toLower();
    }
    tags.sort();
    return tags;
}

QString problemOf(const TsMessage& source, const TsMessage* shipped)
{
    if (!shipped || shipped->type == QLatin1String("vanished") || shipped->type == QLatin1String("obsolete")) {
        return QStringLiteral("no translation");
    }
    if (shipped->type == QLatin1String("unfinished")) {
        return QStringLiteral("translation unfinished");
    }
    if (shipped->translations.isEmpty() ||
        std::any_of(shipped->translations.begin(), shipped->translations.end(),
                    [](const QString& text) { return text.trimmed().isEmpty(); })) {
        return QStringLiteral("empty translation");
    }
    const QStringList expected = placeholders(source.source);
    for (const QString& text : shipped->translations) {
        const QStringList got = placeholders(text);
        if (got != expected) {
            return QStringLiteral("placeholders %1 become %2 in \"%3\"")
                .arg(expected.join(QLatin1Char(' ')), got.join(QLatin1Char(' ')), text);
        }
        if (accelerators(text) != accelerators(source.source)) {
            return QStringLiteral("keyboard accelerator lost or added in \"%1\"").arg(text);
        }
        if (markupTags(text) != markupTags(source.source)) {
            return QStringLiteral("markup tags %1 become %2 in \"%3\"")
                .arg(markupTags(source.source).join(QLatin1Char(' ')), markupTags(text).join(QLatin1Char(' ')),
                     text);
        }
    }
    return {};
}

} // namespace

QList<TranslationFinding> auditTranslations(const TsCatalogue& sources, const TsCatalogue& shipped)
{
    QList<TranslationFinding> findings;
    for (const TsMessage& message : sources.messages) {
        const QString problem = problemOf(message, shipped.find(message));
        if (!problem.isEmpty()) {
            findings.append({message.context, message.source, problem});
        }
    }
    return findings;
}

QString describeFindings(const QList<TranslationFinding>& findings, int limit)
{
    QString text;
    for (int i = 0; i < findings.size() && i < limit; ++i) {
        const TranslationFinding& finding = findings.at(i);
        text += QStringLiteral("  [%1] \"%2\": %3\n").arg(finding.context, finding.source, finding.problem);
    }
    if (findings.size() > limit) {
        text += QStringLiteral("  ... and %1 more\n").arg(findings.size() - limit);
    }
    return text;
}
