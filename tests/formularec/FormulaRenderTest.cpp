// JuxFormulaRender over a fake typesetting engine: compaction, textual checks, typesetting
// values, signals and the engine going down.
#include "formularec/JuxFormulaRender.h"
#include "platform/kits/TeXRender.h"
#include "support/fakes/FakeTypesetEngine.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

using velmo::kits::TypesetEngine;
using velmo::test::FakeTypesetEngine;

namespace {

class FormulaRenderFake : public ::testing::Test
{
protected:
    void SetUp() override { TypesetEngine::setBackendForTest(&engine); }
    void TearDown() override { TypesetEngine::setBackendForTest(nullptr); }

    FakeTypesetEngine engine;
};

} // namespace

TEST(FormulaRenderCompaction, CompactsSpacesOutsideTextArguments)
{
    struct Case
    {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"\\frac {a} {b}", "\\frac{a}{b}"},
        {"x + y", "x+y"},
        {"\\alpha  x", "\\alpha x"},
        {"\\text{ a  b }", "\\text{ a b}"},
        {"a \\, b", "a\\,b"},
        {"x=1 \\notag", "x=1"},
        {"x \\nonumber = y", "x=y"},
        {"\\text{a}  b", "\\text{a}b"},
        {"\\operatorname{arg  max} x", "\\operatorname{arg max}x"},
        {"\\textbf{a {b  c} d}", "\\textbf{a {b c} d}"},
        {"x\t+\ny", "x\t+\ny"},
        {"\\ a", "\\ a"},
        {"a\\", "a\\"},
        {"}} a b", "}}ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JuxFormulaRender::compactFormulaSpaces(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
            << c.input;
    }
}

TEST(FormulaRenderChecks, RefusesPlainlyIncompleteTexts)
{
    struct Case
    {
        const char* text;
        bool passes;
    };
    const Case cases[] = {
        {"}{", false},
        {"a]", false},
        {"\\}", false},
        {"{a", true},
        {"\\left\\{ x \\right.", true},
        {"\\begin{matrix} a", false},
        {"\\end{matrix}", false},
        {"\\begin{matrix}\\end{pmatrix}", false},
        {"\\begin{cas", false},
        {"x \\\\\n\\begin{case", false},
        {"\\begin{cases} x \\end{cases}", true},
        {"\\begin{aligned} a \\\\ b \\end{aligned}", true},
        {"\\begin{ali\ngned} a \\\\ b \\end{aligned}", false},
        {"\\begin{matrix}\na\n\\end{matrix}", true},
        {"\\begin{matrix}\na\n\\end{pmatrix}", false},
        {"\\begin{}a\\end{}", false},
        {"\\begin{cases}x\n\\end{cases}\\begin{cases}", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JuxFormulaRender::passesTextualChecks(QString::fromUtf8(c.text)), c.passes) << c.text;
    }
}

TEST_F(FormulaRenderFake, RefusedTextsNeverReachTheKit)
{
    JuxFormulaRender render;
    for (const char* text : {"}{", "\\begin{matrix} a", "\\begin{cas"}) {
        EXPECT_FALSE(render.setLatexFormula(QString::fromUtf8(text))) << text;
    }
    EXPECT_TRUE(engine.requests.isEmpty());
}

