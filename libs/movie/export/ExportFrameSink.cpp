#include "ExportFrameSink.h"

#include "movie/export/JuxAsyncH264ExportEncoder.h"
#include "platform/media/animation/juxGifEncoder.h"
#include "platform/media/animation/pngEncoder.h"
#include "platform/media/animation/webpEncoder.h"

#include <QDebug>

namespace {

class AnimationSink : public ExportFrameSink
{
public:
    explicit AnimationSink(std::unique_ptr<JuxAnimationEncoder> encoder) : m_encoder(std::move(encoder)) {}
    bool takesSurvey() const override { return m_encoder->takesSurvey(); }
    bool survey(const QImage& frame) override { return m_encoder->survey(frame); }
    Offer addFrame(quint64 index, const QImage& frame) override
    {
        return m_encoder->addFrame(index, frame) ? Offer::Taken : Offer::Failed;
    }
    bool close() override { return m_encoder->close(); }
    void cancel() override { m_encoder->cancel(); }
    QString errorString() const override { return m_encoder->errorString(); }

private:
    std::unique_ptr<JuxAnimationEncoder> m_encoder;
};

class ThreadedH264Sink : public ExportFrameSink
{
public:
    explicit ThreadedH264Sink(const ExportEncoderSettings& settings) : m_thread(settings) {}
    bool valid() { return m_thread.isUsable(); }
    Offer addFrame(quint64 index, const QImage& frame) override
    {
        if (m_thread.hasFailed() || m_thread.isFinished())
            return Offer::Failed;
        return m_thread.enqueueFrame(index, frame) ? Offer::Taken : Offer::Busy;
    }
    bool takesAsIs(const AVFrame* picture) override { return m_thread.takesAsIs(picture); }
    Offer addPicture(quint64 index, const AVFrame* picture) override
    {
        if (m_thread.hasFailed() || m_thread.isFinished())
            return Offer::Failed;
        return m_thread.enqueuePicture(index, picture) ? Offer::Taken : Offer::Busy;
    }
    bool close() override { return m_thread.finish(); }
    void cancel() override { m_thread.abort(); }

private:
    JuxAsyncH264ExportEncoder m_thread;
};

int webpQuality(int quality)
{
    if (quality < 36)
        return 70;
    return quality < 66 ? 85 : 100;
}

} // namespace

std::unique_ptr<ExportFrameSink> ExportFrameSink::create(int format, const QSize& size, const QString& path,
                                                         int fps, int quality)
{
    std::unique_ptr<JuxAnimationEncoder> animation;
    switch (format) {
    case 0:
        // The software encoder too runs on a thread of its own, overlapping the rendering.
        return createThreaded(size, path, fps, quality, false);
    case 1:
        animation = std::make_unique<juxGifEncoder>(size, path, fps, quality, QString());
        break;
    case 2:
        animation = std::make_unique<pngEncoder>(size, path, fps, quality, QString());
        break;
    case 3:
        animation = std::make_unique<webpEncoder>(size, path, fps, webpQuality(quality), QString());
        break;
    default:
        qWarning() << "[ExportFrameSink::create] Unsupported export format " << format;
        return nullptr;
    }
    if (!animation->isValid()) {
        qWarning() << "[ExportFrameSink::create] Encoder not usable:" << animation->errorString();
        return nullptr;
    }
    return std::make_unique<AnimationSink>(std::move(animation));
}

std::unique_ptr<ExportFrameSink> ExportFrameSink::createThreaded(const QSize& size, const QString& path,
                                                                 int fps, int quality, bool hardware)
{
    ExportEncoderSettings settings;
    settings.frameSize = size;
    settings.imageFormat = QImage::Format_ARGB32_Premultiplied;
    settings.outputPath = path;
    settings.fps = fps;
    settings.quality = quality;
    settings.queueLimit = 3;
    settings.hardwareAcceleration = hardware;
    auto sink = std::make_unique<ThreadedH264Sink>(settings);
    if (!sink->valid())
        return nullptr;
    return sink;
}
