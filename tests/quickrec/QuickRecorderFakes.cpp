#include "quickrec/QuickRecorderFakes.h"

#include "avcodec/AvTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>

namespace quickrec {
namespace {

class FakeSource : public ScreenFrameSource
{
public:
    FakeSource(std::shared_ptr<BackendScript> script, QRect area) : m_script(std::move(script)), m_area(area) {}
    bool hasFrameChanged() override
    {
        if (m_script->noPictureYet > 0) {
            --m_script->noPictureYet;
            return false;
        }
        return true;
    }
    void captureTo(QImage& frame) override
    {
        const QSize size = m_script->pictureSize.isEmpty() ? m_area.size() : m_script->pictureSize;
        frame = avtest::patternFrame(m_script->captures++, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    void updateArea(const QRect& area) override
    {
        m_area = area;
        m_script->areaUpdates.append(area);
    }

private:
    std::shared_ptr<BackendScript> m_script;
    QRect m_area;
};

class FakeEncoder : public QuickVideoEncoder
{
public:
    explicit FakeEncoder(std::shared_ptr<BackendScript> script) : m_script(std::move(script)) {}
    ~FakeEncoder() override { ++m_script->encoderDeleted; }
    bool isValid() const override { return !m_script->encoderInvalid; }
    bool isBusy() const override
    {
        if (m_script->busyTicks > 0) {
            --m_script->busyTicks;
            return true;
        }
        return false;
    }
    quint64 addFrame(int index, const QImage& image) override
    {
        if (m_script->refuse.contains(index)) {
            return Refused;
        }
        m_script->added.append(index);
        m_script->addedKeys.append(image.cacheKey());
        m_script->addedSizes.append(image.size());
        return quint64(index);
    }
    bool isAllWorkersIdle() const override
    {
        if (m_script->busyPolls > 0) {
            --m_script->busyPolls;
            return false;
        }
        return true;
    }
    void requestClose() override { m_script->closeRequested = true; }
    bool isClosed() const override
    {
        if (!m_script->closeRequested) {
            return false;
        }
        if (m_script->closingPolls > 0) {
            --m_script->closingPolls;
            return false;
        }
        return true;
    }
    bool waitForClosed() override
    {
        m_script->waitedForClose = true;
        return true;
    }

private:
    std::shared_ptr<BackendScript> m_script;
};

} // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QuickRecordBackend fakeBackend(std::shared_ptr<BackendScript> script)
{
    QuickRecordBackend backend;
    backend.createSource = [script](const QRect& area, bool withCursor) -> std::unique_ptr<ScreenFrameSource> {
        script->withCursor = withCursor;
        if (script->sourceMissing) {
            return nullptr;
        }
        return std::make_unique<FakeSource>(script, area);
    };
    backend.createEncoder = [script](const QuickVideoEncoder::Settings& settings) -> std::unique_ptr<QuickVideoEncoder> {
        script->settings = settings;
        if (script->encoderMissing) {
            return nullptr;
        }
        return std::make_unique<FakeEncoder>(script);
    };
    backend.clockMs = [script]() -> qint64 {
        if (script->manualClock) {
            return script->nowMs;
        }
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    };
    return backend;
}

} // namespace quickrec
