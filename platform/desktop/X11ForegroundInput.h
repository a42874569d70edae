#pragma once

#include "platform/desktop/ForegroundInput.h"

#include <mutex>

struct xcb_connection_t;
struct _XCBKeySymbols;

namespace velmo::platform {

// The X11 backend of ForegroundInput, on a connection of its own to $DISPLAY.
class X11ForegroundInput : public ForegroundInput
{
public:
    X11ForegroundInput();
    ~X11ForegroundInput() override;

    bool queryFocus(ForegroundFocus& focus) override;
    bool sendKeys(const QVector<KeyStroke>& strokes) override;

private:
    bool connect();
    quint32 atom(const char* name);
    quint32 foregroundWindow();
    quint32 clientWindowOf(quint32 window);
    QString className(quint32 window);
    QString processFileName(quint32 window);
    quint32 keycodeFor(int key);

    std::mutex m_mutex;
    xcb_connection_t* m_connection = nullptr;
    _XCBKeySymbols* m_keySymbols = nullptr;
    quint32 m_root = 0;
    bool m_connectFailed = false;
};

} // namespace velmo::platform
