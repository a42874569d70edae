#include "formularec/LatexFormat.h"

QString wrapLatex(const QString& text, int format)
{
    switch (format) {
    case FormulaOnly:
        return text;
    case InlineDollar:
        return QStringLiteral("$") + text + QStringLiteral("$");
    case DisplayBracket:
        return QStringLiteral("\\[\n") + text + QStringLiteral("\n\\]");
    case InlineParen:
        return QStringLiteral("\\(") + text + QStringLiteral("\\)");
    case NumberedEquation:
        return QStringLiteral("\\begin{equation}\n") + text + QStringLiteral("\n\\end{equation}");
    case UnnumberedEquation:
        return QStringLiteral("\\begin{equation*}\n") + text + QStringLiteral("\n\\end{equation*}");
    case DisplayDollar:
    default:
        return QStringLiteral("$$\n") + text + QStringLiteral("\n$$");
    }
}
