#include "recording/QuickRecordBackend.h"

#include "movie/record/ScreenFrameSource.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenmanager/JuxScreenStreamer.h"

#include "platform/media/avcodec/JuxAsyncEncoder.h"

#include <QDebug>

#include <algorithm>

namespace {

class StreamerSource : public ScreenFrameSource
{
public:
    explicit StreamerSource(JuxScreenStreamer* streamer) : m_streamer(streamer) {}
    bool hasFrameChanged() override { return m_streamer->hasFrameChanged(); }
    void captureTo(QImage& frame) override { m_streamer->captureTo(frame); }
    void updateArea(const QRect& area) override { m_streamer->updateArea(area); }

private:
    std::unique_ptr<JuxScreenStreamer> m_streamer;
};

class AsyncEncoder : public QuickVideoEncoder
{
public:
    explicit AsyncEncoder(const JuxAsyncEncoder::Params& params) : m_encoder(params) {}
    bool isValid() const override { return m_encoder.isValid(); }
    bool isBusy() const override { return m_encoder.isBusy(); }
    quint64 addFrame(int index, const QImage& image) override { return m_encoder.addFrame(index, image); }
    bool isAllWorkersIdle() const override { return m_encoder.isAllWorkersIdle(); }
    void requestClose() override { m_encoder.requestClose(); }
    bool isClosed() const override { return m_encoder.isClosed(); }
    bool waitForClosed() override { return m_encoder.waitForClosed(); }

private:
    JuxAsyncEncoder m_encoder;
};

} // namespace

QuickRecordBackend QuickRecordBackend::desktop()
{
    QuickRecordBackend backend;
    backend.createSource = [](const QRect& area, bool withCursor) -> std::unique_ptr<ScreenFrameSource> {
        JuxScreenManager* screens = JuxScreenManager::instance();
        JuxScreenStreamer* streamer = screens ? screens->createScreenStreamer(area, withCursor) : nullptr;
        if (!streamer) {
            return nullptr;
        }
        return std::make_unique<StreamerSource>(streamer);
    };
    backend.createEncoder = [](const QuickVideoEncoder::Settings& settings) -> std::unique_ptr<QuickVideoEncoder> {
        const int fps = std::max(1, settings.fps);
        // Key frames and fragments grow with the rate: about every 4 s, at least every 60 frames.
        const int interval = std::max(4 * fps, 60);
        JuxAsyncEncoder::Params params{settings.frameSize,
                                       QImage::Format_ARGB32_Premultiplied,
                                       settings.outputPath,
                                       fps,
                                       settings.quality,
                                       settings.hardwareAcceleration,
                                       0,
                                       interval,
                                       interval,
                                       4,
                                       true};
        // A still screen gives no pictures to end a fragment with; time ends it, so a kill loses
        // at most about half a second of what was encoded.
        params.fragmentMaxMs = 500;
        return std::make_unique<AsyncEncoder>(params);
    };
    return backend;
}
