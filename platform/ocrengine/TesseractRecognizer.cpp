// The tesseract half of text recognition, in a library of its own that the kit loads at the
// first recognition (tesseract and what it links are about a fifth of the program's libraries).
#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/JuxOcrRawLine.h"

#include <QColor>
#include <QFile>
#include <QRect>

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <omp.h>

namespace JuxOcr {

namespace OcrEngineRun {

bool cancelRequested(void* flag, int)
{
    return flag && static_cast<const std::atomic_bool*>(flag)->load();
}

QString takeText(char* text)
{
    const QString s = text ? QString::fromUtf8(text) : QString();
    delete[] text;
    return s;
}

struct LineBuilder
{
    QRectF rect;
    bool vertical = false;
    TextLine line;
    double lastEdge = -1;

    void addSymbol(const QString& text, const QRectF& box, bool startsWord)
    {
        const double low = vertical ? box.top() - rect.top() : box.left() - rect.left();
        const double high = vertical ? box.bottom() - rect.top() : box.right() - rect.left();
        if (startsWord && !line.text.isEmpty()) {
            // The gap between two words becomes a space character of its own.
            const double from = lastEdge < 0 ? low : lastEdge;
            append(QLatin1Char(' '), from, std::max(from, low));
        }
        const int n = std::max(1, int(text.size()));
        const double step = (high - low) / n;
        for (int i = 0; i < text.size(); ++i) {
            append(text[i], low + i * step, low + (i + 1) * step);
        }
        lastEdge = high;
    }

    void append(QChar c, double low, double high)
    {
        line.text.append(c);
        line.charLefts.append(float(low));
        line.charRights.append(float(high));
        line.charCenters.append(float((low + high) / 2));
    }
};

constexpr double kMinLineInkCoverage = 0.9;
// A line this many times its height wide or narrower is a table cell, not a column of prose.
constexpr int kCellWidthInHeights = 8;
constexpr int kMinTableRows = 3;
constexpr double kMinTableShare = 0.3;

struct LayoutLines
{
    std::vector<QRect> lines;
    double inkCoverage = 1.0;
};

// The text lines of tesseract's page layout, and the share of the ink in their rows they cover.
LayoutLines analyseLayout(tesseract::TessBaseAPI& api, const QImage& grey)
{
    LayoutLines layout;
    std::unique_ptr<tesseract::PageIterator> it(api.AnalyseLayout());
    if (!it) {
        return layout;
    }
    const int w = grey.width();
    const int h = grey.height();
    std::vector<std::vector<std::pair<int, int>>> spans(static_cast<size_t>(h));
    do {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!it->BoundingBox(tesseract::RIL_TEXTLINE, &x1, &y1, &x2, &y2)) {
            continue;
        }
        layout.lines.push_back(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
        for (int y = std::max(0, y1); y < std::min(h, y2); ++y) {
            spans[size_t(y)].emplace_back(std::max(0, x1), std::min(w, x2));
        }
    } while (it->Next(tesseract::RIL_TEXTLINE));
    // The background is the commonest grey; ink stands well apart from it.
    std::vector<long long> histogram(256, 0);
    for (int y = 0; y < h; ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            ++histogram[row[x]];
        }
    }
    const int background = int(std::max_element(histogram.begin(), histogram.end()) - histogram.begin());
    long long ink = 0;
    long long covered = 0;
    for (int y = 0; y < h; ++y) {
        const auto& row = spans[size_t(y)];
        if (row.empty()) {
            continue;
        }
        const uchar* pixels = grey.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (std::abs(int(pixels[x]) - background) < 64) {
                continue;
            }
            ++ink;
            for (const auto& span : row) {
                if (x >= span.first && x < span.second) {
                    ++covered;
                    break;
                }
            }
        }
    }
    layout.inkCoverage = ink == 0 ? 1.0 : double(covered) / double(ink);
    return layout;
}

// Whether the layout cut the rows of a table or listing into cells: rows of three lines or more,
// short ones among them, make up a good part of the page (a form's label and field, or a row of
// buttons, is not a table).
bool cutIntoCells(const std::vector<QRect>& lines)
{
    std::vector<std::vector<QRect>> rows;
    for (const QRect& line : lines) {
        auto row = std::find_if(rows.begin(), rows.end(), [&line](const std::vector<QRect>& r) {
            const QRect& first = r.front();
            const int overlap = std::min(line.bottom(), first.bottom()) - std::max(line.top(), first.top());
            return overlap * 2 >= std::min(line.height(), first.height());
        });
        if (row == rows.end()) {
            rows.push_back({line});
        } else {
            row->push_back(line);
        }
    }
    int tableRows = 0;
    for (const auto& row : rows) {
        const auto cells = std::count_if(row.begin(), row.end(), [](const QRect& line) {
            return line.width() <= kCellWidthInHeights * line.height();
        });
        tableRows += row.size() >= 3 && cells >= 2 ? 1 : 0;
    }
    return tableRows >= kMinTableRows && tableRows > kMinTableShare * double(rows.size());
}

