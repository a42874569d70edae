// The auto mosaic's scan animation and its cached results, measured:
// - BM_ScanAnimationFrames/0 and /1: the animation over a 1920x1080 area in a shown view, alone
//   and while tesseract recognises a 1920x1080 page of text (the run the tool starts). Counters:
//   p95_ms and mean_ms, the intervals between the view's repaints; frames; ocr_ms, the
//   recognition's time (/1 only). Goals: p95_ms under 50 with recognition, and at most 1.5 times
//   the p95_ms of /0 of the same run.
// - BM_ShowCachedResults: choosing the tool again over an unchanged area with 200 objects found
//   before (the selector shown without a run); goal: under 50 ms.
#include "editor/InitMarkEdit.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "editor/items/automosaic/EditItemAutoMosaic.h"
#include "editor/items/automosaic/ScanAnimationItem.h"
#include "platform/kits/JuxOcrObject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace AutoMosaicScanBench {

const QRectF kArea(0, 0, 1920, 1080);
const char* const kModel = "/usr/share/tesseract-ocr/5/tessdata/eng.traineddata";

QImage textPage()
{
    QImage page(kArea.size().toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font;
    font.setPixelSize(22);
    painter.setFont(font);
    for (int row = 0; row < 36; ++row) {
        painter.drawText(
            40, 40 + row * 28,
            QStringLiteral(
                "Row %1: call 13800138%2 or write to someone%1@example.org, see https://example.org/%1")
                .arg(row)
                .arg(row % 10, 3, 10, QLatin1Char('0')));
    }
    return page;
}

struct Canvas
{
    Canvas()
    {
        initMarkEdit();
        view = std::make_unique<TrigerGraphicView>(nullptr);
        scene = view->graphicScene();
        scene->setSceneRect(kArea);
        manage = new TrigerGraphicEditManage(kArea, view.get(), TrigerGraphicEditManage::PinWindow);
        scene->addItem(manage);
        scene->addPixmap(QPixmap::fromImage(textPage()))->setZValue(-1);
        view->resize(kArea.size().toSize());
        view->show();
    }
    std::unique_ptr<TrigerGraphicView> view;
    TrigerGraphicScene* scene = nullptr;
    TrigerGraphicEditManage* manage = nullptr;
};

// The times of the viewport's repaints.
class PaintClock : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            stamps.push_back(clock.nsecsElapsed() / 1e6);
        }
        return QObject::eventFilter(watched, event);
    }
    QElapsedTimer clock;
    std::vector<double> stamps;
};

void BM_ScanAnimationFrames(benchmark::State& state)
{
    const bool recognise = state.range(0) != 0;
    if (recognise && !QFileInfo::exists(QString::fromLatin1(kModel))) {
        state.SkipWithError("no English tesseract model (tesseract-ocr-eng)");
        return;
    }
    Canvas canvas;
    const QImage page = textPage();
    std::vector<double> intervals;
    double ocrTotal = 0;
    int frames = 0;
    for (auto _ : state) {
        ScanAnimationConfig config;
        config.area = kArea;
        config.accent = QColor(4, 133, 247);
        config.ring = Qt::white;
        config.text = QStringLiteral("Detecting...");
        auto* animation = new ScanAnimationItem(config);
        animation->setZValue(EditItemAutoMosaic::kAnimationZ);
        canvas.scene->addItem(animation);
        PaintClock paints;
        paints.clock.start();
        canvas.view->viewport()->installEventFilter(&paints);
        bool done = !recognise;
        std::unique_ptr<JuxOcr::JuxOcrObject> job;
        QElapsedTimer ocr;
        if (recognise) {
            JuxOcr::JuxOcrParams params;
            params.recModelPath = QString::fromLatin1(kModel);
            params.languageCode = QStringLiteral("en-us");
            ocr.start();
            job = std::make_unique<JuxOcr::JuxOcrObject>(page, params, JuxOcr::OcrModeLayout);
            QObject::connect(job.get(), &JuxOcr::JuxOcrObject::sigJuxOcrRecFinished, [&] { done = true; });
            QObject::connect(job.get(), &JuxOcr::JuxOcrObject::sigError, [&] { done = true; });
            done = job->hasError();
        }
        QElapsedTimer run;
        run.start();
        // Alone: two seconds of animation; with recognition: until it ends (at most 60 s).
        while ((recognise && !done && run.elapsed() < 60000) || (!recognise && run.elapsed() < 2000)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        if (recognise) {
            ocrTotal += ocr.nsecsElapsed() / 1e6;
        }
        canvas.view->viewport()->removeEventFilter(&paints);
        for (size_t i = 1; i < paints.stamps.size(); ++i) {
            intervals.push_back(paints.stamps[i] - paints.stamps[i - 1]);
        }
        frames += int(paints.stamps.size());
        canvas.scene->removeItem(animation);
        delete animation;
    }
    if (intervals.empty()) {
        state.SkipWithError("no repaint was seen");
        return;
    }
    std::sort(intervals.begin(), intervals.end());
    double sum = 0;
    for (double v : intervals) {
        sum += v;
    }
    state.counters["p95_ms"] = intervals[std::min(intervals.size() - 1, size_t(intervals.size() * 0.95))];
    state.counters["mean_ms"] = sum / double(intervals.size());
    state.counters["frames"] = frames;
    if (recognise) {
        state.counters["ocr_ms"] = ocrTotal / double(state.iterations());
    }
}
BENCHMARK(BM_ScanAnimationFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ShowCachedResults(benchmark::State& state)
{
    Canvas canvas;
    EditItemAutoMosaic::setRecognitionStarter(
        [](const QImage&, QObject*) -> JuxOcr::JuxOcrObject* { return nullptr; });
    auto* item = new EditItemAutoMosaic(canvas.manage);
    canvas.manage->setupNewItem(item);
    QVector<EditItemAutoMosaic::CachedObject> objects;
    for (int i = 0; i < 200; ++i) {
        EditItemAutoMosaic::CachedObject object;
        object.kind = i % 10;
        object.rect = QRectF(20 + (i % 10) * 180, 20 + (i / 10) * 50, 160, 30);
        objects.append(object);
    }
    item->applyDetectedObjects(objects, kArea, QPointF(0, 0));
    for (auto _ : state) {
        item->hideObjectSelector();
        item->showOrDetect();
        if (!item->isObjectSelectorVisible() || item->isDetecting()) {
            state.SkipWithError("the cached results were not shown");
            break;
        }
    }
    EditItemAutoMosaic::setRecognitionStarter({});
}
BENCHMARK(BM_ShowCachedResults)->Unit(benchmark::kMillisecond);

} // namespace AutoMosaicScanBench
