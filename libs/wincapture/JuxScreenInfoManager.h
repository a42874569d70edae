#pragma once

#include "wincapture/JuxScreenInfo.h"
#include "wincapture/JuxWinCaptureGlobal.h"

#include <QList>

// The monitors of the desktop with their capture-relevant data, as of the last refresh.
class JUXWINCAPTURE_EXPORT JuxScreenInfoManager
{
public:
    JuxScreenInfoManager();
    JuxScreenInfoManager(const JuxScreenInfoManager& other);
    JuxScreenInfoManager& operator=(const JuxScreenInfoManager& other);
    ~JuxScreenInfoManager();

    void refreshScreenInfo();
    const QList<JuxScreenInfo>& getScreenInfos() const;
    QString getScreensDesc() const;
    static QString genScreenDesc(const JuxScreenInfo& info);

private:
    bool enumDisplayConfig();
    bool enumDxgiInfo();
    int findScreenInfoIndexByGdiDeviceName(const QString& name) const;
    int findScreenInfoIndexByHMONITOR(velmo::platform::MonitorHandle monitor) const;

    QList<JuxScreenInfo> mScreenInfos;
};
