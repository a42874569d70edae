// A pin's title under openbox: the mouse-through bar's guide, shown after the title, stands above
// it in the X server's stacking order, so the title never covers the guide's buttons.
#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "notification/JuxFeatureGuidePanel.h"
#include "pins/MouseThroughCtrl.h"
#include "pins/PinTitle.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/WindowManagerSession.h"
#include "support/X11Stacking.h"

#include <QMimeData>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace pin_title_x11_test {

class PinTitleX11 : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        mSavedPin = GlobalSettings::instance().pin;
        GlobalSettings::instance().pin.showMouseThroughToolBar = true;
    }
    void TearDown() override
    {
        GlobalSettings::instance().pin = mSavedPin;
        PinFixture::TearDown();
    }

    GlobalSettings::Pin mSavedPin;
};

TEST_F(PinTitleX11, MouseThroughGuideStandsAboveTheTitle)
{
    QMimeData mime;
    mime.setImageData(makeTestImage(240, 160, qRgb(90, 140, 60)));
    auto* pin = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
    ASSERT_NE(pin, nullptr);
    pin->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pin));
    pin->enterChangeTitleState();
    PinTitle* title = pin->title();
    ASSERT_NE(title, nullptr);
    title->setTitle(QStringLiteral("Notes"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(title));

    pin->setMousePenetration(true);
    ASSERT_NE(pin->mouseThroughCtrl(), nullptr);
    JuxFeatureGuidePanel* guide = pin->mouseThroughCtrl()->guidePanel();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(waitFor(
        [&] { return guide->isVisible() && guide->windowHandle() && guide->windowHandle()->isExposed(); }, 20000));
    int guideAt = -1;
    int titleAt = -1;
    EXPECT_TRUE(waitFor(
        [&] {
            guideAt = velmo::test::rootStackingIndex(quint32(guide->windowHandle()->winId()));
            titleAt = velmo::test::rootStackingIndex(quint32(title->windowHandle()->winId()));
            return titleAt >= 0 && guideAt > titleAt;
        },
        10000))
        << "guide " << guideAt << ", title " << titleAt;
}

} // namespace pin_title_x11_test
