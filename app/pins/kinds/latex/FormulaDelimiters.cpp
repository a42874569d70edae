#include "pins/kinds/latex/FormulaDelimiters.h"

namespace {

// The ends must not overlap: "$$$" is no pair of "$$".
bool wrappedIn(const QString& text, const QString& mark)
{
    return text.size() >= 2 * mark.size() && text.startsWith(mark) && text.endsWith(mark);
}

} // namespace

QString stripFormulaDelimiters(const QString& latex, bool* inlineFormula)
{
    QString text = latex.trimmed();
    const QString display = QStringLiteral("$$");
    const QString single = QStringLiteral("$");
    if (wrappedIn(text, display)) {
        text = text.mid(2, text.size() - 4).trimmed();
    }
    const bool dollar = wrappedIn(text, single);
    if (dollar) {
        text = text.mid(1, text.size() - 2).trimmed();
    }
    if (inlineFormula) {
        *inlineFormula = dollar;
    }
    return text;
}
