#include "core/UsageStatistics.h"

#include "base/GlobalSettings.h"
#include "core/Velmo.h"
#include "desktopbar/DesktopBarDisplayMode.h"
#include "desktopbar/DesktopBarLocalStore.h"
#include "stat/JuxTrack.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

QString desktopBarStateName()
{
    if (DesktopBarLocalStore::readCloseUntil() == DesktopBarLocalStore::CloseUntilState::Active) {
        return QStringLiteral("HideToday");
    }
    return desktopBarDisplayModeText(GlobalSettings::instance().system.desktopToolBar);
}

QJsonObject usageStatisticsIdentifier(bool firstRun)
{
    const GlobalSettings::System& system = GlobalSettings::instance().system;
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QSize primarySize = primary ? primary->geometry().size() : QSize(0, 0);
    QJsonObject identity;
    identity.insert(QStringLiteral("version"), QStringLiteral(VELMO_VERSION));
    identity.insert(QStringLiteral("lang"), qApp ? qApp->property("AppLanguage").toString() : QString());
    identity.insert(QStringLiteral("system"), QSysInfo::prettyProductName());
    identity.insert(QStringLiteral("osVersion"), QSysInfo::productVersion());
    identity.insert(QStringLiteral("arch"), QSysInfo::currentCpuArchitecture());
    identity.insert(QStringLiteral("runAfterBoot"), system.runAfterBoot);
    identity.insert(QStringLiteral("runAsAdmin"), system.runAsAdmin);
    identity.insert(QStringLiteral("buildType"), QStringLiteral("Debug"));
    identity.insert(QStringLiteral("screenCount"), QGuiApplication::screens().size());
    identity.insert(QStringLiteral("primaryScreenSize"),
                    QStringLiteral("%1x%2").arg(primarySize.width()).arg(primarySize.height()));
    if (!firstRun) {
        identity.insert(QStringLiteral("desktopBarSetting"), desktopBarStateName());
    }
    return identity;
}

void startUsageStatistics()
{
    JuxTrack* track = JuxTrack::instance();
    JuxTrack::InitParams params;
    params.enabled = &GlobalSettings::instance().system.uploadCrashInformation;
    track->init(params);
    const bool firstRun = Velmo::instance()->isFirstRun();
    track->identifier(usageStatisticsIdentifier(firstRun));
    if (firstRun) {
        track->trackEvent(QStringLiteral("FirstRun"), QJsonObject());
    }
    track->trackEvent(QStringLiteral("AppStart"), QJsonObject());
}
