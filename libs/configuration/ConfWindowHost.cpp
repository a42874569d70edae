#include "configuration/ConfWindowHost.h"

#include <QDebug>

namespace ZuvConf {

namespace {
ConfWindowHost* gInstalled = nullptr;
} // namespace

ConfWindowHost::~ConfWindowHost() = default;

ConfWindowHost& ConfWindowHost::current()
{
    static ConfWindowHost none;
    return gInstalled ? *gInstalled : none;
}

void ConfWindowHost::install(ConfWindowHost* host)
{
    gInstalled = host;
}

QMainWindow* ConfWindowHost::showWindow(ZuvConfManage*, const QString&)
{
    qWarning().noquote() << "[ConfWindowHost::showWindow] not available: the settings window is not part of"
                         << "this build";
    return nullptr;
}

void ConfWindowHost::closeWindow()
{
    // Without a settings window there is nothing to close.
    qInfo().noquote() << "[ConfWindowHost::closeWindow] not available: no settings window exists";
}

void ConfWindowHost::setWindowStayOnTop(bool)
{
    qInfo().noquote() << "[ConfWindowHost::setWindowStayOnTop] not available: no settings window exists";
}

} // namespace ZuvConf
