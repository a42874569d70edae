// Filtering 10,000 folder names by a two-letter search (the search and one paint) in the folder
// tree beside QTreeView over QSortFilterProxyModel filtering the same names; one frame of a
// running sweep over a 1920x1080 widget after the first frame (and, for comparison, a frame in
// which the widget repaints itself too), beside a band drawn as a gradient every frame. Each
// peer reports ratio = peer time over ours, measured in one run.
#include "widget2/JuxFolderTree.h"
#include "widget2/SweepEffect.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>

namespace Widget2Bench {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

QStringList folderNames()
{
    // Names made of pseudo-random letters, so that two-letter searches match a few hundred.
    QStringList names;
    quint32 seed = 12345;
    for (int i = 0; i < 10000; ++i) {
        QString name;
        for (int k = 0; k < 10; ++k) {
            seed = seed * 1664525u + 1013904223u;
            name += QChar(QLatin1Char(char('a' + (seed >> 24) % 26)));
        }
        names << name;
    }
    return names;
}

const char* const kSearches[] = {"ab", "qu", "ze", "mo"};

// Shows a window and waits until it can be painted (repaint() does nothing before).
void showExposed(QWidget& widget)
{
    widget.show();
    const auto start = Clock::now();
    while ((!widget.windowHandle() || !widget.windowHandle()->isExposed()) && msSince(start) < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QCoreApplication::processEvents();
}

struct OurTree
{
    OurTree()
    {
        QVector<JuxWidget2::JuxFolderTree::Folder> folders;
        const QStringList names = folderNames();
        for (int i = 0; i < names.size(); ++i) {
            JuxWidget2::JuxFolderTree::Folder f;
            f.id = QString::number(i);
            f.name = names.at(i);
            folders << f;
        }
        tree.setFolders(folders);
        tree.resize(256, 600);
        showExposed(tree);
    }
    double filterOnce(int round)
    {
        const auto start = Clock::now();
        tree.setSearchText(QString::fromLatin1(kSearches[round % 4]));
        tree.repaint();
        return msSince(start);
    }
    JuxWidget2::JuxFolderTree tree;
};

struct QtTree
{
    QtTree()
    {
        for (const QString& name : folderNames()) {
            model.appendRow(new QStandardItem(name));
        }
        proxy.setSourceModel(&model);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        view.setModel(&proxy);
        view.setHeaderHidden(true);
        view.resize(256, 600);
        showExposed(view);
    }
    double filterOnce(int round)
    {
        const auto start = Clock::now();
        proxy.setFilterFixedString(QString::fromLatin1(kSearches[round % 4]));
        view.viewport()->repaint();
        return msSince(start);
    }
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTreeView view;
};

void BM_FolderTreeFilter10000(benchmark::State& state)
{
    OurTree ours;
    int round = 0;
    double total = 0;
    for (auto _ : state) {
        total += ours.filterOnce(round++);
    }
    state.counters["ms"] = total / double(state.iterations());
    state.counters["rows"] = ours.tree.visibleRowCountForTest();
}
BENCHMARK(BM_FolderTreeFilter10000)->Unit(benchmark::kMillisecond);

void BM_QtTreeViewProxyFilter10000(benchmark::State& state)
{
    OurTree ours;
    QtTree theirs;
    int round = 0;
    double oursMs = 0;
    double theirsMs = 0;
    for (auto _ : state) {
        // Each goes first every other round, so neither always finds the caches warm.
        if (round % 2 == 0) {
            oursMs += ours.filterOnce(round);
            theirsMs += theirs.filterOnce(round);
        } else {
            theirsMs += theirs.filterOnce(round);
            oursMs += ours.filterOnce(round);
        }
        ++round;
    }
    state.counters["ms"] = theirsMs / double(state.iterations());
    state.counters["rows"] = theirs.proxy.rowCount();
    state.counters["ratio"] = oursMs > 0 ? theirsMs / oursMs : 0;
}
BENCHMARK(BM_QtTreeViewProxyFilter10000)->Unit(benchmark::kMillisecond);

// A 1920x1080 widget with some content under the sweep.
class Backdrop : public QWidget
{
public:
    Backdrop() { resize(1920, 1080); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(40, 60, 90));
        p.fillRect(QRect(200, 200, 800, 400), QColor(200, 120, 60));
    }
};

// The band drawn the plain way: the widget, then a tilted gradient laid over it every frame.
class GradientBackdrop : public Backdrop
{
public:
    double progress = 0.5;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Backdrop::paintEvent(event);
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.setOpacity(0.65);
        const double x = -1000 + progress * 3920;
        QLinearGradient band(QPointF(x - 700, 0), QPointF(x + 700, 400));
        band.setColorAt(0, QColor(255, 255, 255, 0));
        band.setColorAt(0.5, QColor(255, 255, 255));
        band.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(rect(), band);
    }
};

