// The typesetting kit with its real worker (MathJax under Node.js beside the test program):
// sizes by pixel ratio, painting against rsvg-convert, colour and alpha, bad input and a worker
// that dies, hangs or cannot start. The tests of the real worker skip in a build made without it
// (the npm registry was out of reach).
#include "formularec/JuxFormulaRender.h"
#include "platform/kits/Graphics2D_qt.h"
#include "platform/kits/LaTeX.h"
#include "platform/kits/MathJaxWorker.h"
#include "platform/kits/TeXRender.h"
#include "support/ImportedParts.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

using velmo::kits::MathJaxWorker;
using velmo::kits::TypesetEngine;

namespace {

QImage paintBlackOnWhite(JuxFormulaRender& render)
{
    QImage image(render.renderSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    render.render(&painter);
    painter.end();
    return image;
}

// rsvg-convert's picture of the kit's own SVG, black on white.
QImage rasteriseWithRsvg(const QByteArray& svg, const QSize& size)
{
    QTemporaryDir dir;
    QByteArray black = svg;
    black.replace("currentColor", "#000000");
    QFile in(dir.filePath(QStringLiteral("f.svg")));
    if (!in.open(QIODevice::WriteOnly) || in.write(black) != black.size()) {
        return {};
    }
    in.close();
    const QString out = dir.filePath(QStringLiteral("f.png"));
    QProcess p;
    p.start(QStringLiteral("rsvg-convert"), {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"),
                                             QString::number(size.height()), QStringLiteral("-b"), QStringLiteral("white"),
                                             QStringLiteral("-o"), out, in.fileName()});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        return {};
    }
    return QImage(out).convertToFormat(QImage::Format_ARGB32);
}

// Mean absolute grey difference (0..255) and the share of pixels that differ by more than 64.
void compare(const QImage& a, const QImage& b, double* mean, double* share)
{
    double sum = 0;
    int big = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int d = qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            sum += d;
            big += d > 64 ? 1 : 0;
        }
    }
    const double n = double(a.width()) * a.height();
    *mean = sum / n;
    *share = big / n;
}

MathJaxWorker* realWorker()
{
    return dynamic_cast<MathJaxWorker*>(&TypesetEngine::instance());
}

class FormulaKit : public ::testing::Test
{
protected:
    void SetUp() override { VELMO_SKIP_WITHOUT_MATHJAX(); }
};

} // namespace

TEST_F(FormulaKit, HeightFollowsThePixelRatio)
{
    JuxFormulaRender one;
    ASSERT_TRUE(one.setLatexFormula(QStringLiteral("\\frac{a^2}{\\sqrt{b}}+\\sum_{i=1}^n x_i")));
    JuxFormulaRender oneAndHalf;
    oneAndHalf.setPixelRatio(1.5);
    ASSERT_TRUE(oneAndHalf.setLatexFormula(one.latexFormula()));
    EXPECT_NEAR(oneAndHalf.renderSize().height(), 1.5 * one.renderSize().height(), 1.0);
    EXPECT_NEAR(oneAndHalf.renderSize().width(), 1.5 * one.renderSize().width(), 1.5);
}

TEST_F(FormulaKit, PaintingMatchesRsvgOfTheSameSvg)
{
    for (const char* formula : {"\\frac{a}{b}", "\\left(\\begin{matrix}a\\\\b\\\\c\\\\d\\end{matrix}\\right)",
                                "x\\xrightarrow{\\text{long label}}y", "\\begin{array}{|c|c|}\\hline a&b\\\\\\hline\\end{array}"}) {
        JuxFormulaRender render;
        render.setPixelRatio(2.0);
        ASSERT_TRUE(render.setLatexFormula(QString::fromUtf8(formula))) << formula;
        const QImage ours = paintBlackOnWhite(render);
        const QImage theirs = rasteriseWithRsvg(render.getTeXRender()->svg(), render.renderSize());
        ASSERT_FALSE(theirs.isNull()) << "rsvg-convert failed on " << formula;
        ASSERT_EQ(theirs.size(), ours.size());
        double mean = 0;
        double share = 0;
        compare(ours, theirs, &mean, &share);
        EXPECT_LT(mean, 3.0) << formula;
        EXPECT_LT(share, 0.01) << formula;
        // Not a blank picture on both sides.
        int ink = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x) {
                ink += qGray(ours.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 20) << formula;
    }
}

TEST_F(FormulaKit, HalfTransparentRedPenGivesRedAtHalfAlpha)
{
    JuxFormulaRender render;
    ASSERT_TRUE(render.setLatexFormula(QStringLiteral("\\blacksquare\\rule{40px}{20px}")));
    QImage image(render.renderSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(255, 0, 0, 128));
    render.render(&painter);
    painter.end();
    int maxAlpha = 0;
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            maxAlpha = qMax(maxAlpha, c.alpha());
            if (c.alpha() > 100) {
                ++inked;
                EXPECT_EQ(c.red(), 255);
                EXPECT_EQ(c.green(), 0);
            }
        }
    }
    EXPECT_GT(inked, 100);
    EXPECT_NEAR(maxAlpha, 128, 3);
}

