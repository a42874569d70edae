// Text recognition, measured:
// - BM_Recognize/kit and /tesseract_program: a 1920x1080 screenshot-sized page of known text
//   through JuxOcrEngine (the kit's tesseract run, model loading included) and through the
//   `tesseract` program on the same PNG (its decode and process start included). Goal: the kit
//   at most 1.2 times the program; the counter words_equal is 1 when both read the same words.
// - BM_Listing_kit and BM_Listing_tesseract_program_one_thread: the same for a terminal listing
//   of the recognition corpus (columns of dates and times, which the kit reads row by row after a
//   look at tesseract's page layout); counters: words right of each, ratio = kit time over the
//   program's.
// - BM_ThirtyPagesQueued: thirty 800x600 pages of text asked for at once through JuxOcrObject,
//   as thirty pins with text ask; counters: the bound of runs at once, the usable cores, the
//   time of one page alone and ratio = the thirty's time over (thirty alone / bound); goal about 1.
// Every comparison row measures the kit's side itself when it runs before the kit's row (as
// --benchmark_enable_random_interleaving may order them), so its counters are never empty.
// - BM_MapSelection: mapSelectionToCharacters for a 200-character selection in a 10,000-character
//   result, as the result dialog runs it at each selection change (goal: at most 10 ms).
#include "ocr/OcrTextMapping.h"
#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/JuxOcrObject.h"
#include "platform/kits/OcrRunQueue.h"

#include "support/OcrCorpus.h"
#include "support/OcrTextImage.h"

#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <QTest>

#include <cstdlib>
#include <memory>
#include <vector>

namespace OcrBench {

QStringList gKitWords;
QStringList gProgramWords;

QStringList kitWordsOf(const QImage& image)
{
    JuxOcr::JuxOcrError error;
    const JuxOcr::TextBlockList result =
        JuxOcr::JuxOcrEngine::recognize(image, velmo::test::debianTessdataFile(QStringLiteral("eng")),
                                        QStringLiteral("en-us"), nullptr, &error);
    return velmo::test::wordsOf(result.getText(JuxOcr::LayoutMultiLine, 0, 0));
}

void BM_Recognize_kit(benchmark::State& state)
{
    const QImage image = velmo::test::renderScreenPage();
    for (auto _ : state) {
        gKitWords = kitWordsOf(image);
    }
}
BENCHMARK(BM_Recognize_kit)->Unit(benchmark::kMillisecond)->Iterations(3);

// The program as installed, and with one OpenMP thread (its spinning threads crawl on a loaded
// machine; the kit sizes its teams by the load).
void runProgram(benchmark::State& state, bool oneThread)
{
    const QImage image = velmo::test::renderScreenPage();
    if (gKitWords.isEmpty()) {
        gKitWords = kitWordsOf(image);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    image.save(path);
    for (auto _ : state) {
        gProgramWords = velmo::test::tesseractFileWords(path, {QStringLiteral("-l"), QStringLiteral("eng")},
                                                        oneThread, 300000);
    }
    state.counters["words_equal"] = gKitWords == gProgramWords ? 1 : 0;
    int differing = std::abs(int(gKitWords.size()) - int(gProgramWords.size()));
    for (int i = 0; i < qMin(gKitWords.size(), gProgramWords.size()); ++i) {
        differing += gKitWords[i] != gProgramWords[i] ? 1 : 0;
    }
    state.counters["words_differing"] = differing;
    QStringList kitSorted = gKitWords;
    QStringList programSorted = gProgramWords;
    kitSorted.sort();
    programSorted.sort();
    state.counters["same_words_any_order"] = kitSorted == programSorted ? 1 : 0;
    state.counters["kit_words"] = gKitWords.size();
    state.counters["words"] = gProgramWords.size();
}

void BM_Recognize_tesseract_program(benchmark::State& state)
{
    runProgram(state, false);
}
BENCHMARK(BM_Recognize_tesseract_program)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Recognize_tesseract_program_one_thread(benchmark::State& state)
{
    runProgram(state, true);
}
BENCHMARK(BM_Recognize_tesseract_program_one_thread)->Unit(benchmark::kMillisecond)->Iterations(3);

double gListingKitMs = 0;
int gListingKitRight = 0;

// `runs` kit recognitions of the listing: their mean time and the words right kept.
void measureListingKit(const velmo::test::OcrCorpusImage& listing, int runs)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i) {
        gListingKitRight = velmo::test::wordsRight(listing.words, kitWordsOf(listing.image));
    }
    gListingKitMs = double(timer.elapsed()) / double(runs);
}

