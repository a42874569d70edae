#include "platform/kits/JuxOcrEngine.h"

#include "platform/kits/JuxOcrModels.h"

#include <QFileInfo>
#include <QRect>
#include <QPainter>

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>
#include <memory>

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

} // namespace OcrEngineRun

QImage JuxOcrEngine::prepareImage(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        QImage source = image;
        source.setDevicePixelRatio(1.0);
        painter.drawImage(0, 0, source);
    }
    return flat.convertToFormat(QImage::Format_Grayscale8);
}

TextBlockList JuxOcrEngine::recognize(const QImage& image, const QString& modelPath, const QString& languageCode,
                                      const std::atomic_bool* cancel, JuxOcrError* error)
{
    *error = JuxOcrError();
    if (image.isNull()) {
        *error = JuxOcrError(JuxOcrError::InvalidImage, QString());
        return {};
    }
    const QString tessLanguage = tesseractLanguageOfModel(modelPath);
    if (tessLanguage.isEmpty() || !QFileInfo(modelPath).isFile()) {
        *error = JuxOcrError(JuxOcrError::ModelMissing, languageCode);
        return {};
    }
    // Tesseract cannot lay out a page of a few pixels: nothing to read there.
    if (image.width() < 3 || image.height() < 3) {
        return TextBlockList({}, languageCode, image.devicePixelRatio() != 1.0);
    }
    // Tesseract's network runs on OpenMP threads that spin while they wait: on a busy machine
    // they starve each other. Dynamic teams size themselves by the load average.
    omp_set_dynamic(1);
    const QImage grey = prepareImage(image);
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    const QByteArray dataPath = QFile::encodeName(QFileInfo(modelPath).absolutePath() + QLatin1Char('/'));
    if (api->Init(dataPath.constData(), tessLanguage.toUtf8().constData(), tesseract::OEM_DEFAULT) != 0) {
        *error = JuxOcrError(JuxOcrError::EngineInitFailed, languageCode);
        return {};
    }
    api->SetVariable("debug_file", "/dev/null");
    static const int defaultDotsPerMeter = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
    const auto setPage = [&](tesseract::PageSegMode mode) {
        api->SetPageSegMode(mode);
        api->SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
        // Tesseract's page layout and noise limits scale with the resolution. A file's own
        // resolution is passed on, as the program reads it; a grab carries none (Qt gives every
        // image the same default), and tesseract keeps its own assumption, as the program does.
        const int dpi = int(std::lround(image.dotsPerMeterX() * 0.0254));
        if (image.dotsPerMeterX() != defaultDotsPerMeter && dpi >= kMinSourceDpi && dpi <= kMaxSourceDpi) {
            api->SetSourceResolution(dpi);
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
    monitor.cancel_this = const_cast<std::atomic_bool*>(cancel);
    const int status = api->Recognize(&monitor);
    if (cancel && cancel->load()) {
        *error = JuxOcrError(JuxOcrError::Cancelled, QString());
        return {};
    }
    if (status != 0) {
        *error = JuxOcrError(JuxOcrError::RecognitionFailed, QString());
        return {};
    }
    const double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    QList<TextBlock> blocks;
    QList<TextLine> lines;
    std::unique_ptr<OcrEngineRun::LineBuilder> current;
    auto finishLine = [&] {
        if (current && !current->line.text.trimmed().isEmpty()) {
            lines << current->line;
        }
        current.reset();
    };
    auto finishBlock = [&] {
        finishLine();
        if (!lines.isEmpty()) {
            blocks << TextBlock(lines);
        }
        lines.clear();
    };
    std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
    if (it) {
        do {
            if (it->Empty(tesseract::RIL_SYMBOL)) {
                continue;
            }
            if (it->IsAtBeginningOf(tesseract::RIL_PARA)) {
                finishBlock();
            }
            if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE) || !current) {
                finishLine();
                int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                it->BoundingBox(tesseract::RIL_TEXTLINE, &x1, &y1, &x2, &y2);
                tesseract::Orientation orientation;
                tesseract::WritingDirection direction;
                tesseract::TextlineOrder order;
                float deskew = 0;
                it->Orientation(&orientation, &direction, &order, &deskew);
                current = std::make_unique<OcrEngineRun::LineBuilder>();
                current->vertical = direction == tesseract::WRITING_DIRECTION_TOP_TO_BOTTOM;
                current->rect = QRectF(x1 / ratio, y1 / ratio, (x2 - x1) / ratio, (y2 - y1) / ratio);
                current->line.vertical = current->vertical;
                current->line.box = TextBox::fromRect(current->rect, current->vertical);
            }
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            it->BoundingBox(tesseract::RIL_SYMBOL, &x1, &y1, &x2, &y2);
            const QString text = OcrEngineRun::takeText(it->GetUTF8Text(tesseract::RIL_SYMBOL));
            current->addSymbol(text, QRectF(x1 / ratio, y1 / ratio, (x2 - x1) / ratio, (y2 - y1) / ratio),
                               it->IsAtBeginningOf(tesseract::RIL_WORD));
        } while (it->Next(tesseract::RIL_SYMBOL));
    }
    finishBlock();
    api->End();
    return TextBlockList(blocks, languageCode, ratio != 1.0);
}

} // namespace JuxOcr
