#include "FakeWindowMirrorSystem.h"

#include <algorithm>

namespace velmo::test {

class FakeWindowMirrorSystem::Mirror : public platform::WindowRegionMirror
{
public:
    Mirror(FakeWindowMirrorSystem& owner, platform::WindowId window, const QRect& region)
        : m_owner(owner), m_window(window), m_region(region)
    {
        m_owner.m_mirrors.push_back(this);
        refresh();
    }
    ~Mirror() override
    {
        auto& list = m_owner.m_mirrors;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    void setRegion(const QRect& region) override
    {
        m_region = region;
        refresh();
    }
    QImage frame() const override { return m_frame; }
    void setChangedCallback(std::function<void()> callback) override { m_changed = std::move(callback); }

    platform::WindowId window() const { return m_window; }
    void refresh()
    {
        if (Window* w = m_owner.find(m_window)) {
            m_frame = w->picture.copy(m_region);
        }
    }
    void notify()
    {
        refresh();
        if (m_changed) {
            m_changed();
        }
    }

private:
    FakeWindowMirrorSystem& m_owner;
    platform::WindowId m_window;
    QRect m_region;
    QImage m_frame;
    std::function<void()> m_changed;
};

FakeWindowMirrorSystem::FakeWindowMirrorSystem()
{
    platform::WindowMirrorSystem::setBackendForTest(this);
}

FakeWindowMirrorSystem::~FakeWindowMirrorSystem()
{
    platform::WindowMirrorSystem::setBackendForTest(nullptr);
}

FakeWindowMirrorSystem::Window& FakeWindowMirrorSystem::addWindow(platform::WindowId id, const QRect& outer,
                                                                  const QColor& fill)
{
    Window w;
    w.state.outer = outer;
    w.state.clientSize = outer.size();
    w.picture = QImage(outer.size(), QImage::Format_RGB32);
    w.picture.fill(fill);
    m_windows.insert(id, w);
    return m_windows[id];
}

void FakeWindowMirrorSystem::setPicture(platform::WindowId id, const QImage& picture)
{
    if (Window* w = find(id)) {
        w->picture = picture;
        const std::vector<Mirror*> mirrors = m_mirrors;
        for (Mirror* m : mirrors) {
            if (m->window() == id) {
                m->notify();
            }
        }
    }
}

void FakeWindowMirrorSystem::closeWindow(platform::WindowId id)
{
    m_windows.remove(id);
}

int FakeWindowMirrorSystem::liveMirrors() const
{
    return int(m_mirrors.size());
}

bool FakeWindowMirrorSystem::windowExists(platform::WindowId window)
{
    return m_windows.contains(window);
}

std::unique_ptr<platform::WindowRegionMirror> FakeWindowMirrorSystem::createMirror(platform::WindowId window,
                                                                                   const QRect& region)
{
    if (!m_windows.contains(window)) {
        return nullptr;
    }
    return std::make_unique<Mirror>(*this, window, region);
}

QImage FakeWindowMirrorSystem::grabRegion(platform::WindowId window, const QRect& region)
{
    Window* w = find(window);
    if (!w || m_grabFails) {
        return QImage();
    }
    return w->picture.copy(region);
}

std::optional<platform::ParkedWindowState> FakeWindowMirrorSystem::readState(platform::WindowId window)
{
    if (Window* w = find(window)) {
        return w->state;
    }
    return std::nullopt;
}

bool FakeWindowMirrorSystem::moveWindow(platform::WindowId window, const QPoint& outerTopLeft,
                                        const QSize& clientSize)
{
    Window* w = find(window);
    if (!w) {
        return false;
    }
    ++m_moves;
    if (!w->refusesRequests) {
        const QSize frameExtra = w->state.outer.size() - w->state.clientSize;
        w->state.outer = QRect(outerTopLeft, clientSize + frameExtra);
        w->state.clientSize = clientSize;
    }
    return true;
}

bool FakeWindowMirrorSystem::setWindowStates(platform::WindowId window, const platform::ParkedWindowState& states)
{
    Window* w = find(window);
    if (!w) {
        return false;
    }
    if (!w->refusesRequests) {
        w->state.maximizedVert = states.maximizedVert;
        w->state.maximizedHorz = states.maximizedHorz;
        w->state.above = states.above;
        w->state.skipTaskbar = states.skipTaskbar;
    }
    return true;
}

} // namespace velmo::test
