#include "wincapture/JuxScreenInfoManager.h"

#include "support/LogCapture.h"
#include "support/fakes/FakeMonitorSystem.h"

#include <gtest/gtest.h>

using namespace velmo::platform;
using velmo::test::FakeMonitorSystem;
using velmo::test::LogCapture;

namespace {

class ScreenInfo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        monitors.addMonitor(101, QStringLiteral("DP-1"), QRect(0, 0, 1920, 1080), true).workArea =
            QRect(0, 0, 1920, 1040);
        monitors.addMonitor(102, QStringLiteral("HDMI-1"), QRect(1920, -200, 1080, 1920));
    }

    FakeMonitorSystem monitors;
};

DisplayPathInfo path(const char* name, bool supported, bool enabled, quint32 white)
{
    DisplayPathInfo p;
    p.sourceDeviceName = QString::fromLatin1(name);
    p.advancedColorSupported = supported;
    p.advancedColorEnabled = enabled;
    p.sdrWhiteLevel = white;
    return p;
}

} // namespace

TEST_F(ScreenInfo, RecordsInSystemOrderWithDefaults)
{
    const QList<JuxScreenInfo> infos = JuxScreenInfoManager().getScreenInfos();
    ASSERT_EQ(infos.size(), 2);
    EXPECT_EQ(infos[0].gdiDeviceName, QStringLiteral("DP-1"));
    EXPECT_EQ(infos[0].geometry, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(infos[0].availableGeometry, QRect(0, 0, 1920, 1040));
    EXPECT_TRUE(infos[0].isPrimary);
    EXPECT_EQ(infos[0].monitor, 101u);
    EXPECT_FALSE(infos[1].isPrimary);
    EXPECT_FALSE(infos[1].advancedColor);
    EXPECT_FALSE(infos[1].hdrEnabled);
    EXPECT_FLOAT_EQ(infos[1].sdrWhiteLevel, 240.0f);
    EXPECT_FLOAT_EQ(infos[1].hdrWhiteBrightness, 80.0f);
    EXPECT_FLOAT_EQ(infos[1].maxLuminance, 1000.0f);
    EXPECT_FLOAT_EQ(infos[1].maxFullFrameLuminance, 600.0f);
    EXPECT_TRUE(infos[1].adapterDescription.isEmpty());
}

TEST_F(ScreenInfo, AdvancedColourAndWhiteLevel)
{
    struct Case
    {
        const char* what;
        DisplayPathInfo path;
        bool advanced;
        float white;
    };
    DisplayPathInfo unreadableColour = path("DP-1", true, true, 2500);
    unreadableColour.colorInfoRead = false;
    DisplayPathInfo unreadableName = path("DP-1", true, true, 2500);
    unreadableName.sourceNameRead = false;
    DisplayPathInfo unreadableWhite = path("DP-1", true, true, 2500);
    unreadableWhite.whiteLevelRead = false;
    const Case cases[] = {
        {"supported but off", path("DP-1", true, false, 2500), false, 240.0f},
        {"2500 is 200 nits", path("DP-1", true, true, 2500), true, 200.0f},
        {"1000 is 80 nits", path("DP-1", true, true, 1000), true, 80.0f},
        {"to the nearest nit, down", path("DP-1", true, true, 1006), true, 80.0f},
        {"to the nearest nit, up", path("DP-1", true, true, 1019), true, 82.0f},
        {"unknown monitor", path("DP-9", true, true, 2500), false, 240.0f},
        {"colour unreadable", unreadableColour, false, 240.0f},
        {"name unreadable", unreadableName, false, 240.0f},
        {"white unreadable", unreadableWhite, true, 240.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        monitors.paths = {c.path};
        const JuxScreenInfo info = JuxScreenInfoManager().getScreenInfos().at(0);
        EXPECT_EQ(info.advancedColor, c.advanced);
        EXPECT_FLOAT_EQ(info.sdrWhiteLevel, c.white);
    }
    monitors.pathsReadable = false;
    monitors.paths = {path("DP-1", true, true, 2500)};
    EXPECT_FALSE(JuxScreenInfoManager().getScreenInfos().at(0).advancedColor);
}

TEST_F(ScreenInfo, AdapterOutputsFillHdrLuminanceAndRotation)
{
    OutputInfo portrait;
    portrait.monitor = 102;
    portrait.rotation = 90;
    portrait.hdrColorSpace = true;
    portrait.hasLuminance = true;
    portrait.minLuminance = 0.05f;
    portrait.maxLuminance = 1499.0f;
    portrait.maxFullFrameLuminance = 700.0f;
    OutputInfo unreadable;
    unreadable.monitor = 101;
    unreadable.descriptionRead = false;
    AdapterInfo adapter;
    adapter.description = QStringLiteral("Test Adapter");
    adapter.outputs = {unreadable, portrait};
    monitors.adapterList.adapters = {adapter};

    const QList<JuxScreenInfo> infos = JuxScreenInfoManager().getScreenInfos();
    EXPECT_TRUE(infos[0].adapterDescription.isEmpty()) << "not listed by any adapter";
    EXPECT_EQ(infos[0].rotation, 0);
    EXPECT_EQ(infos[1].adapterDescription, QStringLiteral("Test Adapter"));
    EXPECT_EQ(infos[1].rotation, 90);
    EXPECT_TRUE(infos[1].hdrEnabled);
    EXPECT_FLOAT_EQ(infos[1].maxLuminance, 1499.0f);
    EXPECT_FLOAT_EQ(infos[1].minLuminance, 0.05f);
    EXPECT_FLOAT_EQ(infos[1].maxFullFrameLuminance, 700.0f);
    EXPECT_EQ(infos[1].geometry, QRect(1920, -200, 1080, 1920)) << "the rotated desktop rectangle";
}

TEST_F(ScreenInfo, EnumerationFailuresAreLogged)
{
    AdapterInfo adapter;
    adapter.description = QStringLiteral("A");
    adapter.outputs = {OutputInfo{}};
    adapter.outputError = static_cast<int>(0x887a0002u);
    monitors.adapterList.adapters = {adapter};
    monitors.adapterList.adapterError = static_cast<int>(0x80004005u);
    {
        LogCapture log;
        JuxScreenInfoManager manager;
        EXPECT_EQ(
            log.lines(QtWarningMsg),
            QStringList({QStringLiteral("[JuxScreenInfoManager::enumDxgiInfo] Failed to enumerate output "
                                        "adapterIndex: 0 outputIndex: 1 HRESULT: 887a0002"),
                         QStringLiteral("[JuxScreenInfoManager::enumDxgiInfo] Failed to enumerate adapter "
                                        "adapterIndex: 1 HRESULT: 80004005")}));
    }
    monitors.adapterList = AdapterList{};
    monitors.adapterList.factoryError = static_cast<int>(0x80004005u);
    LogCapture log;
    JuxScreenInfoManager manager;
    ASSERT_EQ(log.lines(QtCriticalMsg).size(), 1);
    EXPECT_TRUE(log.lines(QtCriticalMsg)
                    .first()
                    .startsWith(QStringLiteral("[JuxScreenInfoManager::enumDxgiInfo] Report: ")));
    EXPECT_TRUE(log.lines(QtCriticalMsg).first().endsWith(QStringLiteral("hr=0x 80004005")));
    EXPECT_EQ(manager.getScreenInfos().size(), 2) << "the monitors stay listed";
}

TEST_F(ScreenInfo, Report)
{
    monitors.paths = {path("HDMI-1", true, true, 2500)};
    JuxScreenInfoManager manager;
    EXPECT_EQ(JuxScreenInfoManager::genScreenDesc(manager.getScreenInfos().at(1)),
              QStringLiteral("Screen: HDMI-1()\n"
                             "\tGeometry: (1920, -200, 1080, 1920)\n"
                             "\tAvailableGeometry: (1920, -200, 1080, 1920)\n"
                             "\tRotationAngle: 0\n"
                             "\tIsPrimary: 0\n"
                             "\tAdvanced Color: 1\n"
                             "\tHDR enabled: 0\n"
                             "\tMax Frame Brightness: 600\n"
                             "\tMin Brightness: 0\n"
                             "\tMax Brightness: 1000\n"
                             "\tSDR White Brightness: 200\n"
                             "\tHDR White Brightness: 80\n"));
    EXPECT_TRUE(manager.getScreensDesc().startsWith(
        QStringLiteral("==============Screen count: 2================\n")));
    EXPECT_TRUE(manager.getScreensDesc().endsWith(QStringLiteral("==============End================\n")));

    monitors.monitorList.clear();
    EXPECT_EQ(
        JuxScreenInfoManager().getScreensDesc(),
        QStringLiteral("==============Screen count: 0================\n==============End================\n"));
}
