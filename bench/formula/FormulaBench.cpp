// Typesetting a list of recognised-style formulas one after another. Counters: the 95th
// percentile and the share under 30 ms with the worker up; KaTeX's 95th percentile over the same
// list with the ratio (KaTeX makes HTML, not outlines to paint: a reference, not a goal); the
// first typesetting after a fresh start beside Node.js typesetting the same formula with the same
// MathJax directly (goal: at most 1.1 times). A peer that is not installed is refused by name.
#include "formularec/JuxFormulaRender.h"
#include "platform/kits/MathJaxWorker.h"
#include "platform/kits/TypesetEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

const char* const kFormulas[] = {
    "x=\\frac{-b\\pm\\sqrt{b^2-4ac}}{2a}", "e^{i\\pi}+1=0", "\\sum_{n=1}^{\\infty}\\frac{1}{n^2}=\\frac{\\pi^2}{6}",
    "\\int_{0}^{1}x^{2}\\,dx=\\frac{1}{3}", "\\lim_{x\\to 0}\\frac{\\sin x}{x}=1", "a^2+b^2=c^2",
    "\\nabla\\cdot\\vec{E}=\\frac{\\rho}{\\varepsilon_0}", "\\frac{\\partial u}{\\partial t}=\\alpha\\nabla^2u",
    "\\binom{n}{k}=\\frac{n!}{k!(n-k)!}", "\\det\\begin{pmatrix}a&b\\\\c&d\\end{pmatrix}=ad-bc",
    "f(x)=\\begin{cases}x^2&x\\ge0\\\\-x&x<0\\end{cases}", "\\left\\lfloor\\frac{n}{2}\\right\\rfloor",
    "\\sqrt[3]{x^3+y^3}", "\\prod_{i=1}^{n}(1+x_i)", "\\overline{AB}\\perp\\overline{CD}",
    "\\mathbb{R}^n\\to\\mathbb{R}", "P(A|B)=\\frac{P(B|A)P(A)}{P(B)}", "\\sigma=\\sqrt{\\frac{1}{N}\\sum_{i=1}^N(x_i-\\mu)^2}",
    "\\hat{\\beta}=(X^TX)^{-1}X^Ty", "F=G\\frac{m_1m_2}{r^2}", "E=mc^2", "\\oint_C\\vec{B}\\cdot d\\vec{l}=\\mu_0I",
    "\\begin{aligned}a&=b+c\\\\d&=e-f\\end{aligned}", "\\log_a b=\\frac{\\ln b}{\\ln a}",
    "\\sin^2\\theta+\\cos^2\\theta=1", "\\tan\\alpha=\\frac{\\sin\\alpha}{\\cos\\alpha}",
    "\\sum_{k=0}^{n}\\binom{n}{k}x^ky^{n-k}=(x+y)^n", "\\int_{-\\infty}^{\\infty}e^{-x^2}dx=\\sqrt{\\pi}",
    "\\frac{d}{dx}\\left(\\frac{u}{v}\\right)=\\frac{u'v-uv'}{v^2}", "x_{n+1}=x_n-\\frac{f(x_n)}{f'(x_n)}",
    "\\mathbf{A}\\mathbf{x}=\\mathbf{b}", "|z|=\\sqrt{a^2+b^2}", "\\forall\\varepsilon>0\\,\\exists\\delta>0",
    "\\{x\\in\\mathbb{Z}\\mid x>0\\}", "\\left(\\begin{array}{cc}1&2\\\\3&4\\end{array}\\right)",
    "\\vec{a}\\times\\vec{b}=|\\vec{a}||\\vec{b}|\\sin\\theta\\,\\hat{n}", "\\text{area}=\\pi r^2",
    "\\Delta x\\,\\Delta p\\ge\\frac{\\hbar}{2}", "\\zeta(s)=\\sum_{n=1}^\\infty n^{-s}",
    "\\underbrace{1+1+\\cdots+1}_{n}=n",
};

double percentile95(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, size_t(ms.size() * 0.95))];
}

constexpr const char* kKatexDir = "/usr/share/nodejs/katex";

// KaTeX from Debian in one Node.js process, one formula per line in, one line out; it says
// "ready" first, so a KaTeX that cannot load is told apart from a fast one.
const char* const kKatexScript = R"(
const katex = require(process.argv[1]);
process.stdout.write('ready\n');
require('readline').createInterface({input: process.stdin}).on('line', (line) => {
  let out = '';
  try { out = katex.renderToString(JSON.parse(line), {displayMode: true, throwOnError: true}).length; }
  catch (e) { out = 'error'; }
  process.stdout.write(out + '\n');
});
)";