TEST_F(FormulaRenderFake, FirstFormulaTypesetsOnceAndSignalsOnce)
{
    JuxFormulaRender render;
    EXPECT_EQ(render.renderSize(), QSize(-1, -1));
    QSignalSpy about(&render, &JuxFormulaRender::sigLatexFormulaAboutToChange);
    QSignalSpy changed(&render, &JuxFormulaRender::sigLatexFormulaChanged);
    EXPECT_TRUE(render.setLatexFormula(QString()));
    EXPECT_EQ(render.getTeXRender(), nullptr);

    EXPECT_TRUE(render.setLatexFormula(QStringLiteral("x+y")));
    ASSERT_NE(render.getTeXRender(), nullptr);
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(render.renderSize(), QSize(render.getTeXRender()->getWidth(), render.getTeXRender()->getHeight()));

    // The same text after compaction: nothing typeset, nothing signalled.
    EXPECT_TRUE(render.setLatexFormula(QStringLiteral("x + y")));
    EXPECT_EQ(engine.requests.size(), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(FormulaRenderFake, PassesTypesettingValuesByPixelRatio)
{
    struct Row
    {
        double ratio;
        int width;
        float textSize;
        float lineSpace;
    };
    const Row rows[] = {{1.0, 400, 20.0f, 3.3333333f}, {1.25, 500, 25.0f, 4.1666665f}, {1.5, 600, 30.0f, 5.0f},
                        {2.0, 800, 40.0f, 6.6666665f}};
    for (const Row& r : rows) {
        engine.requests.clear();
        JuxFormulaRender render;
        render.setPixelRatio(r.ratio);
        ASSERT_TRUE(render.setLatexFormula(QStringLiteral("x")));
        ASSERT_EQ(engine.requests.size(), 1);
        EXPECT_EQ(engine.requests[0].width, r.width) << r.ratio;
        EXPECT_FLOAT_EQ(float(engine.requests[0].em), r.textSize) << r.ratio;
        EXPECT_FLOAT_EQ(float(engine.requests[0].lineSpace), r.lineSpace) << r.ratio;
    }
}

TEST_F(FormulaRenderFake, NewRatioWaitsForRefresh)
{
    JuxFormulaRender render;
    ASSERT_TRUE(render.setLatexFormula(QStringLiteral("a^2")));
    const QSize before = render.renderSize();
    QSignalSpy about(&render, &JuxFormulaRender::sigLatexFormulaAboutToChange);
    QSignalSpy changed(&render, &JuxFormulaRender::sigLatexFormulaChanged);
    render.setPixelRatio(2.0);
    EXPECT_EQ(render.renderSize(), before);
    EXPECT_EQ(changed.count(), 0);

    EXPECT_TRUE(render.refreshRender());
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(engine.requests.last().width, 800);
    EXPECT_EQ(render.latexFormula(), QStringLiteral("a^2"));
}

TEST_F(FormulaRenderFake, RejectedFormulaKeepsThePreviousOne)
{
    JuxFormulaRender render;
    ASSERT_TRUE(render.setLatexFormula(QStringLiteral("a")));
    tex::TeXRender* old = render.getTeXRender();
    EXPECT_FALSE(render.setLatexFormula(QStringLiteral("\\undefined{x}")));
    EXPECT_EQ(render.getTeXRender(), old);
    EXPECT_EQ(render.latexFormula(), QStringLiteral("a"));
}

TEST_F(FormulaRenderFake, FailedRefreshKeepsTextWithItsRendering)
{
    JuxFormulaRender render;
    ASSERT_TRUE(render.setLatexFormula(QStringLiteral("a+b")));
    engine.dieOnNextTypeset = true;
    EXPECT_FALSE(render.refreshRender());
    EXPECT_EQ(render.latexFormula(), QStringLiteral("a+b"));
    EXPECT_NE(render.getTeXRender(), nullptr);
    EXPECT_FALSE(JuxFormulaRender().refreshRender());
}

TEST_F(FormulaRenderFake, EngineDownAnswersFalseUntilTheNextRendererStartsIt)
{
    JuxFormulaRender first;
    ASSERT_TRUE(first.setLatexFormula(QStringLiteral("a")));
    const int starts = engine.starts;
    engine.dieOnNextTypeset = true;
    EXPECT_FALSE(first.setLatexFormula(QStringLiteral("b")));
    EXPECT_FALSE(first.setLatexFormula(QStringLiteral("c")));
    EXPECT_EQ(first.latexFormula(), QStringLiteral("a"));

    JuxFormulaRender second;
    EXPECT_EQ(engine.starts, starts + 1);
    EXPECT_TRUE(second.setLatexFormula(QStringLiteral("d")));
    EXPECT_TRUE(first.setLatexFormula(QStringLiteral("c")));
}

TEST_F(FormulaRenderFake, EngineThatCannotStartAnswersFalse)
{
    engine.running = false;
    engine.startable = false;
    JuxFormulaRender render(nullptr, QStringLiteral("x"));
    EXPECT_EQ(render.getTeXRender(), nullptr);
    EXPECT_FALSE(render.setLatexFormula(QStringLiteral("y")));
    EXPECT_TRUE(engine.requests.isEmpty());
}

TEST_F(FormulaRenderFake, RenderPaintsInThePenColourAndIgnoresNullPainter)
{
    JuxFormulaRender render(nullptr, QStringLiteral("xx"));
    ASSERT_NE(render.getTeXRender(), nullptr);
    render.render(nullptr);
    QImage image(render.renderSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(0, 0, 255, 128));
    render.render(&painter);
    painter.end();
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_EQ(centre.blue(), 255);
    EXPECT_NEAR(centre.alpha(), 128, 2);
}

TEST_F(FormulaRenderFake, WideStringStopsAtNul)
{
    JuxFormulaRender render;
    EXPECT_EQ(render.qStringToWString(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")), std::wstring(L"ab"));
}
