// normalizeLatexSpaces: which white space goes and which stays.
#include "formularec/LatexNormalizer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

TEST(LatexNormalizer, RemovesOnlyInsignificantSpace)
{
    struct Case
    {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"", ""},
        {"x + y = z", "x+y=z"},
        {"\\alpha x", "\\alpha x"},
        {"\\alpha   x", "\\alpha x"},
        {"\\alpha \\beta", "\\alpha\\beta"},
        {"\\alpha 2", "\\alpha2"},
        {"\\sqrt x", "\\sqrt x"},
        {"\\sqrt 2", "\\sqrt2"},
        {"\\frac {a + b} {c}", "\\frac{a+b}{c}"},
        {"\\frac a b", "\\frac ab"},
        {"\\sqrt [3] {x}", "\\sqrt[3]{x}"},
        {"\\sqrt[n + 1]{x}", "\\sqrt[n + 1]{x}"},
        {"\\text{a  b}", "\\text{a  b}"},
        {"\\text{ $\\frac{a + b}{2}$ }", "\\text{ $\\frac{a+b}{2}$ }"},
        {"\\text{$\\frac {1} {2}$}", "\\text{$\\frac {1} {2}$}"},
        {"\\operatorname* {arg max}", "\\operatorname*{arg max}"},
        {"\\textcolor {red} {a + b}", "\\textcolor{red}{a + b}"},
        {"\\begin{pmatrix} a & b \\\\ c & d \\end{pmatrix}", "\\begin{pmatrix}a&b\\\\c&d\\end{pmatrix}"},
        {"\\mathop {lim sup}", "\\mathop{lim sup}"},
        {"\\foo [a b] {c d}", "\\foo[a b]{c d}"},
        {"a % note x\n + b", "a% note x\n+b"},
        {"\\verb|a b| c", "\\verb|a b|c"},
        {"\\, x", "\\,x"},
        {"\\ x", "\\ x"},
        {"{a + b", "{a+b"},
        {"a } b", "a}b"},
        {"\\alpha\tx", "\\alpha x"},
        {"\\text{a\tb}", "\\text{a\tb}"},
        {"a\r\n b", "a\r\nb"},
        {"\\verb*|x y|", "\\verb*|x y|"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normalizeLatexSpaces(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
    }
}

TEST(LatexNormalizer, DeepNestingIsCopiedThroughAndKeepsEveryCharacter)
{
    const QStringList texts{
        QString(20000, QLatin1Char('{')) + QStringLiteral("a + b"),
        QStringLiteral("\\frac{").repeated(20000),
        QStringLiteral("\\hat ").repeated(20000) + QStringLiteral("x"),
        QStringLiteral("\\sqrt[").repeated(20000),
        QStringLiteral("\\foo{").repeated(20000),
    };
    for (const QString& text : texts) {
        const QString out = normalizeLatexSpaces(text);
        QString withoutSpaces = text;
        withoutSpaces.remove(QLatin1Char(' '));
        QString outWithoutSpaces = out;
        outWithoutSpaces.remove(QLatin1Char(' '));
        EXPECT_EQ(outWithoutSpaces, withoutSpaces) << text.left(20).toStdString();
    }
}