void BM_Listing_kit(benchmark::State& state)
{
    const velmo::test::OcrCorpusImage listing =
        velmo::test::ocrCorpusImage(QStringLiteral("terminal listing"));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        gListingKitRight = velmo::test::wordsRight(listing.words, kitWordsOf(listing.image));
    }
    gListingKitMs = double(timer.elapsed()) / double(state.iterations());
    state.counters["words_right"] = gListingKitRight;
    state.counters["words"] = listing.words.size();
}
BENCHMARK(BM_Listing_kit)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Listing_tesseract_program_one_thread(benchmark::State& state)
{
    const velmo::test::OcrCorpusImage listing =
        velmo::test::ocrCorpusImage(QStringLiteral("terminal listing"));
    if (gListingKitMs <= 0) {
        measureListingKit(listing, 3);
    }
    QStringList words;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        words = velmo::test::tesseractProgramWords(listing.image);
    }
    const double ms = double(timer.elapsed()) / double(state.iterations());
    state.counters["words_right"] = velmo::test::wordsRight(listing.words, words);
    state.counters["kit_words_right"] = gListingKitRight;
    state.counters["ratio"] = ms > 0 ? gListingKitMs / ms : 0;
}
BENCHMARK(BM_Listing_tesseract_program_one_thread)->Unit(benchmark::kMillisecond)->Iterations(3);

QImage pinPage(int index)
{
    QImage page(800, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    for (int line = 0; line < 26; ++line) {
        painter.drawText(
            10, 20 + line * 22,
            QStringLiteral("Pin %1 line %2 of the text recognised in the queue").arg(index).arg(line));
    }
    return page;
}

void BM_ThirtyPagesQueued(benchmark::State& state)
{
    constexpr int kPages = 30;
    std::vector<QImage> pages;
    for (int i = 0; i < kPages; ++i) {
        pages.push_back(pinPage(i));
    }
    JuxOcr::JuxOcrParams params;
    params.recModelPath = velmo::test::debianTessdataFile(QStringLiteral("eng"));
    params.languageCode = QStringLiteral("en-us");
    QElapsedTimer alone;
    alone.start();
    kitWordsOf(pages.front());
    const double aloneMs = double(alone.elapsed());
    int failed = 0;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        std::vector<std::unique_ptr<JuxOcr::JuxOcrObject>> runs;
        int ended = 0;
        for (const QImage& page : pages) {
            runs.push_back(std::make_unique<JuxOcr::JuxOcrObject>(page, params, JuxOcr::OcrModeLayout));
            QObject::connect(runs.back().get(), &JuxOcr::JuxOcrObject::sigJuxOcrRecFinished,
                             [&] { ++ended; });
            QObject::connect(runs.back().get(), &JuxOcr::JuxOcrObject::sigError, [&] {
                ++ended;
                ++failed;
            });
        }
        if (!QTest::qWaitFor([&] { return ended == kPages; }, 3600000)) {
            state.SkipWithError("the recognitions did not end");
        }
    }
    const double thirtyMs = double(timer.elapsed()) / double(state.iterations());
    const int bound = JuxOcr::OcrRunQueue::instance().maxRunning();
    const double idealMs = aloneMs * kPages / bound;
    state.counters["bound"] = bound;
    state.counters["cores"] = JuxOcr::OcrRunQueue::instance().usableCores();
    state.counters["one_alone_ms"] = aloneMs;
    state.counters["failed"] = failed;
    state.counters["ideal_ms"] = idealMs;
    state.counters["ratio"] = idealMs > 0 ? thirtyMs / idealMs : 0;
}
BENCHMARK(BM_ThirtyPagesQueued)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_MapSelection(benchmark::State& state)
{
    OcrCharacterMap map;
    const QString line =
        QStringLiteral("Lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod ");
    int polygon = 0;
    for (int lineIndex = 0; polygon < 10000; ++lineIndex) {
        for (QChar c : line) {
            appendCharacterEntry(&map, c, polygon++, lineIndex, lineIndex / 10);
        }
    }
    const QString repeated = line + line + line;
    const QString selection = repeated.left(200).trimmed();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mapSelectionToCharacters(map, selection, 0, false));
    }
}
BENCHMARK(BM_MapSelection)->Unit(benchmark::kMillisecond);

} // namespace OcrBench
