#include "utils/ShownText.h"

#include <QTextBoundaryFinder>

namespace ShownText {

namespace {

bool hasLongParagraph(const QString& text)
{
    int start = 0;
    const int size = text.size();
    for (int i = 0; i <= size; ++i) {
        if (i == size || text.at(i) == QLatin1Char('\n') || text.at(i) == QChar::ParagraphSeparator) {
            if (i - start > kLongestWordWrappedParagraph) {
                return true;
            }
            start = i + 1;
        }
    }
    return false;
}

bool hasLongUnbrokenRun(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    int last = 0;
    for (int next = finder.toNextBoundary(); next >= 0; next = finder.toNextBoundary()) {
        // The spaces a break follows stay at the line's end and take no room of their own.
        int end = next;
        while (end > last && text.at(end - 1).isSpace()) {
            --end;
        }
        if (end - last > kLongestWrappedRun) {
            return true;
        }
        last = next;
    }
    return text.size() - last > kLongestWrappedRun;
}

} // namespace

QString bounded(const QString& text, int maxChars)
{
    if (maxChars < 0 || text.size() <= maxChars) {
        return text;
    }
    int end = maxChars;
    if (end > 0 && text.at(end - 1).isHighSurrogate()) {
        --end;
    }
    return text.left(end) + QStringLiteral(" \u2026");
}

QTextOption::WrapMode wrapModeFor(const QString& text)
{
    if (text.size() <= kLongestWrappedRun) {
        return QTextOption::WrapAtWordBoundaryOrAnywhere;
    }
    return hasLongParagraph(text) || hasLongUnbrokenRun(text) ? QTextOption::WrapAnywhere
                                                              : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

int widestUnbrokenRun(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line);
        int start = 0;
        while (finder.toNextBoundary() >= 0) {
            const int end = finder.position();
            widest = qMax(widest, metrics.horizontalAdvance(line.mid(start, end - start).trimmed()));
            start = end;
            if (end >= line.size()) {
                break;
            }
        }
    }
    return widest;
}

QString breakableRuns(const QString& text)
{
    static const QString separators = QStringLiteral("/\\_-.:?&=");
    QString out;
    out.reserve(text.size() + text.size() / 8);
    int run = 0;
    int start = 0;
    const auto flush = [&](int end) {
        const QStringRef piece = text.midRef(start, end - start);
        if (run <= kBreakableRun) {
            out.append(piece);
            return;
        }
        for (const QChar c : piece) {
            out.append(c);
            if (separators.contains(c)) {
                out.append(QChar(0x200B));
            }
        }
    };
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace()) {
            flush(i);
            out.append(text.at(i));
            start = i + 1;
            run = 0;
        } else {
            ++run;
        }
    }
    flush(text.size());
    return out;
}

} // namespace ShownText
