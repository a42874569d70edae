#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QString>

class QMainWindow;

namespace ZuvConf {

class ZuvConfManage;

// Creates and drives the one settings window; the built-in host uses ConfigurationWindow.
class JUXCONFIGURATION_EXPORT ConfWindowHost
{
public:
    virtual ~ConfWindowHost();

    static ConfWindowHost& current();
    // Not owned; nullptr restores the built-in host.
    static void install(ConfWindowHost* host);

    // Shows (creating when needed) the window and switches to the class's page when one is named.
    virtual QMainWindow* showWindow(ZuvConfManage* manage, const QString& className);
    virtual void closeWindow();
    virtual void setWindowStayOnTop(bool onTop);
};

} // namespace ZuvConf
