#pragma once

#include <QtGlobal>

namespace velmo::test {

// The primary screen reports `dpi` dots per inch (the ratio the program scales its sizes by)
// while this lives; the screen's own value comes back afterwards, also when a test fails early.
class ScopedScreenDpi
{
public:
    explicit ScopedScreenDpi(qreal dpi);
    ~ScopedScreenDpi();
    ScopedScreenDpi(const ScopedScreenDpi&) = delete;
    ScopedScreenDpi& operator=(const ScopedScreenDpi&) = delete;

private:
    qreal mBefore;
};

} // namespace velmo::test
