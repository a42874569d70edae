#include "translation/TranslateTextWrap.h"

#include "utils/ShownText.h"

#include <QTextEdit>

namespace TranslateTextWrap {

void setPlainText(QTextEdit* edit, const QString& text, int maxChars)
{
    if (!edit) {
        return;
    }
    const QString shown = ShownText::bounded(text, maxChars);
    edit->setWordWrapMode(ShownText::wrapModeFor(shown));
    edit->setPlainText(shown);
}

} // namespace TranslateTextWrap
