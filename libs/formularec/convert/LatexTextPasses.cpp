#include "LatexTextPasses.h"

#include <QSet>

namespace LatexConvert {

namespace {

bool startsAndEnds(const QString& s, const QString& open, const QString& close, int minLength)
{
    return s.size() >= minLength && s.startsWith(open) && s.endsWith(close);
}

// Commands whose braced argument is text, not math: function names inside it are words.
bool isTextCommand(const QString& name)
{
    static const QSet<QString> names{QStringLiteral("text"),     QStringLiteral("mbox"),
                                     QStringLiteral("textrm"),   QStringLiteral("textit"),
                                     QStringLiteral("textbf"),   QStringLiteral("textnormal"),
                                     QStringLiteral("operatorname"), QStringLiteral("operatorname*")};
    return names.contains(name);
}

} // namespace

const QStringList& FunctionNames()
{
    static const QStringList names{
        QStringLiteral("lim"),    QStringLiteral("exp"),    QStringLiteral("sin"),    QStringLiteral("cos"),
        QStringLiteral("tan"),    QStringLiteral("cot"),    QStringLiteral("sec"),    QStringLiteral("csc"),
        QStringLiteral("arcsin"), QStringLiteral("arccos"), QStringLiteral("arctan"), QStringLiteral("sinh"),
        QStringLiteral("cosh"),   QStringLiteral("tanh"),   QStringLiteral("log"),    QStringLiteral("ln"),
        QStringLiteral("arg"),    QStringLiteral("max"),    QStringLiteral("min"),    QStringLiteral("det"),
        QStringLiteral("gcd"),    QStringLiteral("sup"),    QStringLiteral("inf")};
    return names;
}

QString stripMathDelimiters(const QString& text)
{
    const QString s = text.trimmed();
    if (startsAndEnds(s, QStringLiteral("$$"), QStringLiteral("$$"), 4)
        || startsAndEnds(s, QStringLiteral("\\["), QStringLiteral("\\]"), 4)
        || startsAndEnds(s, QStringLiteral("\\("), QStringLiteral("\\)"), 4)) {
        return s.mid(2, s.size() - 4).trimmed();
    }
    if (startsAndEnds(s, QStringLiteral("$"), QStringLiteral("$"), 2)) {
        return s.mid(1, s.size() - 2).trimmed();
    }
    if (startsAndEnds(s, QStringLiteral("\\begin{equation}"), QStringLiteral("\\end{equation}"), 30)) {
        return s.mid(16, s.size() - 30).trimmed();
    }
    if (startsAndEnds(s, QStringLiteral("\\begin{equation*}"), QStringLiteral("\\end{equation*}"), 32)) {
        return s.mid(17, s.size() - 32).trimmed();
    }
    return s;
}

bool takesFunctionArgument(const QString& name, const QString& text, int position)
{
    int i = position;
    while (i < text.size() && text.at(i).isSpace()) {
        ++i;
    }
    if (i >= text.size()) {
        return false;
    }
    const QChar c = text.at(i);
    if (name == QLatin1String("lim")) {
        return c == QLatin1Char('_') || c == QLatin1Char('^');
    }
    return c == QLatin1Char('\\') || c == QLatin1Char('(') || c == QLatin1Char('{') || c.isLetter();
}

QString markFunctionNames(const QString& text)
{
    static const QSet<QString> functions(FunctionNames().cbegin(), FunctionNames().cend());
    QString out;
    out.reserve(text.size() + 16);
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            int j = i + 1;
            while (j < n && (text.at(j).isLetter() || text.at(j) == QLatin1Char('*'))) {
                ++j;
            }
            if (j == i + 1 && j < n) {
                ++j; // a control symbol: the one character after the backslash
            }
            const QString name = text.mid(i + 1, j - i - 1);
            out += text.midRef(i, j - i);
            i = j;
            if (isTextCommand(name)) {
                // The braced argument is copied as it stands.
                int k = i;
                while (k < n && text.at(k).isSpace()) {
                    ++k;
                }
                if (k < n && text.at(k) == QLatin1Char('{')) {
                    int depth = 0;
                    while (k < n) {
                        const QChar t = text.at(k);
                        if (t == QLatin1Char('\\') && k + 1 < n) {
                            k += 2;
                            continue;
                        }
                        ++k;
                        if (t == QLatin1Char('{')) {
                            ++depth;
                        } else if (t == QLatin1Char('}') && --depth == 0) {
                            break;
                        }
                    }
                    out += text.midRef(i, k - i);
                    i = k;
                }
            }
            continue;
        }
        if (c.isLetter()) {
            int j = i;
            while (j < n && text.at(j).isLetter()) {
                ++j;
            }
            const QString word = text.mid(i, j - i);
            const bool afterAlnum = i > 0 && text.at(i - 1).isLetterOrNumber();
            if (!afterAlnum && functions.contains(word) && takesFunctionArgument(word, text, j)) {
                out += QLatin1Char('\\');
            }
            out += word;
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

bool isAlignEnvironment(const QString& name)
{
    static const QSet<QString> names{
        QStringLiteral("aligned"),   QStringLiteral("align"),    QStringLiteral("align*"),
        QStringLiteral("alignedat"), QStringLiteral("alignedat*"), QStringLiteral("gathered"),
        QStringLiteral("gather"),    QStringLiteral("gather*"),  QStringLiteral("split"),
        QStringLiteral("subarray"),  QStringLiteral("multline"), QStringLiteral("multline*")};
    return names.contains(name);
}

bool isTwoArgCommand(const QString& name)
{
    static const QSet<QString> names{QStringLiteral("binom"),  QStringLiteral("dbinom"),
                                     QStringLiteral("overset"), QStringLiteral("tbinom"),
                                     QStringLiteral("textcolor"), QStringLiteral("underset")};
    return names.contains(name);
}

bool isOneArgCommand(const QString& name)
{
    static const QSet<QString> names{
        QStringLiteral("acute"),         QStringLiteral("bar"),           QStringLiteral("bold"),
        QStringLiteral("boldsymbol"),    QStringLiteral("breve"),         QStringLiteral("cancel"),
        QStringLiteral("check"),         QStringLiteral("ddot"),          QStringLiteral("dot"),
        QStringLiteral("displaystyle"),  QStringLiteral("grave"),         QStringLiteral("hat"),
        QStringLiteral("mathcal"),       QStringLiteral("mathfrak"),      QStringLiteral("mathit"),
        QStringLiteral("mathop"),        QStringLiteral("mathrel"),       QStringLiteral("mathbin"),
        QStringLiteral("mathscr"),       QStringLiteral("mathsf"),        QStringLiteral("mathtt"),
        QStringLiteral("mathbf"),        QStringLiteral("overarc"),       QStringLiteral("overbrace"),
        QStringLiteral("overline"),      QStringLiteral("overparen"),     QStringLiteral("overrightarrow"),
        QStringLiteral("overleftarrow"), QStringLiteral("pmb"),           QStringLiteral("textstyle"),
        QStringLiteral("tilde"),         QStringLiteral("not"),           QStringLiteral("pmod"),
        QStringLiteral("hspace"),        QStringLiteral("substack"),      QStringLiteral("displaylines"),
        QStringLiteral("mathinner"),     QStringLiteral("underarc"),      QStringLiteral("underbrace"),
        QStringLiteral("underline"),     QStringLiteral("underparen"),    QStringLiteral("vec"),
        QStringLiteral("widehat"),       QStringLiteral("widetilde")};
    return names.contains(name);
}

QString joinTokens(const QStringList& pieces)
{
    QString out;
    for (const QString& piece : pieces) {
        if (piece.isEmpty()) {
            continue;
        }
        if (!out.isEmpty()) {
            const QChar a = out.back();
            const QChar b = piece.front();
            if ((a.isDigit() && b.isDigit()) || (a.isLetter() && b.isLetter())) {
                out += QLatin1Char(' ');
            }
        }
        out += piece;
    }
    return out;
}

QString flattenText(const Node& node)
{
    if (node.kind == Literal || node.kind == Text || node.kind == Symbol) {
        return node.text;
    }
    QString out;
    for (const Node& child : node.children) {
        out += flattenText(child);
    }
    return out;
}

QString tidyOutput(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList tidied;
    tidied.reserve(lines.size());
    for (const QString& line : lines) {
        tidied << line.simplified();
    }
    return tidied.join(QLatin1Char('\n')).trimmed();
}

} // namespace LatexConvert
