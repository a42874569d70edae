#pragma once

#include "platform/desktop/ForegroundInput.h"

namespace velmo::test {

// Stands in for the foreground window of another program: answers with a set focus state and
// records the keys sent to it. Header-only, so only tests that use it link the desktop layer.
class FakeForegroundInput : public velmo::platform::ForegroundInput
{
public:
    bool queryFocus(velmo::platform::ForegroundFocus& focus) override
    {
        if (!hasForeground) {
            return false;
        }
        focus = state;
        return true;
    }

    bool sendKeys(const QVector<velmo::platform::KeyStroke>& strokes) override
    {
        sent += strokes;
        return sendSucceeds;
    }

    bool hasForeground = true;
    velmo::platform::ForegroundFocus state;
    QVector<velmo::platform::KeyStroke> sent;
    bool sendSucceeds = true;
};

// Puts a fake in place for the lifetime of the guard.
class ForegroundInputGuard
{
public:
    explicit ForegroundInputGuard(velmo::platform::ForegroundInput* fake)
    {
        velmo::platform::ForegroundInput::setBackendForTest(fake);
    }
    ~ForegroundInputGuard() { velmo::platform::ForegroundInput::setBackendForTest(nullptr); }
    ForegroundInputGuard(const ForegroundInputGuard&) = delete;
    ForegroundInputGuard& operator=(const ForegroundInputGuard&) = delete;
};

} // namespace velmo::test
