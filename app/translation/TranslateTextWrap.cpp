#include "translation/TranslateTextWrap.h"

#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTextOption>

namespace TranslateTextWrap {

bool hasLongUnbrokenRun(const QString& text)
{
    if (text.size() <= kLongestWrappedRun) {
        return false;
    }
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

void setPlainText(QTextEdit* edit, const QString& text)
{
    if (!edit) {
        return;
    }
    edit->setWordWrapMode(hasLongUnbrokenRun(text) ? QTextOption::WrapAnywhere
                                                   : QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setPlainText(text);
}

} // namespace TranslateTextWrap
