// Whether copied text reads as a LaTeX formula: the gate before a formula is typeset at all, so
// ordinary text, paths and addresses stay text.
#include "JuxLatex2MathML.h"

#include <QRegularExpression>
#include <QSet>

namespace JuxLatex2MathML {

namespace {

// Commands that occur in formulas and hardly anywhere else.
const QSet<QString>& mathCommands()
{
    static const QSet<QString> names = [] {
        // clang-format off
        const char* const list[] = {
            "frac", "dfrac", "tfrac", "cfrac", "sqrt", "sum", "prod", "coprod", "int", "iint", "iiint", "oint",
            "lim", "limsup", "liminf", "sup", "inf", "max", "min", "arg", "det", "log", "ln", "exp", "sin", "cos",
            "tan", "cot", "sec", "csc", "arcsin", "arccos", "arctan", "sinh", "cosh", "tanh", "alpha", "beta",
            "gamma", "delta", "epsilon", "varepsilon", "zeta", "eta", "theta", "vartheta", "iota", "kappa",
            "lambda", "mu", "nu", "xi", "pi", "varpi", "rho", "varrho", "sigma", "varsigma", "tau", "upsilon",
            "phi", "varphi", "chi", "psi", "omega", "Gamma", "Delta", "Theta", "Lambda", "Xi", "Pi", "Sigma",
            "Upsilon", "Phi", "Psi", "Omega", "left", "right", "big", "Big", "bigg", "Bigg", "begin", "end",
            "mathbb", "mathbf", "mathcal", "mathrm", "mathit", "mathsf", "mathfrak", "boldsymbol", "operatorname",
            "cdot", "cdots", "ldots", "dots", "vdots", "ddots", "times", "div", "pm", "mp", "leq", "le", "geq",
            "ge", "neq", "ne", "approx", "equiv", "sim", "simeq", "cong", "propto", "infty", "partial", "nabla",
            "forall", "exists", "in", "notin", "subset", "subseteq", "supset", "supseteq", "cup", "cap",
            "setminus", "emptyset", "varnothing", "to", "rightarrow", "leftarrow", "Rightarrow", "Leftarrow",
            "leftrightarrow", "Leftrightarrow", "mapsto", "implies", "iff", "land", "lor", "lnot", "neg",
            "overline", "underline", "overbrace", "underbrace", "hat", "widehat", "tilde", "widetilde", "vec",
            "bar", "dot", "ddot", "binom", "choose", "pmod", "bmod", "mod", "angle", "perp", "parallel", "circ",
            "oplus", "otimes", "langle", "rangle", "lfloor", "rfloor", "lceil", "rceil", "quad", "qquad",
            "displaystyle", "textstyle", "hbar", "ell", "Re", "Im", "aleph", "prime", "degree", "stackrel",
            "overset", "underset", "xrightarrow", "xleftarrow", "ce", "vert", "Vert", "mid",
        };
        // clang-format on
        QSet<QString> set;
        for (const char* name : list) {
            set.insert(QLatin1String(name));
        }
        return set;
    }();
    return names;
}

bool hasMathCommand(const QString& text)
{
    static const QRegularExpression command(QStringLiteral("\\\\([A-Za-z]+)"));
    auto it = command.globalMatch(text);
    while (it.hasNext()) {
        if (mathCommands().contains(it.next().captured(1))) {
            return true;
        }
    }
    return false;
}

// x^{2}, a_{ij}: a script with a braced argument.
bool hasBracedScript(const QString& text)
{
    static const QRegularExpression script(QStringLiteral("[A-Za-z0-9)\\]}|]\\s*[\\^_]\\s*\\{"));
    return script.match(text).hasMatch();
}

// What sits between dollar signs: a formula when it has a command, a script or an operator, or
// is a single short symbol such as $x$.
bool isDollarFormula(const QString& inner)
{
    const QString t = inner.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char('$'))) {
        return false;
    }
    static const QRegularExpression symbol(QStringLiteral("^[A-Za-z0-9]{1,3}$"));
    static const QRegularExpression operators(QStringLiteral("[=+*/^_<>\\\\-]"));
    return hasMathCommand(t) || hasBracedScript(t) || symbol.match(t).hasMatch() ||
           operators.match(t).hasMatch();
}

} // namespace

bool isLatexLike(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return false;
    }
    // Windows paths, network shares and addresses carry backslashes and braces of their own.
    static const QRegularExpression notFormula(QStringLiteral("^[A-Za-z]:[\\\\/]|^\\\\\\\\|://"));
    if (notFormula.match(t).hasMatch()) {
        return false;
    }
    if (t.size() >= 5 && t.startsWith(QLatin1String("$$")) && t.endsWith(QLatin1String("$$"))) {
        return isDollarFormula(t.mid(2, t.size() - 4));
    }
    if (t.size() >= 3 && t.startsWith(QLatin1Char('$')) && t.endsWith(QLatin1Char('$'))) {
        return isDollarFormula(t.mid(1, t.size() - 2));
    }
    return hasMathCommand(t) || hasBracedScript(t);
}

} // namespace JuxLatex2MathML
