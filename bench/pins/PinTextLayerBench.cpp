// An image pin whose stored result holds 2,000 lines of text: its restore with the text layer
// rebuilt from "OcrTextJson", beside a fresh recognition of the same image by the kit
// (tesseract) in the same run. Goal: the restore takes at most a twentieth of the recognition.
// Counters: lines, of the stored result; recognise_ms, the kit's run; per_recognition, the
// restore's time over it.
#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "platform/kits/JuxOcrEngine.h"
#include "utils/JuxLocalStorage.h"

#include "support/OcrTextImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace PinTextLayerBench {

constexpr int kColumns = 2;
constexpr int kLinesPerColumn = 1000;

// 2,000 short numbered lines on white in two columns far enough apart to stay apart (close ones
// are read as longer lines; one column would pass tesseract's 32767-pixel height).
QImage pageOfLines()
{
    constexpr int pitch = 22;
    constexpr int columnWidth = 480;
    QImage image(kColumns * columnWidth, kLinesPerColumn * pitch + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kLinesPerColumn; ++row) {
            const int number = column * kLinesPerColumn + row + 1;
            painter.drawText(QPoint(column * columnWidth + 20, 30 + row * pitch),
                             QStringLiteral("Line %1 kept").arg(number, 4, 10, QLatin1Char('0')));
        }
    }
    return image;
}

void settle()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

int lineCount(const JuxOcr::TextBlockList& list)
{
    int lines = 0;
    for (const JuxOcr::TextBlock& block : list.blocks()) {
        lines += block.lines().size();
    }
    return lines;
}

void BM_RestorePinWithStoredText2000Lines(benchmark::State& state)
{
    static QTemporaryDir dir;
    const QImage page = pageOfLines();

    QElapsedTimer clock;
    clock.start();
    JuxOcr::JuxOcrError error;
    const JuxOcr::TextBlockList fresh = JuxOcr::JuxOcrEngine::recognize(
        page, velmo::test::debianTessdataFile(QStringLiteral("eng")), QStringLiteral("en-us"), nullptr, &error);
    const double recogniseMs = clock.nsecsElapsed() / 1e6;
    if (fresh.isEmpty()) {
        state.SkipWithError("the kit recognised nothing (is tesseract's English model installed?)");
        return;
    }

    // A pin that keeps the kit's result and is taken down as at a quit.
    LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
    PinDatabaseManage::openAt(dir.filePath(QStringLiteral("PinWindowd.sqlite")));
    PinGroupManage* groups = PinWindowRoute::groupManage();
    if (!groups->findGroup(groups->defaultGroupId())) {
        ConfStorage::instance()->loadPresetDynamicConf();
    }
    groups->restoreCurrentGroup();
    GlobalSettings::instance().pin.defaultTextSelectable = false;
    {
        QMimeData mime;
        mime.setImageData(page);
        auto* pin = qobject_cast<PinWindowPixmap*>(PinWindowRoute::instance()->LoadPinWindowFromMimeData(&mime, nullptr));
        if (!pin) {
            state.SkipWithError("the page was not pinned");
            return;
        }
        settle();
        pin->onOcrResult(fresh);
        pin->setTextSelectable(true);
        pin->saveData();
        settle();
    }
    GlobalSettings::instance().pin.defaultTextSelectable = true;

    double restoreMs = 0;
    int restores = 0;
    bool rebuilt = true;
    for (auto _ : state) {
        state.PauseTiming();
        PinWindowRoute::instance()->shutdown();
        settle();
        PinDatabaseManage::openAt(dir.filePath(QStringLiteral("PinWindowd.sqlite")));
        state.ResumeTiming();
        clock.start();
        PinWindowRoute* next = PinWindowRoute::instance();
        next->restoreOnStartup();
        while (next->isRestoring()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        restoreMs += clock.nsecsElapsed() / 1e6;
        ++restores;
        state.PauseTiming();
        auto* pin = next->pins().size() == 1 ? qobject_cast<PinWindowPixmap*>(next->pins().first()) : nullptr;
        rebuilt = rebuilt && pin && pin->textLayer() && pin->ocrState() == 2;
        settle();
        state.ResumeTiming();
    }
    if (!rebuilt) {
        state.SkipWithError("the restored pin did not rebuild its text layer from the stored result");
    }
    state.counters["lines"] = lineCount(fresh);
    state.counters["recognise_ms"] = recogniseMs;
    state.counters["per_recognition"] = restores > 0 ? (restoreMs / restores) / recogniseMs : 0;
    PinWindowRoute::instance()->clearPinsOnScreen();
    settle();
    PinWindowRoute::instance()->shutdown();
}
BENCHMARK(BM_RestorePinWithStoredText2000Lines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace PinTextLayerBench
