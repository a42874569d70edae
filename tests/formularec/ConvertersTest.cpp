// The converters' text passes, the AsciiMath and Typst outputs and the symbol tables.
#include "formularec/convert/LatexParser.h"
#include "formularec/convert/LatexSymbols.h"
#include "formularec/convert/LatexTextPasses.h"
#include "formularec/convert/LatexToAsciiMath.h"
#include "formularec/convert/LatexToTypst.h"

#include <gtest/gtest.h>

using namespace LatexConvert;

namespace {

struct Case
{
    const char* input;
    const char* expected;
};

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(ConverterTextPasses, StripMathDelimitersRemovesOnePair)
{
    const Case cases[] = {
        {"  $$ a+b $$ ", "a+b"},
        {"$$", ""},
        {"$$$", "$"},
        {"$$\\[x\\]$$", "\\[x\\]"},
        {"\\(x\\)", "x"},
        {"$x$", "x"},
        {"\\begin{equation}x\\end{equation}", "x"},
        {"\\begin{equation*} y \\end{equation*}", "y"},
        {"\\begin{equation}x\\end{equation*}", "\\begin{equation}x\\end{equation*}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stripMathDelimiters(q(c.input)), q(c.expected)) << c.input;
    }
}

TEST(ConverterTextPasses, MarkFunctionNamesMarksBareNamesOnly)
{
    const Case cases[] = {
        {"sin x + cos(y)", "\\sin x + \\cos(y)"},
        {"lim_{n}", "\\lim_{n}"},
        {"lim x", "lim x"},
        {"2sin x", "2sin x"},
        {"sin 2", "sin 2"},
        {"arcsinx", "arcsinx"},
        {"\\sin x", "\\sin x"},
        {"\\cdot\\sin x", "\\cdot\\sin x"},
        {"\\\\ sin x", "\\\\ \\sin x"},
        {"\\\\sin x", "\\\\\\sin x"},
        // Text arguments stay as written (they were marked before).
        {"\\text{sin of x}", "\\text{sin of x}"},
        {"\\mbox {cos y} + cos y", "\\mbox {cos y} + \\cos y"},
        {"\\operatorname*{max x}", "\\operatorname*{max x}"},
        {"\\textbf{log {x} ln y} ln y", "\\textbf{log {x} ln y} \\ln y"},
        {"\\text{\\} sin x} sin x", "\\text{\\} sin x} \\sin x"},
        {"\\text", "\\text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(markFunctionNames(q(c.input)), q(c.expected)) << c.input;
    }
}

TEST(ConverterTextPasses, JoinTokensSeparatesLettersAndDigits)
{
    EXPECT_EQ(joinTokens({"alpha", "beta"}), "alpha beta");
    EXPECT_EQ(joinTokens({"1", "2"}), "1 2");
    EXPECT_EQ(joinTokens({"x", "2"}), "x2");
    EXPECT_EQ(joinTokens({"a ", "b"}), "a b");
    EXPECT_EQ(joinTokens({"", "a", "", "b"}), "a b");
}

TEST(ConverterTextPasses, TidyOutputKeepsInnerEmptyLines)
{
    EXPECT_EQ(tidyOutput("  a   b \n\n  c  \n"), "a b\n\nc");
}

TEST(ConverterTextPasses, FlattenTextReadsBaseOfScripts)
{
    Node group(Group, QString());
    group.children.push_back(Node(Literal, "R"));
    EXPECT_EQ(flattenText(group), "R");
    const Node scripts = parseFormula("R^2").children.first();
    ASSERT_EQ(scripts.kind, Scripts);
    EXPECT_EQ(flattenText(scripts), "R");
}

TEST(ConverterSymbols, LookUpsInBothLanguages)
{
    struct Row
    {
        const char* name;
        const char* ascii;
        const char* typst;
    };
    const Row rows[] = {
        {"alpha", "alpha", "alpha"},   {"\\alpha", "alpha", "alpha"},     {"varnothing", "O/", "nothing"},
        {"theta", "theta", "theta.alt"}, {"le", "<=", "<="},              {"sum", " sum ", " sum "},
        {"quad", " ", "space.quad"},   {"foo", "foo", "foo"},             {"\\foo", "foo", "foo"},
        {"Alpha", "Alpha", "Alpha"},   {"", "", ""},                      {"\\\\alpha", "\\alpha", "\\alpha"},
        {"linebreak", "\n", "\\"},     {"geqslant", ">=", ">="},          {"supsetneqq", "supsetneqq", " supset.neq "},
        {"vdots", "vdots", " dots.v "},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(asciiMathSymbol(q(r.name)), q(r.ascii)) << r.name;
        EXPECT_EQ(typstSymbol(q(r.name)), q(r.typst)) << r.name;
    }
}

TEST(AsciiMathConverter, ConvertsFormulas)
{
    const Case cases[] = {
        {"", ""},
        {"$$", ""},
        {"   ", ""},
        {"\\frac{a}{b}", "(a)/(b)"},
        {"$\\frac{1}{2}$", "(1)/(2)"},
        {"\\sqrt{x}", "sqrt(x)"},
        {"\\sqrt[3]{x}", "root(3)(x)"},
        {"\\binom{n}{k}", "((n) choose (k))"},
        {"x^2", "x^2"},
        {"x^{-1}", "x^(-1)"},
        {"x^2_i", "x_i^2"},
        {"x_{10}", "x_(1 0)"},
        {"12", "1 2"},
        {"sinx", "s i n x"},
        {"sin x", "sin x"},
        {"\\alpha\\beta", "alpha beta"},
        {"a \\le b", "a<=b"},
        {"a \\in B", "a in B"},
        {"\\infty", "oo"},
        {"\\mathbb{R}", "RR"},
        {"\\foo", "foo"},
        {"\\exp{x}", "e^(x)"},
        {"\\exp\\left(x\\right)", "e^(x)"},
        {"\\exp x", "exp x"},
        {"\\overset{!}{=}", "=^(!)"},
        {"\\pmod{p}", "(mod p)"},
        {"\\textcolor{red}{x}", "x"},
        {"\\hat{x}", "hat x"},
        {"\\overline{x}", "x"},
        {"\\widehat{x}", "widehat(x)"},
        {"\\mathbf{v}", "bb \"v\""},
        {"\\left(x\\right)", "(x)"},
        {"\\left<x\\right>", "(:x:)"},
        {"\\left\\langle{x}\\right\\rangle", "(:x:)"},
        {"\\left.x\\right)", "{:x)"},
        {"\\left( x\\right)", "( x)"},
        // Floor and ceiling get AsciiMath's brackets; other unknown delimiters stay apart.
        {"\\left\\lfloor{x}\\right\\rfloor", "|__x__|"},
        {"\\left\\lceil x \\right\\rceil", "|~ x~|"},
        {"\\left\\lgroup x \\right\\rgroup", "\\lgroup x \\rgroup"},
        {"\\left/x\\right/", "/ x /"},
        {"\\begin{pmatrix}a&b\\\\c&d\\end{pmatrix}", "((a,b),(c,d))"},
        {"\\begin{bmatrix}a&b\\\\c&d\\end{bmatrix}", "[[a,b],[c,d]]"},
        {"\\begin{cases}x&x>0\\\\-x&x<0\\end{cases}", "{(x,x>0),(-x,x<0):}"},
        {"\\begin{aligned}a&=b\\\\c&=d\\end{aligned}", "a=b\nc=d"},
        {"a\\\\b", "a\nb"},
        {"\\frac{a}{b", "(a)/(b)"},
        {"a}", "a}"},
        {"\\text{if }x", "\"if \"x"},
        // The text pass leaves text arguments alone.
        {"\\text{sin of x}", "\"sin of x\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(latexToAsciiMath(q(c.input)), q(c.expected)) << c.input;
    }
}

TEST(TypstConverter, ConvertsFormulas)
{
    const Case cases[] = {
        {"", ""},
        {"$$ $$", ""},
        {"\\frac{a}{b}", "(a)/(b)"},
        {"\\frac12", "(1)/(2)"},
        {"\\sqrt{x}", "sqrt(x)"},
        {"\\sqrt[3]{x}", "root(3, x)"},
        {"x^2", "x^2"},
        {"x^2_i", "x_i^2"},
        {"x_i^2", "x_i^2"},
        {"x_{ab}", "x_(a b)"},
        {"x^\\alpha", "x^(alpha)"},
        {"x^{}", "x^()"},
        {"{a+b}^2", "a+b^2"},
        {"\\alpha\\beta", "alpha beta"},
        {"\\mathrm{d}x", "d x"},
        {"\\operatorname{lcm}(a,b)", "lcm(a,b)"},
        {"\\mathbb{R}", "RR"},
        {"\\mathbb{A}", "bb(A)"},
        {"\\hat{x}", "hat(x)"},
        {"\\vec{v}", "arrow(v)"},
        {"\\overleftarrow{AB}", "accent(A B, arrow.l)"},
        {"\\binom{n}{k}", "binom(n, k)"},
        {"\\overset{!}{=}", "=^(!)"},
        {"\\underset{x}{\\max}", "max_(x)"},
        {"\\not=", "!="},
        {"\\pmod{p}", "(mod p)"},
        {"\\hspace{1cm}", "space.quad"},
        {"\\textcolor{red}{x}", "x"},
        {"\\text{if } x", "\"if \" x"},
        // Quotation marks and backslashes in text are escaped for Typst's string.
        {"\\text{say \"hi\"}", "\"say \\\"hi\\\"\""},
        {"\\text{a\\b}", "\"a\\\\b\""},
        {"\\left( x \\right)", "lr(( x))"},
        {"\\left\\langle x \\right\\rangle", "lr( angle.l x angle.r )"},
        {"\\left. x \\right|", "lr( x | )"},
        {"\\left( x", "lr( x)"},
        {"\\begin{pmatrix} a & b \\\\ c & d \\end{pmatrix}", "mat(delim: \"(\", a, b ; c, d)"},
        {"\\begin{matrix} a \\end{matrix}", "mat(delim: #none, a)"},
        {"\\begin{matrix} a \\\\ \\end{matrix}", "mat(delim: #none, a ; )"},
        // One branch per row, value and condition joined by "&".
        {"\\begin{cases} x & y \\\\ z & w \\end{cases}", "cases(reverse: #false, x & y, z & w)"},
        {"\\begin{rcases} x & y \\end{rcases}", "cases(reverse: #true, x & y)"},
        {"\\begin{aligned} a &= b \\\\ c &= d \\end{aligned}", "a & =b \\ c & =d"},
        // Rows of align-type environments need Typst's line break, not a bare line feed.
        {"\\begin{align} a &= b \\\\ c &= d \\end{align}", "a=b \\ c=d"},
        {"\\begin{gather} a \\\\ b \\end{gather}", "a \\ b"},
        {"\\begin{foo} a & b \\\\ c \\end{foo}", "a, b c"},
        {"\\foo", "foo"},
        {"\\foo{x}", "foo x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(latexToTypst(q(c.input)), q(c.expected)) << c.input;
    }
}

TEST(ConverterBadInput, DeepAndHostileTextGivesText)
{
    const QString deepBraces = QString(10000, QLatin1Char('{')) + QStringLiteral("x") + QString(10000, QLatin1Char('}'));
    const QString deepScripts = QStringLiteral("x") + QStringLiteral("^x").repeated(20000);
    const QString deepAccents = QStringLiteral("\\hat").repeated(20000) + QStringLiteral("x");
    const QString deepEnvironments = QStringLiteral("\\begin{matrix}").repeated(3000) + QStringLiteral("x");
    const QString deepFractions = QStringLiteral("\\frac{").repeated(10000) + QStringLiteral("x");
    const QString controls = QStringLiteral("a\x01\x02") + QChar(0) + QStringLiteral("\\frac{\x7f}{\t}");
    for (const QString& text : {deepBraces, deepScripts, deepAccents, deepEnvironments, deepFractions, controls}) {
        const QString ascii = latexToAsciiMath(text);
        const QString typst = latexToTypst(text);
        EXPECT_FALSE(ascii.isEmpty()) << text.left(40).toStdString();
        EXPECT_FALSE(typst.isEmpty()) << text.left(40).toStdString();
    }
    // Past the nesting limit the rest is kept literally, so no character is lost.
    EXPECT_TRUE(latexToAsciiMath(deepBraces).contains(QStringLiteral("x}}}")));
}
