#include "support/ScreenDpi.h"

#include <QGuiApplication>
#include <QScreen>

#include <qpa/qwindowsysteminterface.h>

namespace velmo::test {

namespace {

void report(qreal dpi)
{
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(QGuiApplication::primaryScreen(), dpi, dpi);
    QWindowSystemInterface::flushWindowSystemEvents();
}

} // namespace

ScopedScreenDpi::ScopedScreenDpi(qreal dpi) : mBefore(QGuiApplication::primaryScreen()->logicalDotsPerInch())
{
    report(dpi);
}

ScopedScreenDpi::~ScopedScreenDpi()
{
    report(mBefore);
}

} // namespace velmo::test