// What a paragraph's block takes from tesseract besides its lines.
struct BlockInfo
{
    QRect pixels;
    bool textRegion = true;
    int alignment = AlignStart;
};

BlockInfo blockInfoAt(const tesseract::ResultIterator& it)
{
    BlockInfo info;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (it.BoundingBox(tesseract::RIL_PARA, &x1, &y1, &x2, &y2)) {
        info.pixels = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    }
    info.textRegion = PTIsTextType(it.BlockType());
    tesseract::ParagraphJustification justification = tesseract::JUSTIFICATION_UNKNOWN;
    bool listItem = false;
    bool crown = false;
    int indent = 0;
    it.ParagraphInfo(&justification, &listItem, &crown, &indent);
    info.alignment = justification == tesseract::JUSTIFICATION_CENTER  ? AlignCentre
                     : justification == tesseract::JUSTIFICATION_RIGHT ? AlignEnd
                                                                        : AlignStart;
    return info;
}

// A colour reduced to 4 bits a channel, so that the anti-aliased edge of a glyph or a slightly
// noisy background still counts as one colour.
int colourBin(QRgb c)
{
    return ((qRed(c) >> 4) << 8) | ((qGreen(c) >> 4) << 4) | (qBlue(c) >> 4);
}

// The background (the commonest colour of the block) and the text colour (the commonest among
// the pixels that stand well apart from the background), each as the mean of its pixels.
void measureColours(const QImage& rgb, const QRect& area, QColor* text, QColor* background)
{
    const QRect r = area.intersected(rgb.rect());
    if (r.isEmpty()) {
        return;
    }
    struct Sum
    {
        long long n = 0, red = 0, green = 0, blue = 0;
        void add(QRgb c)
        {
            ++n;
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
        }
        QColor mean() const { return n ? QColor(int(red / n), int(green / n), int(blue / n)) : QColor(); }
    };
    std::vector<Sum> bins(4096);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            bins[size_t(colourBin(row[x]))].add(row[x]);
        }
    }
    const auto commonest = [](const std::vector<Sum>& sums) {
        return std::max_element(sums.begin(), sums.end(),
                                [](const Sum& a, const Sum& b) { return a.n < b.n; });
    };
    const QColor back = commonest(bins)->mean();
    const auto distance = [&back](QRgb c) {
        return std::abs(qRed(c) - back.red()) + std::abs(qGreen(c) - back.green()) + std::abs(qBlue(c) - back.blue());
    };
    int farthest = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            farthest = std::max(farthest, distance(row[x]));
        }
    }
    *background = back;
    // A block of one colour shows no text colour to measure.
    if (farthest < 48) {
        return;
    }
    std::vector<Sum> ink(4096);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (distance(row[x]) * 3 >= farthest * 2) {
                ink[size_t(colourBin(row[x]))].add(row[x]);
            }
        }
    }
    *text = commonest(ink)->mean();
}

QRect boxAt(const tesseract::PageIterator& it, tesseract::PageIteratorLevel level)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    it.BoundingBox(level, &x1, &y1, &x2, &y2);
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

QRectF logicalRect(const QRect& pixels, double ratio)
{
    return QRectF(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio, pixels.height() / ratio);
}

// The blocks of the gathered lines, in order; blocks left without text are left out.
QList<TextBlock> buildBlocks(const QList<RawLine>& rawLines, const std::vector<BlockInfo>& infos,
                             const TesseractRun& run)
{
    const double ratio = run.ratio;
    QList<TextBlock> blocks;
    for (int first = 0; first < rawLines.size();) {
        const int index = rawLines[first].block;
        BlockInfo info = infos[size_t(index)];
        QList<TextLine> lines;
        int next = first;
        for (; next < rawLines.size() && rawLines[next].block == index; ++next) {
            const RawLine& raw = rawLines[next];
            LineBuilder builder;
            builder.vertical = raw.vertical;
            builder.rect = logicalRect(raw.box, ratio);
            builder.line.vertical = raw.vertical;
            builder.line.box = TextBox::fromRect(builder.rect, raw.vertical);
            for (const RawSymbol& symbol : raw.symbols) {
                builder.addSymbol(symbol.text, logicalRect(symbol.box, ratio), symbol.startsWord);
            }
            if (!builder.line.text.trimmed().isEmpty()) {
                lines << builder.line;
            }
            // A mark moved back to its word may stand just outside the paragraph's box.
            if (!info.pixels.isEmpty()) {
                info.pixels |= raw.box;
            }
        }
        first = next;
        if (lines.isEmpty()) {
            continue;
        }
        TextBlock block(lines);
        if (!info.pixels.isEmpty()) {
            block.setOutline(
                TextBox::fromRect(logicalRect(info.pixels, ratio), block.textDirection() == TextVertical).corners());
        }
        block.setTextRegion(info.textRegion);
        block.setTextAlignment(info.alignment);
        QColor text;
        QColor background;
        measureColours(run.rgb, info.pixels, &text, &background);
        block.setTextColor(text);
        block.setBackgroundColor(background);
        blocks << block;
    }
    return blocks;
}

} // namespace OcrEngineRun

