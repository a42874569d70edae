// The long screenshot's bar under a window manager: openbox restacks an application's windows as it
// activates one, and the full-screen mask came to lie over the bar, which then never showed.
#include "actionsbar/ActionsBar.h"
#include "configuration/ConfStorage.h"
#include "longshot/LongShotMaskOverlay.h"
#include "longshot/LongShotWidget.h"
#include "utils/JuxLocalStorage.h"

#include "support/StoreFolder.h"
#include "support/WindowManagerSession.h"
#include "support/X11Stacking.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using velmo::test::managedWindowsBottomToTop;
using velmo::test::stackingIndex;

namespace {

// 3: "Show Start/Stop Button": the window waits instead of capturing at once.
int& initActionSetting()
{
    static int value = 3;
    return value;
}

class LongShotStackingX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        ASSERT_TRUE(velmo::test::WindowManagerSession::takesNewWindows());
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
        const QString key = QStringLiteral("Screenshot.Long Screenshot.afterLongShotInitAction");
        ConfStorage::instance()->registerConf(key, &initActionSetting());
        ConfStorage::instance()->set(key, 3);
        LongShotWidget::setGrabberForTest([](const QRect& rect) {
            QImage page(rect.size(), QImage::Format_RGB32);
            page.fill(Qt::white);
            return page;
        });
    }
    void TearDown() override
    {
        delete window.data();
        LongShotWidget::setGrabberForTest({});
    }

    velmo::test::StoreFolder dir;
    QPointer<LongShotWidget> window;
};

// As the program opens it: shown, then activated.
TEST_F(LongShotStackingX11, TheBarStaysAboveTheMaskOnceTheWindowIsActive)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window = new LongShotWidget(QRect(screen.width() / 4, screen.height() / 5, screen.width() / 2, screen.height() / 2));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    ActionsBar* bar = window->actionBar();
    LongShotMaskOverlay* mask = window->maskOverlay();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(mask, nullptr);
    const auto barOverMask = [&] {
        const auto stacking = managedWindowsBottomToTop();
        const int b = stackingIndex(stacking, quint32(bar->winId()));
        const int m = stackingIndex(stacking, quint32(mask->winId()));
        return b >= 0 && m >= 0 && b > m;
    };
    // Active, the manager has done its restacking; the bar comes back over the mask.
    EXPECT_TRUE(QTest::qWaitFor(barOverMask, 5000));
}

} // namespace
