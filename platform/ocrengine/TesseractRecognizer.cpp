// The tesseract half of text recognition, in a library of its own that the kit loads at the
// first recognition (tesseract and what it links are about a fifth of the program's libraries).
#include "platform/kits/JuxOcrEngine.h"

#include <QFile>

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <cmath>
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

} // namespace OcrEngineRun

void recognizeWithTesseract(const TesseractRun& run, TextBlockList* result, JuxOcrError* error)
{
    const QImage& grey = run.grey;
    // Tesseract's network runs on OpenMP threads that spin while they wait: on a busy machine
    // they starve each other. Dynamic teams size themselves by the load average.
    omp_set_dynamic(1);
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    if (api->Init(run.dataPath.constData(), run.language.constData(), tesseract::OEM_DEFAULT) != 0) {
        *error = JuxOcrError(JuxOcrError::EngineInitFailed, run.languageCode);
        return;
    }
    api->SetVariable("debug_file", "/dev/null");
    api->SetPageSegMode(tesseract::PSM_AUTO);
    api->SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    if (run.sourceDpi > 0) {
        api->SetSourceResolution(run.sourceDpi);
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
    const double ratio = run.ratio;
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
    *result = TextBlockList(blocks, run.languageCode, ratio != 1.0);
}

} // namespace JuxOcr

extern "C" Q_DECL_EXPORT void velmoTesseractRecognize(const JuxOcr::TesseractRun& run,
                                                      JuxOcr::TextBlockList* result,
                                                      JuxOcr::JuxOcrError* error)
{
    JuxOcr::recognizeWithTesseract(run, result, error);
}
