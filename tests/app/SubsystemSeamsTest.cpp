// The seams the program installs at start-up have no stand-in: start-up names each one left
// out, and asking one before its installation ends the program instead of doing nothing.
#include "core/SubsystemSeams.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/OverlaySeam.h"
#include "base/seams/PinSeam.h"
#include "base/seams/ScreenshotSeam.h"
#include "core/Velmo.h"
#include "pins/PinRecordClearing.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

struct NoClearing : PinRecordClearing
{
    bool clearPinHistory() override { return false; }
    bool clearPinsOnScreen() override { return false; }
};

struct InstalledSeams
{
    NotificationSeam notifications;
    PinSeam pins;
    ScreenshotSeam screenshots;
    OverlaySeam overlay;
    NoClearing clearing;

    // Installs each but `leftOut`; ~ uninstalls them all.
    void installAllBut(const QString& leftOut)
    {
        NotificationSeam::install(leftOut == NotificationSeam::kSeamName ? nullptr : &notifications);
        PinSeam::install(leftOut == PinSeam::kSeamName ? nullptr : &pins);
        PinRecordClearing::setInstance(leftOut == QLatin1String("PinRecordClearing") ? nullptr : &clearing);
        ScreenshotSeam::install(leftOut == ScreenshotSeam::kSeamName ? nullptr : &screenshots);
        OverlaySeam::install(leftOut == OverlaySeam::kSeamName ? nullptr : &overlay);
    }
    ~InstalledSeams()
    {
        NotificationSeam::install(nullptr);
        PinSeam::install(nullptr);
        PinRecordClearing::setInstance(nullptr);
        ScreenshotSeam::install(nullptr);
        OverlaySeam::install(nullptr);
    }
};

const QStringList kInstalledAtStart = {NotificationSeam::kSeamName, PinSeam::kSeamName, "PinRecordClearing",
                                       ScreenshotSeam::kSeamName, OverlaySeam::kSeamName};

TEST(SubsystemSeams, StartUpNamesEachSeamLeftOut)
{
    InstalledSeams seams;
    for (const QString& leftOut : kInstalledAtStart) {
        seams.installAllBut(leftOut);
        EXPECT_EQ(MissingSubsystemSeams(), QStringList{leftOut});
    }
    seams.installAllBut(QString());
    EXPECT_TRUE(MissingSubsystemSeams().isEmpty());
}

TEST(SubsystemSeams, ASeamAskedBeforeItsInstallationEndsTheProgram)
{
    // The process runs Qt's threads: each case runs in a fresh start of this test program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct
    {
        const char* seam;
        std::function<void()> ask;
    } cases[] = {
        {"PinSeam", [] { Velmo::instance()->restoreLastClosedPin(); }},
        {"ScreenshotSeam", [] { Velmo::instance()->openCustomScreenShot(); }},
        {"NotificationSeam", [] { NotificationSeam::current().showToast(1, QStringLiteral("text"), 1000); }},
        {"OverlaySeam", [] { OverlaySeam::current().isOverlayVisible(); }},
        {"the pin manager", [] { PinRecordClearing::instance().clearPinHistory(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seam);
        EXPECT_DEATH(c.ask(), QStringLiteral("%1 was installed").arg(c.seam).toStdString());
    }
}

} // namespace

namespace {

TEST(SubsystemSeams, ASeamAskedAfterTheQuitTookItAwayDoesNothing)
{
    // The closing program's late calls (a timer, a window going) after its subsystem is gone.
    {
        InstalledSeams seams;
        seams.installAllBut(QString());
    }
    EXPECT_EQ(PinSeam::current().pinCount(), 0);
    EXPECT_FALSE(OverlaySeam::current().isOverlayVisible());
    NotificationSeam::current().showToast(1, QStringLiteral("text"), 1000);
    ScreenshotSeam::current();
    EXPECT_EQ(PinSeam::installed(), nullptr);
}

} // namespace