void recognizeWithTesseract(const TesseractRun& run, TextBlockList* result, JuxOcrError* error)
{
    const QImage& grey = run.grey;
    // Tesseract's network runs on OpenMP threads that spin while they wait, and a team once
    // started stays for the rest of the run with its stacks and heaps (4 MB on 15 cores). One
    // thread recognised the benchmark's pages faster than two, four or fifteen.
    omp_set_num_threads(1);
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    if (api->Init(run.dataPath.constData(), run.language.constData(), tesseract::OEM_DEFAULT) != 0) {
        *error = JuxOcrError(JuxOcrError::EngineInitFailed, run.languageCode);
        return;
    }
    api->SetVariable("debug_file", "/dev/null");
    const auto setPage = [&](tesseract::PageSegMode mode) {
        api->SetPageSegMode(mode);
        api->SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
        if (run.sourceDpi > 0) {
            api->SetSourceResolution(run.sourceDpi);
        }
    };
    setPage(tesseract::PSM_AUTO);
    // The page layout splits text into blocks at the gaps between them. On a listing or a table
    // of screen text it cuts every row into cells, reads the narrow ones badly or leaves whole
    // columns (a listing's day and time) out. When its lines leave much of the ink in their rows
    // uncovered, or most are cells beside others, the page is read as one column of lines, which
    // keeps each screen row whole; columns of prose keep the layout's reading order.
    const OcrEngineRun::LayoutLines layout = OcrEngineRun::analyseLayout(*api, grey);
    if (layout.inkCoverage < OcrEngineRun::kMinLineInkCoverage || OcrEngineRun::cutIntoCells(layout.lines)) {
        setPage(tesseract::PSM_SINGLE_COLUMN);
    }
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &OcrEngineRun::cancelRequested;
    monitor.cancel_this = const_cast<std::atomic_bool*>(run.cancel);
    const int status = api->Recognize(&monitor);
    if (run.cancel && run.cancel->load()) {
        *error = JuxOcrError(JuxOcrError::Cancelled, QString());
        return;
    }
    if (status != 0) {
        *error = JuxOcrError(JuxOcrError::RecognitionFailed, QString());
        return;
    }
    // The layout is gathered in pixels first, so that marks cut off their words can go back.
    std::vector<OcrEngineRun::BlockInfo> infos;
    QList<RawLine> rawLines;
    std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
    if (it) {
        do {
            if (it->Empty(tesseract::RIL_SYMBOL)) {
                continue;
            }
            if (it->IsAtBeginningOf(tesseract::RIL_PARA) || infos.empty()) {
                infos.push_back(OcrEngineRun::blockInfoAt(*it));
            }
            if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE) || rawLines.isEmpty() ||
                rawLines.last().block != int(infos.size()) - 1) {
                tesseract::Orientation orientation;
                tesseract::WritingDirection direction;
                tesseract::TextlineOrder order;
                float deskew = 0;
                it->Orientation(&orientation, &direction, &order, &deskew);
                RawLine line;
                line.block = int(infos.size()) - 1;
                line.box = OcrEngineRun::boxAt(*it, tesseract::RIL_TEXTLINE);
                line.vertical = direction == tesseract::WRITING_DIRECTION_TOP_TO_BOTTOM;
                rawLines << line;
            }
            rawLines.last().symbols << RawSymbol{OcrEngineRun::takeText(it->GetUTF8Text(tesseract::RIL_SYMBOL)),
                                                 OcrEngineRun::boxAt(*it, tesseract::RIL_SYMBOL),
                                                 it->IsAtBeginningOf(tesseract::RIL_WORD)};
        } while (it->Next(tesseract::RIL_SYMBOL));
    }
    rejoinDetachedPunctuation(rawLines);
    *result = TextBlockList(OcrEngineRun::buildBlocks(rawLines, infos, run), run.languageCode, run.ratio != 1.0);
    api->End();
}

} // namespace JuxOcr

extern "C" Q_DECL_EXPORT void velmoTesseractRecognize(const JuxOcr::TesseractRun& run,
                                                      JuxOcr::TextBlockList* result,
                                                      JuxOcr::JuxOcrError* error)
{
    JuxOcr::recognizeWithTesseract(run, result, error);
}