TEST_F(FormulaKit, FormulasTheKitCannotTypesetAreRefused)
{
    JuxFormulaRender render;
    ASSERT_TRUE(render.setLatexFormula(QStringLiteral("a+b")));
    const QStringList bad{
        QStringLiteral("\\undefinedcommand{x}"),
        QStringLiteral("x^^2"),
        // Wider than any picture the kit makes.
        QStringLiteral("x+").repeated(3000) + QStringLiteral("x"),
        // Longer than the kit takes.
        QStringLiteral("a").repeated(1 << 20),
    };
    for (const QString& text : bad) {
        EXPECT_FALSE(render.setLatexFormula(text)) << text.left(40).toStdString();
        EXPECT_EQ(render.latexFormula(), QStringLiteral("a+b"));
    }
    // Deep nesting and control characters: an answer, the worker still alive.
    const QStringList hostile{QString(10000, QLatin1Char('{')) + QString(10000, QLatin1Char('}')),
                              QStringLiteral("a\x01\x1f") + QChar(0) + QStringLiteral("b"),
                              QStringLiteral("\\text{\x7f\x02}")};
    for (const QString& text : hostile) {
        render.setLatexFormula(text);
    }
    EXPECT_TRUE(render.setLatexFormula(QStringLiteral("c+d")));
}

TEST_F(FormulaKit, AnswersMathML)
{
    tex::LaTeX::init();
    const std::string mathml = tex::LaTeX::toMathML(L"x^2");
    EXPECT_NE(mathml.find("<msup>"), std::string::npos);
    EXPECT_THROW(tex::LaTeX::toMathML(L"\\nosuchthing"), tex::ex_parse);
}

TEST_F(FormulaKit, DeadWorkerIsStartedAgainByTheNextRenderer)
{
    JuxFormulaRender first;
    ASSERT_TRUE(first.setLatexFormula(QStringLiteral("a")));
    MathJaxWorker* worker = realWorker();
    ASSERT_NE(worker, nullptr);
    ASSERT_GT(worker->workerPid(), 0);
    ::kill(pid_t(worker->workerPid()), SIGKILL);
    EXPECT_FALSE(first.setLatexFormula(QStringLiteral("b")));
    EXPECT_FALSE(worker->isRunning());

    JuxFormulaRender second;
    EXPECT_TRUE(second.setLatexFormula(QStringLiteral("b")));
    EXPECT_TRUE(first.setLatexFormula(QStringLiteral("b")));
}

TEST(FormulaKitWorkerFaults, SilentWorkerIsKilledAndReplaced)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("silent.js"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("process.stdin.on('data', () => {}); setInterval(() => {}, 1000);\n");
    f.close();
    MathJaxWorker silent(MathJaxWorker::findNode(), script);
    silent.setTimeouts(300, 0);
    TypesetEngine::setBackendForTest(&silent);
    {
        JuxFormulaRender render;
        const qint64 firstPid = silent.workerPid();
        ASSERT_GT(firstPid, 0);
        EXPECT_FALSE(render.setLatexFormula(QStringLiteral("x")));
        EXPECT_TRUE(silent.isRunning());
        EXPECT_NE(silent.workerPid(), firstPid);
        EXPECT_NE(::kill(pid_t(firstPid), 0), 0); // the old one is gone
    }
    TypesetEngine::setBackendForTest(nullptr);
}

TEST(FormulaKitWorkerFaults, MissingNodeOrWorkerAnswersFalseAndSaysWhyOnce)
{
    struct Case
    {
        QString node;
        QString script;
        QString why;
    };
    for (const Case& c : {Case{QString(), MathJaxWorker::defaultScript(), QStringLiteral("Node.js is not installed.")},
                          Case{QStringLiteral("/nonexistent/node"), MathJaxWorker::defaultScript(), QString()},
                          Case{MathJaxWorker::findNode(), QStringLiteral("/nonexistent/worker.js"),
                               QStringLiteral("the formula worker (MathJax) is not installed beside the program")}}) {
        velmo::test::LogCapture log;
        MathJaxWorker broken(c.node, c.script);
        TypesetEngine::setBackendForTest(&broken);
        for (int i = 0; i < 2; ++i) {
            JuxFormulaRender render;
            EXPECT_FALSE(render.setLatexFormula(QStringLiteral("x")));
            EXPECT_EQ(render.getTeXRender(), nullptr);
        }
        EXPECT_THROW(tex::LaTeX::init(), tex::ex_tex);
        TypesetEngine::setBackendForTest(nullptr);
        if (!c.why.isEmpty()) {
            EXPECT_EQ(log.count(QStringLiteral("[MathJaxWorker::start] Formulas cannot be typeset: ") + c.why), 1)
                << log.lines().join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_F(FormulaKit, WorkerIsFoundBesideTheProgramNotTheWorkingDirectory)
{
    EXPECT_EQ(MathJaxWorker::defaultScript(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/formula-worker/formula-worker.js"));
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    JuxFormulaRender render;
    EXPECT_TRUE(render.setLatexFormula(QStringLiteral("\\sqrt{2}")));
    QDir::setCurrent(before);
}
