// The converters' parser: which source construct makes which node.
#include "formularec/convert/LatexParser.h"

#include <gtest/gtest.h>

using namespace LatexConvert;

namespace {

// A compact picture of a tree: kind letters with their text and parts.
QString describe(const Node& n)
{
    static const char* kinds = "SLTYFRXGDEC";
    QString out(QLatin1Char(kinds[n.kind]));
    if (!n.text.isEmpty()) {
        QString t = n.text;
        t.replace(QChar(kDelimiterSeparator), QLatin1Char('|'));
        out += QLatin1Char('"') + t + QLatin1Char('"');
    }
    QStringList parts;
    for (const Node& c : n.children) {
        parts << describe(c);
    }
    for (const Node& a : n.args) {
        parts << QStringLiteral("a:") + describe(a);
    }
    for (const QVector<Node>& row : n.rows) {
        QStringList cells;
        for (const Node& cell : row) {
            cells << describe(cell);
        }
        parts << QStringLiteral("row[") + cells.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    if (n.hasSub) {
        parts << QStringLiteral("_") + (n.sub ? describe(*n.sub) : QStringLiteral("null"));
    }
    if (n.hasSup) {
        parts << QStringLiteral("^") + (n.sup ? describe(*n.sup) : QStringLiteral("null"));
    }
    if (!parts.isEmpty()) {
        out += QLatin1Char('(') + parts.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

} // namespace

TEST(LatexParser, BuildsTheDocumentedTrees)
{
    struct Case
    {
        const char* input;
        const char* tree;
    };
    const Case cases[] = {
        {"", "S"},
        {"a b", "S(L\"a\" L\"b\")"},
        {"{ a}", "S(G(L\" \" L\"a\"))"},
        {"{  a}", "S(G(L\"  \" L\"a\"))"},
        {"{a", "S(G(L\"a\"))"},
        {"}", "S(L\"}\")"},
        {"^2", "S(L\"^\" L\"2\")"},
        {"x^", "S(X(L\"x\" ^L))"},
        {"x_{}", "S(X(L\"x\" _G))"},
        {"x _1", "S(X(L\"x\" _L\"1\"))"},
        {"x_1^2", "S(X(L\"x\" _L\"1\" ^L\"2\"))"},
        {"x_1_2", "S(X(L\"x\" _L\"2\"))"},
        {"\\frac{a}", "S(F(a:G(L\"a\") a:L))"},
        {"\\frac12", "S(F(a:L\"1\" a:L\"2\"))"},
        {"\\sqrt", "S(R(a:L))"},
        {"\\sqrt[3]{x}", "S(R(a:G(L\"3\") a:G(L\"x\")))"},
        {"\\text{a {b} c}", "S(T\"a {b} c\")"},
        {"\\text x", "S(T L\"x\")"},
        {"\\mathbb{R}", "S(Y\"R\")"},
        {"\\mathbb{RR}", "S(C\"mathbb\"(a:G(L\"R\" L\"R\")))"},
        {"\\mathbb R", "S(Y\"R\")"},
        {"\\mathbb{R^2}", "S(Y\"R\")"},
        {"\\hat x", "S(C\"hat\"(a:L\"x\"))"},
        {"\\foo{x}", "S(Y\"foo\" G(L\"x\"))"},
        {"\\\\", "S(Y\"linebreak\")"},
        {"\\,", "S(Y\",\")"},
        {"\\", "S(Y)"},
        {"\\left( x \\right)", "S(D\"(|)\"(L\" \" L\"x\"))"},
        {"\\left\\langle x \\right\\rangle", "S(D\"<|>\"(L\" \" L\"x\"))"},
        {"\\left. x \\right|", "S(D\".||\"(L\" \" L\"x\"))"},
        {"\\left\\{ x", "S(D\"{\"(L\" \" L\"x\"))"},
        {"\\left( a \\rightarrow b \\right)", "S(D\"(|)\"(L\" \" L\"a\" Y\"rightarrow\" L\"b\"))"},
        {"\\begin{pmatrix} a & b \\\\ c & d \\end{pmatrix}",
         "S(E\"pmatrix\"(row[S(L\"a\"),S(L\"b\")] row[S(L\"c\"),S(L\"d\")]))"},
        {"\\begin{matrix}a\\\\\\end{matrix}", "S(E\"matrix\"(row[S(L\"a\")] row[S]))"},
        {"\\begin{array}{cc} a & b \\end{array}", "S(E\"array\"(row[S(G(L\"c\" L\"c\") L\"a\"),S(L\"b\")]))"},
        {"\\begin{matrix} x", "S(E\"matrix\"(row[S(L\"x\")]))"},
        {"\\begin{matrix} \\begin{matrix} x \\end{matrix} \\end{matrix}",
         "S(E\"matrix\"(row[S(E\"matrix\"(row[S(L\"x\")]))]) Y\"end\" G(L\"m\" L\"a\" L\"t\" L\"r\" L\"i\" L\"x\"))"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(parseFormula(QString::fromUtf8(c.input))), QString::fromUtf8(c.tree)) << c.input;
    }
}

TEST(LatexParser, SplitsEnvironmentBodiesOutsideBraces)
{
    const auto rows = splitEnvironmentBody(QStringLiteral("a&\\substack{b\\\\c}\\\\d[x&y]&e\\\\"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (QVector<QString>{"a", "\\substack{b\\\\c}"}));
    EXPECT_EQ(rows[1], (QVector<QString>{"d[x&y]", "e"}));
    EXPECT_EQ(rows[2], (QVector<QString>{""}));
}

TEST(LatexParser, NestingBeyondTheLimitBecomesOneLiteral)
{
    const int depth = 20000;
    const QString text = QString(depth, QLatin1Char('{')) + QStringLiteral("x") + QString(depth, QLatin1Char('}'));
    Node n = parseFormula(text);
    int levels = 0;
    while (n.kind != Literal) {
        ASSERT_FALSE(n.children.isEmpty());
        const Node child = n.children.first();
        n = child;
        ++levels;
    }
    EXPECT_LE(levels, kMaxNestingDepth + 1);
    // Nothing is lost: the literal holds the rest of the text from the first brace too deep.
    EXPECT_EQ(n.text, text.mid(levels - 1));
}
