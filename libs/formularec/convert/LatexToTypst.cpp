#include "LatexToTypst.h"

#include "formularec/convert/LatexParser.h"
#include "formularec/convert/LatexSymbols.h"
#include "formularec/convert/LatexTextPasses.h"

#include <QHash>

namespace LatexConvert {

namespace {

using Map = QHash<QString, QString>;

const Map& typstDelimiters()
{
    static const Map map{{QStringLiteral("("), QStringLiteral("(")},
                         {QStringLiteral(")"), QStringLiteral(")")},
                         {QStringLiteral("["), QStringLiteral("[")},
                         {QStringLiteral("]"), QStringLiteral("]")},
                         {QStringLiteral("{"), QStringLiteral("{")},
                         {QStringLiteral("}"), QStringLiteral("}")},
                         {QStringLiteral("<"), QStringLiteral(" angle.l ")},
                         {QStringLiteral(">"), QStringLiteral(" angle.r ")},
                         {QStringLiteral("|"), QStringLiteral(" | ")},
                         {QStringLiteral("||"), QStringLiteral(" || ")},
                         {QStringLiteral("lfloor"), QStringLiteral(" floor.l ")},
                         {QStringLiteral("rfloor"), QStringLiteral(" floor.r ")},
                         {QStringLiteral("lceil"), QStringLiteral(" ceil.l ")},
                         {QStringLiteral("rceil"), QStringLiteral(" ceil.r ")},
                         {QStringLiteral("."), QString()}};
    return map;
}

const Map& typstMatrixDelimiters()
{
    static const Map map{{QStringLiteral("matrix"), QStringLiteral("#none")},
                         {QStringLiteral("array"), QStringLiteral("#none")},
                         {QStringLiteral("smallmatrix"), QStringLiteral("#none")},
                         {QStringLiteral("pmatrix"), QStringLiteral("\"(\"")},
                         {QStringLiteral("pmatrix*"), QStringLiteral("\"(\"")},
                         {QStringLiteral("bmatrix"), QStringLiteral("\"[\"")},
                         {QStringLiteral("bmatrix*"), QStringLiteral("\"[\"")},
                         {QStringLiteral("Bmatrix"), QStringLiteral("\"{\"")},
                         {QStringLiteral("Bmatrix*"), QStringLiteral("\"{\"")},
                         {QStringLiteral("vmatrix"), QStringLiteral("\"|\"")},
                         {QStringLiteral("vmatrix*"), QStringLiteral("\"|\"")},
                         {QStringLiteral("Vmatrix"), QStringLiteral("\"||\"")},
                         {QStringLiteral("Vmatrix*"), QStringLiteral("\"||\"")}};
    return map;
}

const Map& typstAccents()
{
    static const Map map{{QStringLiteral("vec"), QStringLiteral("arrow")},   {QStringLiteral("dot"), QStringLiteral("dot")},
                         {QStringLiteral("ddot"), QStringLiteral("dot.double")}, {QStringLiteral("bar"), QStringLiteral("overline")},
                         {QStringLiteral("hat"), QStringLiteral("hat")},     {QStringLiteral("acute"), QStringLiteral("acute")},
                         {QStringLiteral("grave"), QStringLiteral("grave")}, {QStringLiteral("tilde"), QStringLiteral("tilde")},
                         {QStringLiteral("breve"), QStringLiteral("breve")}, {QStringLiteral("check"), QStringLiteral("caron")}};
    return map;
}

const Map& typstDecorations()
{
    static const Map map{{QStringLiteral("underarc"), QStringLiteral("underparen")},
                         {QStringLiteral("underparen"), QStringLiteral("underparen")},
                         {QStringLiteral("underbrace"), QStringLiteral("underbrace")},
                         {QStringLiteral("underline"), QStringLiteral("underline")},
                         {QStringLiteral("overarc"), QStringLiteral("overparen")},
                         {QStringLiteral("overparen"), QStringLiteral("overparen")},
                         {QStringLiteral("overbrace"), QStringLiteral("overbrace")},
                         {QStringLiteral("overline"), QStringLiteral("overline")},
                         {QStringLiteral("cancel"), QStringLiteral("cancel")},
                         {QStringLiteral("displaystyle"), QStringLiteral("display")},
                         {QStringLiteral("textstyle"), QStringLiteral("inline")}};
    return map;
}

const Map& typstFonts()
{
    static const Map map{{QStringLiteral("mathbf"), QStringLiteral("bold")},   {QStringLiteral("bold"), QStringLiteral("bold")},
                         {QStringLiteral("boldsymbol"), QStringLiteral("bold")}, {QStringLiteral("pmb"), QStringLiteral("bold")},
                         {QStringLiteral("mathbb"), QStringLiteral("bb")},     {QStringLiteral("mathcal"), QStringLiteral("cal")},
                         {QStringLiteral("mathscr"), QStringLiteral("cal")},   {QStringLiteral("mathfrak"), QStringLiteral("frak")},
                         {QStringLiteral("mathsf"), QStringLiteral("sans")},   {QStringLiteral("mathtt"), QStringLiteral("mono")}};
    return map;
}

QString typstArg(const Node& node, int i)
{
    return i < node.args.size() ? renderTypst(node.args.at(i)) : QString();
}

QString typstScript(const QSharedPointer<Node>& s)
{
    return wrapScript(s ? renderTypst(*s) : QString());
}

} // namespace

QString wrapScript(const QString& script)
{
    return script.size() == 1 ? script : QLatin1Char('(') + script + QLatin1Char(')');
}

QString typstDelimiter(const QString& delimiter)
{
    return typstDelimiters().value(delimiter, delimiter);
}

QString renderTypstText(const QString& text)
{
    // Typst reads a backslash or a quotation mark in a string as an escape or its end.
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QStringLiteral(" \"") + escaped + QStringLiteral("\" ");
}

QString renderTypstSequence(const QVector<Node>& nodes)
{
    QStringList pieces;
    pieces.reserve(nodes.size());
    for (const Node& node : nodes) {
        pieces << renderTypst(node);
    }
    return joinTokens(pieces);
}

QString renderTypstRow(const QVector<Node>& cells, const QString& separator)
{
    QStringList parts;
    parts.reserve(cells.size());
    for (const Node& cell : cells) {
        parts << renderTypst(cell);
    }
    return parts.join(separator);
}

QString renderTypstEnvironment(const Node& node)
{
    const QString& name = node.text;
    QStringList rows;
    if (name == QLatin1String("aligned")) {
        for (const QVector<Node>& row : node.rows) {
            rows << renderTypstRow(row, QStringLiteral(" & "));
        }
        return rows.join(QStringLiteral(" \\ "));
    }
    if (isAlignEnvironment(name)) {
        // A bare line feed is a space in Typst math: the rows need Typst's line break.
        for (const QVector<Node>& row : node.rows) {
            rows << renderTypstRow(row, QString());
        }
        return rows.join(QStringLiteral(" \\ "));
    }
    if (name == QLatin1String("cases") || name == QLatin1String("rcases")) {
        // One branch per row: a row's value and condition stay together, split by Typst's "&".
        for (const QVector<Node>& row : node.rows) {
            rows << renderTypstRow(row, QStringLiteral(" & "));
        }
        return QStringLiteral("cases(reverse: #") + (name == QLatin1String("rcases") ? QStringLiteral("true") : QStringLiteral("false"))
               + QStringLiteral(", ") + rows.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    for (const QVector<Node>& row : node.rows) {
        rows << renderTypstRow(row, QStringLiteral(", "));
    }
    const auto delim = typstMatrixDelimiters().constFind(name);
    if (delim != typstMatrixDelimiters().constEnd()) {
        return QStringLiteral("mat(delim: ") + delim.value() + QStringLiteral(", ") + rows.join(QStringLiteral(" ; "))
               + QLatin1Char(')');
    }
    return rows.join(QLatin1Char(' '));
}

QString renderTypstCommand(const Node& node)
{
    const QString& name = node.text;
    if (name == QLatin1String("binom") || name == QLatin1String("dbinom") || name == QLatin1String("tbinom")) {
        return QStringLiteral("binom(") + typstArg(node, 0) + QStringLiteral(", ") + typstArg(node, 1) + QLatin1Char(')');
    }
    if (name == QLatin1String("overset")) {
        return typstArg(node, 1) + QStringLiteral("^(") + typstArg(node, 0) + QLatin1Char(')');
    }
    if (name == QLatin1String("underset")) {
        return typstArg(node, 1) + QStringLiteral("_(") + typstArg(node, 0) + QLatin1Char(')');
    }
    if (name == QLatin1String("textcolor")) {
        return typstArg(node, 1);
    }
    if (name == QLatin1String("not")) {
        const QString a0 = typstArg(node, 0);
        return a0 == QLatin1String("=") ? QStringLiteral("!=") : a0 + QStringLiteral(".not");
    }
    if (name == QLatin1String("pmod")) {
        return QStringLiteral("(mod ") + typstArg(node, 0) + QLatin1Char(')');
    }
    if (name == QLatin1String("hspace")) {
        return QStringLiteral("space.quad");
    }
    if (name == QLatin1String("overrightarrow")) {
        return QStringLiteral("arrow(") + typstArg(node, 0) + QLatin1Char(')');
    }
    if (name == QLatin1String("overleftarrow")) {
        return QStringLiteral("accent(") + typstArg(node, 0) + QStringLiteral(", arrow.l)");
    }
    if (const auto a = typstAccents().constFind(name); a != typstAccents().constEnd()) {
        return a.value() + QLatin1Char('(') + typstArg(node, 0) + QStringLiteral(") ");
    }
    if (const auto d = typstDecorations().constFind(name); d != typstDecorations().constEnd()) {
        return d.value() + QLatin1Char('(') + typstArg(node, 0) + QLatin1Char(')');
    }
    if (const auto f = typstFonts().constFind(name); f != typstFonts().constEnd()) {
        return f.value() + QLatin1Char('(') + typstArg(node, 0) + QLatin1Char(')');
    }
    if (name == QLatin1String("mathit") || name == QLatin1String("rm") || name == QLatin1String("mathrel")
        || name == QLatin1String("mathbin") || name == QLatin1String("mathop")) {
        return typstArg(node, 0);
    }
    return typstSymbol(name) + QLatin1Char('(') + typstArg(node, 0) + QLatin1Char(')');
}

QString renderTypst(const Node& node)
{
    switch (node.kind) {
    case Sequence:
    case Group:
        return renderTypstSequence(node.children);
    case Literal:
        return node.text;
    case Text:
        return renderTypstText(node.text);
    case Symbol:
        return typstSymbol(node.text);
    case Fraction:
        if (node.args.size() < 2) {
            return {};
        }
        return QStringLiteral("(") + typstArg(node, 0) + QStringLiteral(")/(") + typstArg(node, 1) + QLatin1Char(')');
    case Radical:
        if (node.args.size() == 2) {
            return QStringLiteral("root(") + typstArg(node, 0) + QStringLiteral(", ") + typstArg(node, 1) + QLatin1Char(')');
        }
        if (node.args.isEmpty()) {
            return QStringLiteral("sqrt");
        }
        return QStringLiteral("sqrt(") + renderTypst(node.args.last()) + QLatin1Char(')');
    case Scripts: {
        QString out = node.children.isEmpty() ? QStringLiteral("\"\"") : renderTypst(node.children.first());
        if (node.hasSub) {
            out += QLatin1Char('_') + typstScript(node.sub);
        }
        if (node.hasSup) {
            out += QLatin1Char('^') + typstScript(node.sup);
        }
        return out;
    }
    case Delimited: {
        const int sep = node.text.indexOf(QChar(kDelimiterSeparator));
        const QString left = sep >= 0 ? node.text.left(sep) : QString();
        const QString right = sep >= 0 ? node.text.mid(sep + 1) : QString();
        return QStringLiteral("lr(") + typstDelimiter(left) + renderTypstSequence(node.children) + typstDelimiter(right)
               + QLatin1Char(')');
    }
    case Environment:
        return renderTypstEnvironment(node);
    case Command:
        return renderTypstCommand(node);
    }
    return {};
}

QString latexToTypst(const QString& latex)
{
    const Node root = parseFormula(markFunctionNames(stripMathDelimiters(latex)));
    return tidyOutput(renderTypst(root));
}

} // namespace LatexConvert
