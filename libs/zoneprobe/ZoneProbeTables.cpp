#include "zoneprobe/ZoneProbeTables.h"

#include <QSet>
#include <QStringList>

namespace ZoneProbeTables {

bool isExcludedClass(const QString& className)
{
    return className == QLatin1String("sg_ichat_main_wnd");
}

bool usesWindowTree(const QString& className, const QString& processName)
{
    if (className == QLatin1String("yong_input")) {
        return true;
    }
    static const QStringList programs = {
        QStringLiteral("Unity"),      QStringLiteral("EpicGamesLauncher"), QStringLiteral("Mybase"),
        QStringLiteral("Snap.Hutao"), QStringLiteral("GoldenDict"),        QStringLiteral("openshot-qt"),
        QStringLiteral("qgis-bin"),
    };
    return programs.contains(processName);
}

bool isBrowser(const QString& processName)
{
    static const QSet<QString> browsers = {
        QStringLiteral("chrome"),        QStringLiteral("msedge"),
        QStringLiteral("brave"),         QStringLiteral("opera"),
        QStringLiteral("slbrowser"),     QStringLiteral("qqbrowser"),
        QStringLiteral("360browser"),    QStringLiteral("firefox"),
        QStringLiteral("firefox-esr"),   QStringLiteral("quark"),
        QStringLiteral("sogouexplorer"), QStringLiteral("liebao"),
        QStringLiteral("maxthon"),       QStringLiteral("360se"),
        QStringLiteral("theworld"),      QStringLiteral("baidubrowser"),
        QStringLiteral("vivaldi"),       QStringLiteral("edge"),
        QStringLiteral("sputnik"),       QStringLiteral("chromeplus"),
        QStringLiteral("qip surf"),      QStringLiteral("blackhawk"),
        QStringLiteral("7star"),         QStringLiteral("sleipnir5"),
        QStringLiteral("citrio"),        QStringLiteral("chrome sxs"),
        QStringLiteral("coowon"),        QStringLiteral("coccbrowser"),
        QStringLiteral("uran"),          QStringLiteral("orbitum"),
        QStringLiteral("slimjet"),       QStringLiteral("iridium"),
        QStringLiteral("chromium"),      QStringLiteral("ghostbrowser"),
        QStringLiteral("centbrowser"),   QStringLiteral("xvast"),
        QStringLiteral("chedot"),        QStringLiteral("superbird"),
        QStringLiteral("360chrome"),     QStringLiteral("dragon"),
        QStringLiteral("torch"),         QStringLiteral("ucbrowser"),
        QStringLiteral("bliskbrowser"),  QStringLiteral("epic privacy browser"),
        QStringLiteral("nichrome"),      QStringLiteral("amigobrowser"),
        QStringLiteral("kometabrowser"), QStringLiteral("xpombrowser"),
        QStringLiteral("liebaobrowser"), QStringLiteral("avastbrowser"),
        QStringLiteral("kinza"),         QStringLiteral("seamonkey"),
        QStringLiteral("icedragon"),     QStringLiteral("cyberfox"),
        QStringLiteral("slimbrowser"),   QStringLiteral("palemoon"),
    };
    return browsers.contains(processName.toLower());
}

} // namespace ZoneProbeTables