// Counts the update requests a widget receives: each is one paint pass of its window.
class UpdateRequestCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::UpdateRequest ? 1 : 0;
        return false;
    }
};

struct OurSweep
{
    OurSweep()
    {
        effect = new JuxWidget2::SweepEffect;
        widget.setGraphicsEffect(effect);
        effect->setProgress(0.25);
        // The effect takes its source from the shown widget's own painting; the first frame
        // builds the template.
        showExposed(widget);
        widget.repaint();
        widget.installEventFilter(&requests);
    }
    // One frame as the running animation makes it: the new progress asks for a repaint through
    // the effect (the widget itself did not change) and the posted request paints at once.
    double frame(int round)
    {
        const auto start = Clock::now();
        effect->setProgress(0.3 + 0.001 * (round % 400));
        QCoreApplication::sendPostedEvents(&widget, QEvent::UpdateRequest);
        return msSince(start);
    }
    // A frame in which the widget repaints itself as well, so that its pixels are taken again.
    double frameWithWidgetRepaint(int round)
    {
        const auto start = Clock::now();
        effect->setProgress(0.3 + 0.001 * (round % 400));
        widget.repaint();
        return msSince(start);
    }
    // Runs the frames and reports their mean time and what was built or taken again.
    void measure(benchmark::State& state, double (OurSweep::*frameOf)(int))
    {
        int round = 0;
        double total = 0;
        for (auto _ : state) {
            total += (this->*frameOf)(round++);
        }
        state.counters["ms"] = total / double(state.iterations());
        state.counters["template_builds"] = effect->templateBuildCountForTest();
        state.counters["source_renders"] = effect->sourceRenderCountForTest();
    }
    Backdrop widget;
    JuxWidget2::SweepEffect* effect;
    UpdateRequestCounter requests;
};

void BM_SweepFrame1920x1080(benchmark::State& state)
{
    OurSweep ours;
    ours.measure(state, &OurSweep::frame);
    // One paint pass per frame, or the figure measured nothing.
    state.counters["paint_passes"] = ours.requests.count;
}
BENCHMARK(BM_SweepFrame1920x1080)->Unit(benchmark::kMillisecond);

void BM_SweepFrameWidgetRepaints1920x1080(benchmark::State& state)
{
    OurSweep ours;
    ours.measure(state, &OurSweep::frameWithWidgetRepaint);
}
BENCHMARK(BM_SweepFrameWidgetRepaints1920x1080)->Unit(benchmark::kMillisecond);

void BM_GradientBandFrame1920x1080(benchmark::State& state)
{
    OurSweep ours;
    GradientBackdrop theirs;
    showExposed(theirs);
    int round = 0;
    double oursMs = 0;
    double theirsMs = 0;
    for (auto _ : state) {
        oursMs += ours.frame(round);
        theirs.progress = 0.3 + 0.001 * (round % 400);
        const auto start = Clock::now();
        theirs.repaint();
        theirsMs += msSince(start);
        ++round;
    }
    state.counters["ms"] = theirsMs / double(state.iterations());
    state.counters["ratio"] = oursMs > 0 ? theirsMs / oursMs : 0;
}
BENCHMARK(BM_GradientBandFrame1920x1080)->Unit(benchmark::kMillisecond);

} // namespace Widget2Bench
