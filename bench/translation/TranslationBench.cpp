// The translation window, measured:
// - BM_PageParts_window and BM_Page_tesseract_program: a 1920x12000 page of known text read by
//   the window part by part (from its opening until its block request reaches a loopback
//   service) and by the `tesseract` program on the whole page as one PNG. Goal: the window at
//   most 1.2 times the program; counters: words of each, same_words 1 when both read the same
//   words in the same order, words_in_common, window_only_words and program_only_words as a diff
//   aligns the two readings (and the latter two in any order: the page's line labels are read as
//   a column of their own, by the window part by part), missed_page_words and extra_words of each
//   against the words drawn on the page in any order, ratio = window time over the program's;
//   the program also with one OpenMP thread.
// - BM_Rebuild_200_blocks: a result of 200 blocks on a 1920x1080 picture set into the translated
//   image view (font sizes and base tiles). Goal: under 500 ms.
// - BM_DetailRender_300: the detail tiles of that view at 300 % zoom. Goal: under 100 ms.
#include "TranslationTestSupport.h"

#include "translation/TranslateDialogBinding.h"
#include "support/OcrTextImage.h"
#include "translation/ImageTranslateResultWidget.h"
#include "translation/JuxTranslateDialog.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <QHash>

#include <vector>

namespace TranslationBench {

constexpr int kPageHeight = 12000;
QStringList gWindowWords;
double gWindowMs = 0;

QStringList pageWords()
{
    return velmo::test::wordsOf(velmo::test::screenPageLines(kPageHeight).join(QLatin1Char('\n')));
}

int commonWordCount(const QStringList& first, const QStringList& second);

// The words of `first` that `second` lacks, in any order (each occurrence counts).
int wordsLackingIn(const QStringList& first, const QStringList& second)
{
    QHash<QString, int> left;
    for (const QString& word : second) {
        ++left[word];
    }
    int lacking = 0;
    for (const QString& word : first) {
        int& count = left[word];
        if (count > 0) {
            --count;
        } else {
            ++lacking;
        }
    }
    return lacking;
}

// How a reading differs from the words drawn on the page. In any order: both readers take the
// line labels ("Line 12:") as a column of their own, and the window does so part by part.
void countAgainstPage(benchmark::State& state, const QStringList& words)
{
    const QStringList page = pageWords();
    state.counters["missed_page_words"] = wordsLackingIn(page, words);
    state.counters["extra_words"] = wordsLackingIn(words, page);
}

void BM_PageParts_window(benchmark::State& state)
{
    TranslationTestSupport::LoopbackService service;
    TranslationTestSupport::EnglishRecognition recognition;
    service.server().on(TranslationTestSupport::LoopbackService::kImagePath,
                        [](const velmo::test::HttpRequest&) { return velmo::test::HttpResponse::hang(); });
    const QImage page = velmo::test::renderScreenPage(96, kPageHeight);
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        service.server().clearRequests();
        TranslateImageParams params;
        params.image = page;
        params.targetLanguage = QStringLiteral("fr-fr");
        ApplyOcrLanguageToParams(params);
        timer.start();
        JuxTranslateDialog dialog(params);
        if (!service.server().waitForRequests(1, 600000, TranslationTestSupport::LoopbackService::kImagePath)) {
            state.SkipWithError("no request reached the service");
            return;
        }
        total += timer.elapsed();
        const QJsonArray blocks = QJsonDocument::fromJson(service.server().requests().first().body)
                                      .object()
                                      .value(QStringLiteral("blocks"))
                                      .toArray();
        gWindowWords.clear();
        for (const QJsonValue& block : blocks) {
            gWindowWords << velmo::test::wordsOf(block.toObject().value(QStringLiteral("text")).toString());
        }
    }
    gWindowMs = double(total) / double(state.iterations());
    state.counters["words"] = gWindowWords.size();
    countAgainstPage(state, gWindowWords);
}
BENCHMARK(BM_PageParts_window)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The length of the longest common subsequence of two word lists, through the length of their
// shortest edit script (Myers' greedy walk, linear space).
int commonWordCount(const QStringList& first, const QStringList& second)
{
    QHash<QString, int> ids;
    auto idsOf = [&ids](const QStringList& words) {
        std::vector<int> out;
        out.reserve(words.size());
        for (const QString& word : words) {
            auto it = ids.constFind(word);
            if (it == ids.constEnd()) {
                it = ids.insert(word, ids.size());
            }
            out.push_back(it.value());
        }
        return out;
    };
    const std::vector<int> a = idsOf(first);
    const std::vector<int> b = idsOf(second);
    const int n = int(a.size());
    const int m = int(b.size());
    const int most = n + m;
    std::vector<int> furthest(2 * most + 2, 0);
    for (int d = 0; d <= most; ++d) {
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && furthest[most + k - 1] < furthest[most + k + 1])) ? furthest[most + k + 1]
                                                                                          : furthest[most + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
            }
            furthest[most + k] = x;
            if (x >= n && y >= m) {
                return (n + m - d) / 2;
            }
        }
    }
    return 0;
}

