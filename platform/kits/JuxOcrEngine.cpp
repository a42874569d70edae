#include "platform/kits/JuxOcrEngine.h"

#include "platform/kits/JuxOcrModels.h"
#include "platform/kits/OcrWorkerMessages.h"
#include "platform/kits/OcrWorkerProcess.h"
#include "platform/kits/OnDemandLibrary.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <cmath>
#include <mutex>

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

namespace {

QMutex& workerMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& chosenWorker()
{
    static QString program;
    return program;
}

// Checks that need no engine, on either side of the worker: false when they settled the run.
bool worthRecognizing(const QImage& image, const QString& modelPath, const QString& languageCode,
                      TextBlockList* result, JuxOcrError* error)
{
    *error = JuxOcrError();
    *result = TextBlockList();
    if (image.isNull()) {
        *error = JuxOcrError(JuxOcrError::InvalidImage, QString());
        return false;
    }
    if (tesseractLanguageOfModel(modelPath).isEmpty() || !QFileInfo(modelPath).isFile()) {
        *error = JuxOcrError(JuxOcrError::ModelMissing, languageCode);
        return false;
    }
    // Tesseract cannot lay out a page of a few pixels: nothing to read there.
    if (image.width() < 3 || image.height() < 3) {
        *result = TextBlockList({}, languageCode, image.devicePixelRatio() != 1.0);
        return false;
    }
    return true;
}

} // namespace

void JuxOcrEngine::setWorkerProgram(const QString& program)
{
    QMutexLocker lock(&workerMutex());
    chosenWorker() = program;
}

QString JuxOcrEngine::workerProgram()
{
    {
        QMutexLocker lock(&workerMutex());
        if (!chosenWorker().isEmpty()) {
            return chosenWorker();
        }
    }
    const QString program = OnDemandLibrary::folder() + QStringLiteral("/VelmoOcrWorker");
    if (QFileInfo(program).isExecutable()) {
        return program;
    }
    static std::once_flag said;
    std::call_once(said, [] {
        qInfo().noquote() << "[JuxOcrEngine::workerProgram] no recognition worker beside the libraries: "
                             "text is recognised in this process";
    });
    return {};
}

int JuxOcrEngine::threadsPerRecognition()
{
    return workerProgram().isEmpty() ? kInProcessThreads : kWorkerThreads;
}

TextBlockList JuxOcrEngine::recognize(QImage image, const QString& modelPath, const QString& languageCode,
                                      const std::atomic_bool* cancel, JuxOcrError* error)
{
    TextBlockList result;
    if (!worthRecognizing(image, modelPath, languageCode, &result, error)) {
        return result;
    }
    const QString worker = workerProgram();
    if (worker.isEmpty()) {
        return recognizeInProcess(image, modelPath, languageCode, cancel, error);
    }
    QByteArray request = OcrWorkerMessages::encodeRequest({image, modelPath, languageCode});
    if (request.size() > OcrWorkerMessages::kMaxRequestBytes) {
        return recognizeInProcess(image, modelPath, languageCode, cancel, error);
    }
    // The request holds the pixels now: a picture handed over (a queued run's) goes while the
    // worker reads.
    image = QImage();
    QByteArray answer;
    switch (
        OcrWorkerProcess::exchange(worker, std::move(request), cancel, OcrWorkerMessages::kMaxAnswerBytes,
                                   &answer)) {
    case OcrWorkerProcess::Outcome::Cancelled:
        *error = JuxOcrError(JuxOcrError::Cancelled, QString());
        return {};
    case OcrWorkerProcess::Outcome::Failed:
        *error = JuxOcrError(JuxOcrError::RecognitionFailed, QString());
        return {};
    case OcrWorkerProcess::Outcome::Answered:
        break;
    }
    if (!OcrWorkerMessages::decodeAnswer(answer, &result, error)) {
        qWarning().noquote() << "[JuxOcrEngine::recognize] the recognition worker's answer could not be read";
        *error = JuxOcrError(JuxOcrError::RecognitionFailed, QString());
        return {};
    }
    if (cancel && cancel->load()) {
        *error = JuxOcrError(JuxOcrError::Cancelled, QString());
        return {};
    }
    return result;
}

TextBlockList JuxOcrEngine::recognizeInProcess(const QImage& image, const QString& modelPath,
                                               const QString& languageCode, const std::atomic_bool* cancel,
                                               JuxOcrError* error)
{
    TextBlockList settled;
    if (!worthRecognizing(image, modelPath, languageCode, &settled, error)) {
        return settled;
    }
    const QString tessLanguage = tesseractLanguageOfModel(modelPath);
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
    run.sourceDpi =
        image.dotsPerMeterX() != defaultDotsPerMeter && dpi >= kMinSourceDpi && dpi <= kMaxSourceDpi ? dpi
                                                                                                     : 0;
    run.ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    run.languageCode = languageCode;
    run.cancel = cancel;
    TextBlockList result;
    recognizer(run, &result, error);
    return result;
}

} // namespace JuxOcr
