#include "configuration/ConfWindowHost.h"

#include "configuration/ConfigurationWindow.h"

namespace ZuvConf {

namespace {
ConfWindowHost* gWindowHost = nullptr;
} // namespace

ConfWindowHost::~ConfWindowHost() = default;

ConfWindowHost& ConfWindowHost::current()
{
    static ConfWindowHost none;
    return gWindowHost ? *gWindowHost : none;
}

void ConfWindowHost::install(ConfWindowHost* host)
{
    gWindowHost = host;
}

QMainWindow* ConfWindowHost::showWindow(ZuvConfManage* manage, const QString& className)
{
    ConfigurationWindow* window = ConfigurationWindow::showWindow(manage);
    if (!className.isEmpty()) {
        window->switchToView(className);
    }
    window->activateWindow();
    return window;
}

void ConfWindowHost::closeWindow()
{
    if (ConfigurationWindow* window = ConfigurationWindow::instance()) {
        window->close();
    }
}

void ConfWindowHost::setWindowStayOnTop(bool onTop)
{
    ConfigurationWindow::setStayOnTop(onTop);
}

} // namespace ZuvConf
