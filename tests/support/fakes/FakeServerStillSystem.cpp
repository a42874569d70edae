#include "support/fakes/FakeServerStillSystem.h"

#include <QPainter>

#include <chrono>
#include <cstring>

namespace velmo::test {

namespace {

class FakeServerStill : public platform::ServerStill
{
public:
    FakeServerStill(FakeServerStillSystem* system, QImage frozen, QRect area, quint64 generation)
        : m_system(system), m_frozen(std::move(frozen)), m_area(area), m_generation(generation)
    {
    }
    ~FakeServerStill() override { uncover(); }

    QRect area() const override { return m_area; }
    quint64 coverWindow() const override { return m_covered ? 0x7e570000 + m_generation : 0; }
    std::shared_ptr<uchar> read(const QRect& rect, platform::CapturePixelFormat format, qsizetype* stride) override
    {
        if (format != platform::CapturePixelFormat::B8G8R8A8) {
            return nullptr;
        }
        return m_system->readFrozen(m_frozen, m_area, rect, m_generation, stride);
    }
    void waitShown() override {}
    void uncover() override
    {
        if (m_covered) {
            m_covered = false;
            m_system->uncovered(m_generation);
        }
    }

private:
    FakeServerStillSystem* m_system;
    QImage m_frozen;
    QRect m_area;
    quint64 m_generation;
    bool m_covered = true;
};

} // namespace

FakeServerStillSystem::FakeServerStillSystem()
{
    platform::ServerStillSystem::setBackendForTest(this);
}

FakeServerStillSystem::~FakeServerStillSystem()
{
    letReadsGo();
    platform::ServerStillSystem::setBackendForTest(nullptr);
}

void FakeServerStillSystem::setScreen(const QImage& screen)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_screen = screen.convertToFormat(QImage::Format_RGB32);
}

void FakeServerStillSystem::holdReads()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hold = true;
}

void FakeServerStillSystem::letReadsGo()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hold = false;
    }
    m_changed.notify_all();
}

bool FakeServerStillSystem::waitForHeldRead(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_waiting > 0; });
}

int FakeServerStillSystem::freezes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_freezes;
}

int FakeServerStillSystem::readsDone() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reads;
}

int FakeServerStillSystem::prepares() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_prepares;
}

int FakeServerStillSystem::releases() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_releases;
}

QColor FakeServerStillSystem::lastDim() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dim;
}

QRect FakeServerStillSystem::lastArea() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_area;
}

bool FakeServerStillSystem::isCovered() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_covered;
}

std::shared_ptr<platform::ServerStill> FakeServerStillSystem::freeze(const QRect& area, const QColor& dim)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (area.isEmpty()) {
        return nullptr;
    }
    // Outside the screen's picture the still is black, as the server's copy of nothing.
    QImage frozen(area.size(), QImage::Format_RGB32);
    frozen.fill(Qt::black);
    {
        QPainter painter(&frozen);
        painter.drawImage(QPoint(0, 0), m_screen, area);
    }
    ++m_freezes;
    ++m_generation;
    m_dim = dim;
    m_area = area;
    m_covered = true;
    return std::make_shared<FakeServerStill>(this, std::move(frozen), area, m_generation);
}

bool FakeServerStillSystem::prepare(const QRect&, bool readBuffers)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_prepares;
    m_readBuffersPrepared += readBuffers ? 1 : 0;
    m_prepareKinds.push_back(readBuffers);
    return true;
}

std::vector<bool> FakeServerStillSystem::prepareKinds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_prepareKinds;
}

int FakeServerStillSystem::readBuffersPrepared() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_readBuffersPrepared;
}

void FakeServerStillSystem::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_releases;
}

std::shared_ptr<uchar> FakeServerStillSystem::readFrozen(const QImage& frozen, const QRect& area, const QRect& rect,
                                                         quint64 generation, qsizetype* stride)
{
    if (!stride || rect.isEmpty() || !area.contains(rect)) {
        return nullptr;
    }
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_waiting;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_hold; });
        --m_waiting;
        if (generation != m_generation) {
            return nullptr;
        }
    }
    const QImage part = frozen.copy(rect.translated(-area.topLeft()));
    const qsizetype rowBytes = qsizetype(rect.width()) * 4;
    std::shared_ptr<uchar> memory(new uchar[size_t(rowBytes) * size_t(rect.height())], [](uchar* p) { delete[] p; });
    for (int y = 0; y < part.height(); ++y) {
        std::memcpy(memory.get() + y * rowBytes, part.constScanLine(y), size_t(rowBytes));
    }
    *stride = rowBytes;
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_reads;
    return memory;
}

void FakeServerStillSystem::uncovered(quint64 generation)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (generation == m_generation) {
        m_covered = false;
    }
}

} // namespace velmo::test
