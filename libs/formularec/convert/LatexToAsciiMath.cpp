#include "LatexToAsciiMath.h"

#include "formularec/convert/LatexParser.h"
#include "formularec/convert/LatexSymbols.h"
#include "formularec/convert/LatexTextPasses.h"
#include "formularec/convert/LatexToTypst.h"

#include <QHash>

namespace LatexConvert {

namespace {

const QHash<QString, QString>& asciiDelimiters()
{
    static const QHash<QString, QString> map{
        {QStringLiteral("\\vert"), QStringLiteral("|")},    {QStringLiteral("\\Vert"), QStringLiteral("||")},
        {QStringLiteral("\\mid"), QStringLiteral("|")},     {QStringLiteral("|"), QStringLiteral("|")},
        {QStringLiteral("||"), QStringLiteral("||")},       {QStringLiteral("\\lbrack"), QStringLiteral("[")},
        {QStringLiteral("\\rbrack"), QStringLiteral("]")},  {QStringLiteral("\\lbrace"), QStringLiteral("{")},
        {QStringLiteral("\\rbrace"), QStringLiteral("}")},  {QStringLiteral("\\lparen"), QStringLiteral("(")},
        {QStringLiteral("\\rparen"), QStringLiteral(")")},  {QStringLiteral("\\langle"), QStringLiteral("(:")},
        {QStringLiteral("\\rangle"), QStringLiteral(":)")}, {QStringLiteral("["), QStringLiteral("[")},
        {QStringLiteral("]"), QStringLiteral("]")},         {QStringLiteral("{"), QStringLiteral("{")},
        {QStringLiteral("}"), QStringLiteral("}")},         {QStringLiteral("("), QStringLiteral("(")},
        {QStringLiteral(")"), QStringLiteral(")")},         {QStringLiteral("<"), QStringLiteral("(:")},
        {QStringLiteral(">"), QStringLiteral(":)")},
        // AsciiMath's floor and ceiling brackets; without them the names ran into the body.
        {QStringLiteral("lfloor"), QStringLiteral("|__")},  {QStringLiteral("rfloor"), QStringLiteral("__|")},
        {QStringLiteral("lceil"), QStringLiteral("|~")},    {QStringLiteral("rceil"), QStringLiteral("~|")}};
    return map;
}

const QHash<QString, QString>& asciiAccents()
{
    static const QHash<QString, QString> map{
        {QStringLiteral("vec"), QStringLiteral("vec")},     {QStringLiteral("dot"), QStringLiteral("dot")},
        {QStringLiteral("ddot"), QStringLiteral("ddot")},   {QStringLiteral("bar"), QStringLiteral("bar")},
        {QStringLiteral("hat"), QStringLiteral("hat")},     {QStringLiteral("acute"), QStringLiteral("acute")},
        {QStringLiteral("grave"), QStringLiteral("grave")}, {QStringLiteral("tilde"), QStringLiteral("tilde")},
        {QStringLiteral("breve"), QStringLiteral("breve")}, {QStringLiteral("check"), QStringLiteral("check")}};
    return map;
}

const QHash<QString, QString>& asciiFonts()
{
    static const QHash<QString, QString> map{
        {QStringLiteral("mathbf"), QStringLiteral("bb")},   {QStringLiteral("bold"), QStringLiteral("bb")},
        {QStringLiteral("boldsymbol"), QStringLiteral("bb")}, {QStringLiteral("pmb"), QStringLiteral("bb")},
        {QStringLiteral("mathbb"), QStringLiteral("bbb")},  {QStringLiteral("mathcal"), QStringLiteral("cc")},
        {QStringLiteral("mathscr"), QStringLiteral("cc")},  {QStringLiteral("mathfrak"), QStringLiteral("fr")},
        {QStringLiteral("mathsf"), QStringLiteral("sf")},   {QStringLiteral("mathtt"), QStringLiteral("tt")}};
    return map;
}

QString asciiArg(const Node& node, int i)
{
    return i < node.args.size() ? renderAsciiMath(node.args.at(i)) : QString();
}

QString asciiScript(const QSharedPointer<Node>& s)
{
    return wrapScript(s ? renderAsciiMath(*s) : QString());
}

} // namespace

QString asciiMathDelimiter(const QString& delimiter, bool left)
{
    if (delimiter.isEmpty() || delimiter == QLatin1String(".")) {
        return left ? QStringLiteral("{:") : QStringLiteral(":}");
    }
    const auto it = asciiDelimiters().constFind(delimiter);
    if (it != asciiDelimiters().constEnd()) {
        return it.value();
    }
    // Kept apart from the body, so that a name is not read together with its letters.
    return left ? QString(delimiter + QLatin1Char(' ')) : QString(QLatin1Char(' ') + delimiter);
}

QString renderAsciiSequence(const QVector<Node>& nodes)
{
    QStringList pieces;
    for (int i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes.at(i);
        if (node.kind == Symbol && i + 1 < nodes.size()) {
            const QString name = node.text.startsWith(QLatin1Char('\\')) ? node.text.mid(1) : node.text;
            const Node& next = nodes.at(i + 1);
            if (name == QLatin1String("exp") && (next.kind == Delimited || next.kind == Group)) {
                const QString inner = next.kind == Delimited ? renderAsciiSequence(next.children) : renderAsciiMath(next);
                pieces << QStringLiteral("e^(") + inner + QLatin1Char(')');
                ++i;
                continue;
            }
        }
        pieces << renderAsciiMath(node);
    }
    return joinTokens(pieces);
}

QString renderAsciiRow(const QVector<Node>& cells, const QString& separator)
{
    QStringList parts;
    for (const Node& cell : cells) {
        const QString s = renderAsciiMath(cell).trimmed();
        if (!s.isEmpty()) {
            parts << s;
        }
    }
    return parts.join(separator);
}

QString renderAsciiEnvironment(const Node& node)
{
    const QString& name = node.text;
    QStringList rows;
    if (isAlignEnvironment(name)) {
        for (const QVector<Node>& row : node.rows) {
            rows << renderAsciiRow(row, QString());
        }
        return rows.join(QLatin1Char('\n'));
    }
    const bool square = name == QLatin1String("bmatrix") || name == QLatin1String("bmatrix*");
    const QString open = square ? QStringLiteral("[") : QStringLiteral("(");
    const QString close = square ? QStringLiteral("]") : QStringLiteral(")");
    for (const QVector<Node>& row : node.rows) {
        rows << open + renderAsciiRow(row, QStringLiteral(",")) + close;
    }
    if (name == QLatin1String("cases")) {
        return QStringLiteral("{") + rows.join(QLatin1Char(',')) + QStringLiteral(":}");
    }
    return open + rows.join(QLatin1Char(',')) + close;
}

QString renderAsciiCommand(const Node& node)
{
    const QString& name = node.text;
    if (name == QLatin1String("binom") || name == QLatin1String("dbinom") || name == QLatin1String("tbinom")) {
        return QStringLiteral("((") + asciiArg(node, 0) + QStringLiteral(") choose (") + asciiArg(node, 1) + QStringLiteral("))");
    }
    if (name == QLatin1String("overset")) {
        return asciiArg(node, 1) + QStringLiteral("^(") + asciiArg(node, 0) + QLatin1Char(')');
    }
    if (name == QLatin1String("underset")) {
        return asciiArg(node, 1) + QStringLiteral("_(") + asciiArg(node, 0) + QLatin1Char(')');
    }
    static const QStringList passThrough{QStringLiteral("substack"), QStringLiteral("displaylines"),
                                         QStringLiteral("mathinner"), QStringLiteral("mathrel"),
                                         QStringLiteral("mathbin"), QStringLiteral("mathop")};
    if (passThrough.contains(name)) {
        return asciiArg(node, 0);
    }
    if (name == QLatin1String("textcolor")) {
        return asciiArg(node, 1);
    }
    if (name == QLatin1String("not")) {
        return QStringLiteral("!(") + asciiArg(node, 0) + QLatin1Char(')');
    }
    if (name == QLatin1String("pmod")) {
        return QStringLiteral("(mod ") + asciiArg(node, 0) + QLatin1Char(')');
    }
    if (name == QLatin1String("hspace")) {
        return QStringLiteral(" ");
    }
    if (const auto a = asciiAccents().constFind(name); a != asciiAccents().constEnd()) {
        return a.value() + QLatin1Char(' ') + asciiArg(node, 0) + QLatin1Char(' ');
    }
    if (const auto f = asciiFonts().constFind(name); f != asciiFonts().constEnd()) {
        return f.value() + QStringLiteral(" \"") + asciiArg(node, 0) + QLatin1Char('"');
    }
    if (name == QLatin1String("mathit")) {
        return asciiArg(node, 0);
    }
    static const QStringList decorations{QStringLiteral("overline"), QStringLiteral("underline"),
                                         QStringLiteral("overbrace"), QStringLiteral("underbrace"),
                                         QStringLiteral("overrightarrow"), QStringLiteral("overleftarrow"),
                                         QStringLiteral("cancel")};
    if (decorations.contains(name)) {
        return asciiArg(node, 0);
    }
    return asciiMathSymbol(name) + QLatin1Char('(') + asciiArg(node, 0) + QLatin1Char(')');
}

QString renderAsciiMath(const Node& node)
{
    switch (node.kind) {
    case Sequence:
    case Group:
        return renderAsciiSequence(node.children);
    case Literal:
        return node.text;
    case Text:
        return QLatin1Char('"') + node.text + QLatin1Char('"');
    case Symbol:
        return asciiMathSymbol(node.text);
    case Fraction:
        if (node.args.size() < 2) {
            return {};
        }
        return QStringLiteral("(") + asciiArg(node, 0) + QStringLiteral(")/(") + asciiArg(node, 1) + QLatin1Char(')');
    case Radical:
        if (node.args.size() == 2) {
            return QStringLiteral("root(") + asciiArg(node, 0) + QStringLiteral(")(") + asciiArg(node, 1) + QLatin1Char(')');
        }
        if (node.args.isEmpty()) {
            return QStringLiteral("sqrt");
        }
        return QStringLiteral("sqrt(") + asciiArg(node, 0) + QLatin1Char(')');
    case Scripts: {
        QString out = node.children.isEmpty() ? QString() : renderAsciiMath(node.children.first());
        if (node.hasSub) {
            out += QLatin1Char('_') + asciiScript(node.sub);
        }
        if (node.hasSup) {
            out += QLatin1Char('^') + asciiScript(node.sup);
        }
        return out;
    }
    case Delimited: {
        const int sep = node.text.indexOf(QChar(kDelimiterSeparator));
        const QString left = sep >= 0 ? node.text.left(sep) : QString();
        const QString right = sep >= 0 ? node.text.mid(sep + 1) : QString();
        return asciiMathDelimiter(left, true) + renderAsciiSequence(node.children) + asciiMathDelimiter(right, false);
    }
    case Environment:
        return renderAsciiEnvironment(node);
    case Command:
        return renderAsciiCommand(node);
    }
    return {};
}

QString latexToAsciiMath(const QString& latex)
{
    const Node root = parseFormula(markFunctionNames(stripMathDelimiters(latex)));
    return tidyOutput(renderAsciiMath(root));
}

} // namespace LatexConvert
