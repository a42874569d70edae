#pragma once

#include "platform/desktop/WindowStateService.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QMutex>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

struct xcb_connection_t;

namespace velmo::platform {

// EWMH/ICCCM on Qt's own xcb connection, so requests stay ordered with the window creation Qt
// queued. Window managers drop _NET_WM_STATE when a window is withdrawn and Qt rewrites some
// properties when it maps a window, so what was asked for is remembered per window and asked
// for again whenever the window is mapped; the records go when the window is destroyed.
class X11WindowStateBackend : public WindowStateService, public QAbstractNativeEventFilter
{
public:
    X11WindowStateBackend();
    ~X11WindowStateBackend() override;

    bool setKeepAbove(WindowId window, bool above) override;
    bool isKeepAbove(WindowId window) override;
    bool raiseWindow(WindowId window) override;
    bool cancelMoveResize(WindowId window) override;
    WindowId topLevelWindowAt(const QPoint& globalPos) override;
    std::optional<QPoint> screenPosition(WindowId window) override;
    std::optional<QMargins> frameExtents(WindowId window) override;
    bool setSkipTaskbar(WindowId window, bool skip) override;
    bool setInputTransparent(WindowId window, bool transparent) override;
    bool setInputRegion(WindowId window, const std::optional<QRegion>& region) override;
    bool setBoundingRegion(WindowId window, const std::optional<QRegion>& region) override;
    bool setAcceptsActivation(WindowId window, bool accepts) override;
    bool setOnAllDesktops(WindowId window, bool onAll) override;
    bool setExcludedFromCapture(WindowId window, bool excluded) override;
    bool isExcludedFromCapture(WindowId window) override;
    bool setDarkTitleBar(WindowId window, bool dark) override;
    bool isDarkTitleBar(WindowId window) override;
    bool compositorRunning() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    struct Record
    {
        std::optional<bool> above;
        std::optional<bool> skipTaskbar;
        std::optional<bool> onAllDesktops;
        std::optional<bool> acceptsActivation;
        bool excludedFromCapture = false;
        bool darkTitleBar = false;
    };

    // Qt's connection when the application runs on X11, else null (logged once).
    xcb_connection_t* connection(const char* caller);
    quint32 rootWindow() const;
    quint32 atom(const char* name);
    bool windowExists(quint32 window);
    bool isMapped(quint32 window);
    bool hasProperty(quint32 window, quint32 property);
    QVector<quint32> atomList(quint32 window, quint32 property);
    void setAtomList(quint32 window, quint32 property, const QVector<quint32>& atoms);
    bool setShapeRegion(WindowId window, quint8 kind, const std::optional<QRegion>& region,
                        const char* caller);
    void sendToWindowManager(quint32 window, quint32 type, const std::array<quint32, 5>& data);
    void changeNetWmState(quint32 window, bool add, quint32 stateAtom);
    void applyKeepAbove(quint32 window, bool above);
    void applySkipTaskbar(quint32 window, bool skip);
    void applyAcceptsActivation(quint32 window, bool accepts);
    void applyOnAllDesktops(quint32 window, bool onAll);
    quint32 hiddenOwner();
    quint32 clientWindowBelow(quint32 window, int depth);
    void reapply(quint32 window);
    void remember(WindowId window, const std::function<void(Record&)>& change);

    QMutex m_mutex; // guards m_records: the capture layer may ask from its own threads
    QHash<WindowId, Record> m_records;
    QHash<QByteArray, quint32> m_atoms;
    quint32 m_hiddenOwner = 0;
    bool m_filterInstalled = false;
    bool m_warnedNoX11 = false;
};

} // namespace velmo::platform
