#include "platform/kits/JuxOcrEngine.h"

#include "platform/kits/JuxOcrModels.h"
#include "platform/kits/OnDemandLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <cmath>

namespace JuxOcr {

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

TextBlockList JuxOcrEngine::recognize(const QImage& image, const QString& modelPath,
                                      const QString& languageCode, const std::atomic_bool* cancel,
                                      JuxOcrError* error)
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
    using Recognize = void (*)(const TesseractRun&, TextBlockList*, JuxOcrError*);
    const auto recognizer =
        reinterpret_cast<Recognize>(OnDemandLibrary::resolve("VelmoOcrTesseract", "velmoTesseractRecognize"));
    if (!recognizer) {
        *error = JuxOcrError(JuxOcrError::EngineInitFailed, languageCode);
        return {};
    }
    TesseractRun run;
    run.grey = prepareImage(image);
    run.rgb = image.convertToFormat(QImage::Format_RGB32);
    run.dataPath = QFile::encodeName(QFileInfo(modelPath).absolutePath() + QLatin1Char('/'));
    run.language = tessLanguage.toUtf8();
    // Tesseract's page layout and noise limits scale with the resolution. A file's own
    // resolution is passed on, as the program reads it; a grab carries none (Qt gives every
    // image the same default), and tesseract keeps its own assumption, as the program does.
    static const int defaultDotsPerMeter = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
    const int dpi = int(std::lround(image.dotsPerMeterX() * 0.0254));
    run.sourceDpi = image.dotsPerMeterX() != defaultDotsPerMeter && dpi >= kMinSourceDpi && dpi <= kMaxSourceDpi
                        ? dpi
                        : 0;
    run.ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    run.languageCode = languageCode;
    run.cancel = cancel;
    TextBlockList result;
    recognizer(run, &result, error);
    return result;
}

} // namespace JuxOcr