// Empty when KaTeX did not start; every formula's time otherwise.
std::vector<double> katexTimes()
{
    QProcess node;
    node.start(velmo::kits::MathJaxWorker::findNode(),
               {QStringLiteral("-e"), QString::fromUtf8(kKatexScript), QString::fromLatin1(kKatexDir)});
    std::vector<double> ms;
    if (!node.waitForStarted(10000)) {
        return ms;
    }
    while (!node.canReadLine() && node.waitForReadyRead(10000)) {
    }
    if (node.readLine().trimmed() != "ready") {
        node.kill();
        node.waitForFinished(5000);
        return ms;
    }
    for (int round = 0; round < 2; ++round) { // the first round warms KaTeX up
        ms.clear();
        for (const char* formula : kFormulas) {
            QElapsedTimer t;
            t.start();
            node.write(QByteArray("\"") + QByteArray(formula).replace("\\", "\\\\") + "\"\n");
            while (!node.canReadLine() && node.waitForReadyRead(5000)) {
            }
            const QByteArray answer = node.readLine().trimmed();
            if (answer.isEmpty() || answer == "error") {
                ms.clear();
                node.kill();
                node.waitForFinished(5000);
                return ms;
            }
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    node.closeWriteChannel();
    node.waitForFinished(5000);
    return ms;
}

double gMathJaxP95 = 0;

QString workerDir()
{
    return QFileInfo(velmo::kits::MathJaxWorker::defaultScript()).absolutePath();
}

// The worker and its MathJax are left out of a build made without the npm registry.
const char* missingMathJax()
{
    if (velmo::kits::MathJaxWorker::findNode().isEmpty()) {
        return "Node.js is not installed";
    }
    if (!QFileInfo(velmo::kits::MathJaxWorker::defaultScript()).isFile() ||
        !QFileInfo(workerDir() + QStringLiteral("/node_modules/mathjax-full/js/mathjax.js")).isFile()) {
        return "the formula worker (MathJax) is not beside the program: build again with the npm registry";
    }
    return nullptr;
}

void BM_FormulaList(benchmark::State& state)
{
    if (const char* missing = missingMathJax()) {
        state.SkipWithError(missing);
        return;
    }
    velmo::kits::TypesetEngine::instance().start();
    JuxFormulaRender warm;
    warm.setLatexFormula(QStringLiteral("x"));
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (const char* formula : kFormulas) {
            JuxFormulaRender render;
            QElapsedTimer t;
            t.start();
            benchmark::DoNotOptimize(render.setLatexFormula(QString::fromUtf8(formula)));
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    gMathJaxP95 = percentile95(ms);
    const double under30 = double(std::count_if(ms.begin(), ms.end(), [](double v) { return v < 30.0; })) / ms.size();
    state.counters["mathjax_p95_ms"] = gMathJaxP95;
    state.counters["share_under_30ms"] = under30;
}
BENCHMARK(BM_FormulaList)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_KatexList(benchmark::State& state)
{
    if (!QFileInfo(QString::fromLatin1(kKatexDir)).isDir() || velmo::kits::MathJaxWorker::findNode().isEmpty()) {
        state.SkipWithError("KaTeX is not installed (Debian's katex; make bench installs it)");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        ms = katexTimes();
        if (ms.empty()) {
            state.SkipWithError("KaTeX did not start or did not typeset the list");
            return;
        }
    }
    const double katex = percentile95(ms);
    state.counters["katex_p95_ms"] = katex;
    if (gMathJaxP95 > 0) {
        state.counters["mathjax_p95_ms"] = gMathJaxP95;
        state.counters["mathjax_over_katex"] = gMathJaxP95 / katex;
    }
}
BENCHMARK(BM_KatexList)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same MathJax, input and output set up as MathJax's own Node.js examples do, typesetting one
// formula given on the command line and printing the picture's length.
const char* const kDirectScript = R"(
const dir = process.argv[1] + '/node_modules/mathjax-full/js/';
const {mathjax} = require(dir + 'mathjax.js');
const {TeX} = require(dir + 'input/tex.js');
const {SVG} = require(dir + 'output/svg.js');
const {liteAdaptor} = require(dir + 'adaptors/liteAdaptor.js');
const {RegisterHTMLHandler} = require(dir + 'handlers/html.js');
const {AllPackages} = require(dir + 'input/tex/AllPackages.js');
const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const doc = mathjax.document('', {InputJax: new TeX({packages: AllPackages}), OutputJax: new SVG({fontCache: 'none'})});
process.stdout.write(adaptor.outerHTML(doc.convert(process.argv[2], {display: true})).length + '\n');
)";

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// From the start of a process to the first formula's picture: Velmo's worker as the formula
// window starts it, and Node.js running MathJax directly, in turns.
void BM_FirstFormulaAfterStart(benchmark::State& state)
{
    if (const char* missing = missingMathJax()) {
        state.SkipWithError(missing);
        return;
    }
    std::vector<double> velmoMs, nodeMs;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        {
            velmo::kits::MathJaxWorker worker;
            worker.start();
            velmo::kits::TypesetRequest request;
            request.latex = QString::fromUtf8(kFormulas[0]);
            if (worker.typeset(request).status != velmo::kits::TypesetResult::Status::Done) {
                state.SkipWithError("the formula worker did not typeset the formula");
                return;
            }
            velmoMs.push_back(t.nsecsElapsed() / 1e6);
        }
        QProcess node;
        t.restart();
        node.start(velmo::kits::MathJaxWorker::findNode(),
                   {QStringLiteral("-e"), QString::fromUtf8(kDirectScript), workerDir(),
                    QString::fromUtf8(kFormulas[0])});
        if (!node.waitForFinished(30000) || node.exitCode() != 0 || node.readAllStandardOutput().toInt() <= 0) {
            state.SkipWithError("Node.js did not typeset the formula with MathJax");
            return;
        }
        nodeMs.push_back(t.nsecsElapsed() / 1e6);
        state.SetIterationTime(velmoMs.back() / 1000);
    }
    state.counters["velmo_ms"] = median(velmoMs);
    state.counters["node_ms"] = median(nodeMs);
    state.counters["velmo_per_node"] = median(velmoMs) / median(nodeMs);
}
BENCHMARK(BM_FirstFormulaAfterStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