// The program as installed, and with one OpenMP thread (its spinning threads crawl on a loaded
// machine), on the page saved as a PNG with its resolution.
void runProgram(benchmark::State& state, bool oneThread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    velmo::test::renderScreenPage(96, kPageHeight).save(path);
    QStringList words;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        words = velmo::test::tesseractFileWords(path, {QStringLiteral("-l"), QStringLiteral("eng")}, oneThread, 1200000);
    }
    const double ms = double(timer.elapsed()) / double(state.iterations());
    state.counters["words"] = words.size();
    state.counters["window_words"] = gWindowWords.size();
    state.counters["same_words"] = words == gWindowWords ? 1 : 0;
    // Words aligned as a diff aligns them, so that one word more or less does not make every
    // later word count as different.
    const int common = commonWordCount(gWindowWords, words);
    state.counters["words_in_common"] = common;
    state.counters["window_only_words"] = gWindowWords.size() - common;
    state.counters["program_only_words"] = words.size() - common;
    state.counters["window_only_words_any_order"] = wordsLackingIn(gWindowWords, words);
    state.counters["program_only_words_any_order"] = wordsLackingIn(words, gWindowWords);
    countAgainstPage(state, words);
    state.counters["ratio"] = ms > 0 ? gWindowMs / ms : 0;
}

void BM_Page_tesseract_program(benchmark::State& state)
{
    runProgram(state, false);
}
BENCHMARK(BM_Page_tesseract_program)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_Page_tesseract_program_one_thread(benchmark::State& state)
{
    runProgram(state, true);
}
BENCHMARK(BM_Page_tesseract_program_one_thread)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// 200 blocks in a 20 x 10 grid over a 1920x1080 picture, each with a line of text to fit.
QJsonObject twoHundredBlocks()
{
    QJsonArray blocks;
    for (int i = 0; i < 200; ++i) {
        const double x = 10 + (i % 10) * 190;
        const double y = 10 + (i / 10) * 53;
        const QJsonArray box{QJsonArray{x, y}, QJsonArray{x + 170, y}, QJsonArray{x + 170, y + 40}, QJsonArray{x, y + 40}};
        blocks.append(QJsonObject{{"id", QStringLiteral("b%1").arg(i)}, {"type", "text"}, {"status", "ok"}, {"box", box},
                                  {"textDirection", 0}, {"sourceText", QStringLiteral("Block %1 source words").arg(i)},
                                  {"translatedText", QStringLiteral("Bloc %1 avec ses mots traduits").arg(i)},
                                  {"foregroundColor", "#ff000000"}, {"backgroundColor", "#ffffffff"}});
    }
    return QJsonObject{{"version", "v3"}, {"srcLang", "en"}, {"dstLang", "fr-fr"}, {"coordinateSpace", "logical"},
                       {"blocks", blocks}};
}

QImage greyPicture()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(230, 230, 230));
    return image;
}

void BM_Rebuild_200_blocks(benchmark::State& state)
{
    const QJsonObject result = twoHundredBlocks();
    ImageTranslateResultWidget view;
    view.resize(1200, 800);
    view.show();
    view.setSourceImage(greyPicture());
    for (auto _ : state) {
        // A fresh result each time: nothing is kept from the round before.
        view.setTranslationResult(QJsonObject());
        view.setTranslationResult(result);
    }
    state.counters["base_tiles"] = view.baseTiles().size();
}
BENCHMARK(BM_Rebuild_200_blocks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DetailRender_300(benchmark::State& state)
{
    ImageTranslateResultWidget view;
    view.resize(1200, 800);
    view.show();
    view.setSourceImage(greyPicture());
    view.setTranslationResult(twoHundredBlocks());
    view.resetViewTransform(3.0);
    for (auto _ : state) {
        view.renderDetailTiles();
    }
    state.counters["detail_tiles"] = view.detailTiles().size();
}
BENCHMARK(BM_DetailRender_300)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace TranslationBench
