#include "saving/AutoSaveNameMatcher.h"

namespace AutoSaveNameMatcherDetail {

const QString kDefaultName = QStringLiteral("Velmo_$yyyy-MM-dd_HH-mm-ss$.png");

// The file-name part of a template, completed as the path expansion completes it.
QString templateFileName(const QString& pathTemplate)
{
    if (pathTemplate.isEmpty()) {
        return {};
    }
    QString path = pathTemplate;
    const int lastSeparator = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (path.size() == lastSeparator + 1) {
        path += kDefaultName;
    } else if (path.endsWith(QLatin1Char('.'))) {
        path += QStringLiteral("png");
    } else if (!path.contains(QLatin1Char('.'))) {
        path += QStringLiteral(".png");
    }
    return path.mid(lastSeparator + 1);
}

// The pattern of a template's text; `ok` false for an unclosed sign. Literal dots are noted,
// so that the numbered form can be built on the part before the first of them.
QString patternOf(const QString& name, bool* ok, int* firstLiteralDot, QString* patternBeforeDot)
{
    QString pattern;
    *ok = true;
    *firstLiteralDot = -1;
    int i = 0;
    while (i < name.size()) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('$') || c == QLatin1Char('%')) {
            const int close = name.indexOf(c, i + 1);
            if (close < 0) {
                *ok = false;
                return {};
            }
            pattern += close == i + 1 ? QRegularExpression::escape(QString(c)) : QStringLiteral(".*");
            i = close + 1;
            continue;
        }
        if (c == QLatin1Char('.') && *firstLiteralDot < 0) {
            *firstLiteralDot = i;
            *patternBeforeDot = pattern;
        }
        pattern += QRegularExpression::escape(QString(c));
        ++i;
    }
    return pattern;
}

} // namespace AutoSaveNameMatcherDetail

AutoSaveNameMatcher::AutoSaveNameMatcher(const QString& pathTemplate)
{
    const QString name = AutoSaveNameMatcherDetail::templateFileName(pathTemplate);
    if (name.isEmpty()) {
        return;
    }
    bool ok = false;
    int firstDot = -1;
    QString beforeDot;
    const QString pattern = AutoSaveNameMatcherDetail::patternOf(name, &ok, &firstDot, &beforeDot);
    if (!ok) {
        return;
    }
    mName = QRegularExpression(QRegularExpression::anchoredPattern(pattern));
    const int lastDot = name.lastIndexOf(QLatin1Char('.'));
    if (firstDot >= 0 && lastDot >= 0) {
        const QString suffix = QRegularExpression::escape(name.mid(lastDot + 1));
        mNumbered = QRegularExpression(
            QRegularExpression::anchoredPattern(beforeDot + QStringLiteral("_[0-9]+\\.") + suffix));
    }
}

bool AutoSaveNameMatcher::matches(const QString& fileName) const
{
    if (mName.pattern().isEmpty()) {
        return false;
    }
    return mName.match(fileName).hasMatch() ||
           (!mNumbered.pattern().isEmpty() && mNumbered.match(fileName).hasMatch());
}
