// Text recognition, measured:
// - BM_Recognize/kit and /tesseract_program: a 1920x1080 screenshot-sized page of known text
//   through JuxOcrEngine (the kit's tesseract run, model loading included) and through the
//   `tesseract` program on the same PNG (its decode and process start included). Goal: the kit
//   at most 1.2 times the program; the counter words_equal is 1 when both read the same words.
// - BM_Listing_kit and BM_Listing_tesseract_program_one_thread: the same for a terminal listing
//   of the recognition corpus (columns of dates and times, which the kit reads row by row after a
//   look at tesseract's page layout); counters: words right of each, ratio = kit time over the
//   program's.
// - BM_MapSelection: mapSelectionToCharacters for a 200-character selection in a 10,000-character
//   result, as the result dialog runs it at each selection change (goal: at most 10 ms).
#include "ocr/OcrTextMapping.h"
#include "platform/kits/JuxOcrEngine.h"

#include "support/OcrCorpus.h"
#include "support/OcrTextImage.h"

#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace OcrBench {

QStringList gKitWords;
QStringList gProgramWords;

void BM_Recognize_kit(benchmark::State& state)
{
    const QImage image = velmo::test::renderScreenPage();
    for (auto _ : state) {
        JuxOcr::JuxOcrError error;
        const JuxOcr::TextBlockList result = JuxOcr::JuxOcrEngine::recognize(
            image, velmo::test::debianTessdataFile(QStringLiteral("eng")), QStringLiteral("en-us"), nullptr, &error);
        gKitWords = velmo::test::wordsOf(result.getText(JuxOcr::LayoutMultiLine, 0, 0));
    }
}
BENCHMARK(BM_Recognize_kit)->Unit(benchmark::kMillisecond)->Iterations(3);

// The program as installed, and with one OpenMP thread (its spinning threads crawl on a loaded
// machine; the kit sizes its teams by the load).
void runProgram(benchmark::State& state, bool oneThread)
{
    const QImage image = velmo::test::renderScreenPage();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    image.save(path);
    for (auto _ : state) {
        gProgramWords = velmo::test::tesseractFileWords(path, {QStringLiteral("-l"), QStringLiteral("eng")}, oneThread, 300000);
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

void BM_Listing_kit(benchmark::State& state)
{
    const velmo::test::OcrCorpusImage listing = velmo::test::ocrCorpusImage(QStringLiteral("terminal listing"));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        JuxOcr::JuxOcrError error;
        const JuxOcr::TextBlockList result = JuxOcr::JuxOcrEngine::recognize(
            listing.image, velmo::test::debianTessdataFile(QStringLiteral("eng")), QStringLiteral("en-us"), nullptr,
            &error);
        gListingKitRight =
            velmo::test::wordsRight(listing.words, velmo::test::wordsOf(result.getText(JuxOcr::LayoutMultiLine, 0, 0)));
    }
    gListingKitMs = double(timer.elapsed()) / double(state.iterations());
    state.counters["words_right"] = gListingKitRight;
    state.counters["words"] = listing.words.size();
}
BENCHMARK(BM_Listing_kit)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Listing_tesseract_program_one_thread(benchmark::State& state)
{
    const velmo::test::OcrCorpusImage listing = velmo::test::ocrCorpusImage(QStringLiteral("terminal listing"));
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

void BM_MapSelection(benchmark::State& state)
{
    OcrCharacterMap map;
    const QString line = QStringLiteral("Lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod ");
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
