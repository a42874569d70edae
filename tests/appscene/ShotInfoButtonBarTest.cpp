// The button bar beside the overlay's selection: its buttons for each state, the rounded-corner
// button's settings, wheel and guard, keeping the ratio, the held refresh button, and where the
// bar stands.
#include "OverlayTestSupport.h"
#include "ShotBarSettings.h"

#include "actions/BuiltInShortcutManage.h"
#include "editor/FloatPanelRoundRadius.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicsProxyWidget.h"
#include "screenshot/RefreshButton.h"
#include "screenshot/RoundedButton.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ShotInfoBars.h"
#include "screenshot/ShotInfoButtonBar.h"
#include "widget/JuxSlider.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace velmo::test;

namespace {

// A selection record as the history keeps it.
QByteArray selectionRecord(const QRectF& rect, const QString& mode, double radius, bool withPath)
{
    QVariantMap map;
    map.insert(QStringLiteral("rect"), rect);
    map.insert(QStringLiteral("RoundRadius"), radius);
    map.insert(QStringLiteral("SelectMode"), mode);
    if (withPath) {
        QPainterPath path;
        path.addPolygon(QPolygonF({rect.topLeft(), rect.topRight(), rect.bottomLeft()}));
        path.closeSubpath();
        map.insert(QStringLiteral("SelectPath"), QVariant::fromValue(path));
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << map;
    return bytes;
}

class ButtonBarOverlay : public OverlayFixture
{
protected:
    ButtonBarOverlay()
    {
        monitorSize = QSize(800, 600);
        pictureA = QImage(monitorSize, QImage::Format_ARGB32_Premultiplied);
        pictureA.fill(Qt::darkGreen);
        pictureB = QImage(monitorSize, QImage::Format_ARGB32_Premultiplied);
        pictureB.fill(Qt::darkBlue);
    }
    void SetUp() override
    {
        OverlayFixture::SetUp();
        bars = view->findChild<ShotInfoBars*>();
    }

    // Chooses `area` as the user does; the after-select action Edit brings the button bar.
    ShotInfoButtonBar* select(const QRect& area)
    {
        view->setShotRect(area);
        QCoreApplication::processEvents();
        return view->shotInfoButtonBar();
    }

    ShotBarSettings& settings = ShotBarSettings::reset();
    ShotInfoBars* bars = nullptr;
};

TEST_F(ButtonBarOverlay, ChosenAreaBringsTheBarBesideTheSelection)
{
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(view->shotInfoButtonBar(), nullptr);
    ShotInfoButtonBar* bar = select(QRect(100, 100, 300, 200));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bars->buttonBarProxy(), nullptr);
    EXPECT_TRUE(bars->buttonBarProxy()->isVisible());
    EXPECT_EQ(bars->buttonBarProxy()->zValue(), ShotInfoBars::kZValue);
    const QRect placed(bars->buttonBarProxy()->pos().toPoint(), bar->size());
    // Right of the selection (room for the panels there), its top half a gap above.
    EXPECT_GT(placed.left(), 399);
    EXPECT_FALSE(placed.intersects(QRect(100, 100, 300, 200)));
    EXPECT_FALSE(bar->roundedButton()->property("PreferExpandLeft").toBool());
    // Every button is a round square of the bar's scale.
    EXPECT_EQ(bar->refreshButton()->width(), bar->refreshButton()->height());
    EXPECT_TRUE(bar->refreshButton()->property("IndependentRoundBtn").toBool());
    // The QR toggle of the bar went to the layer, which keeps it hidden without a code.
    EXPECT_TRUE(bar->qrButton()->isHidden());
    // Back to choosing: the bar goes.
    view->setScreenshotStatus(ScreenShotView::StatusSectionReset);
    EXPECT_FALSE(bars->buttonBarProxy()->isVisible());
}

TEST_F(ButtonBarOverlay, ANewShotStartsWithoutTheBarAndTheNextAreaMakesAFreshOne)
{
    QPointer<ShotInfoButtonBar> first = select(QRect(100, 100, 300, 200));
    ASSERT_FALSE(first.isNull());
    view->refreshScreenShot();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(view->shotInfoButtonBar(), nullptr);
    EXPECT_EQ(bars->buttonBarProxy(), nullptr);
    ShotInfoButtonBar* second = select(QRect(120, 120, 300, 200));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(bars->buttonBarProxy(), nullptr);
    EXPECT_TRUE(bars->buttonBarProxy()->isVisible());
}

TEST_F(ButtonBarOverlay, AreaAtTheRightEdgePutsTheBarLeftWithPanelsOpeningLeft)
{
    ShotInfoButtonBar* bar = select(QRect(1300, 100, 290, 200));
    ASSERT_NE(bar, nullptr);
    const QRect placed(bars->buttonBarProxy()->pos().toPoint(), bar->size());
    EXPECT_LT(placed.right(), 1300);
    EXPECT_TRUE(bar->roundedButton()->property("PreferExpandLeft").toBool());
}

TEST_F(ButtonBarOverlay, BarInsideTheSelectionMakesWayForTheMouseWhileDrawing)
{
    // The whole screen is chosen: no room beside it, the bar sits inside at the right edge.
    ShotInfoButtonBar* bar = select(QRect(0, 0, 800, 600));
    ASSERT_NE(bar, nullptr);
    const auto barLeft = [this] { return bars->buttonBarProxy()->pos().toPoint().x(); };
    EXPECT_GT(barLeft(), 700);
    TrigerGraphicScene* scene = view->graphicScene();
    // Not while only selecting.
    emit scene->sigSceneMouseUpdate(QPointF(barLeft() - 10, 100), QPointF());
    EXPECT_GT(barLeft(), 700);
    view->setScreenshotStatus(ScreenShotView::StatusEditing);
    emit scene->sigSceneMouseUpdate(QPointF(barLeft() - 10, 100), QPointF());
    EXPECT_TRUE(bars->buttonBarOnLeft());
    EXPECT_LT(barLeft(), 100);
    // Far from the bar nothing moves; near it on the left half it goes back.
    emit scene->sigSceneMouseUpdate(QPointF(500, 300), QPointF());
    EXPECT_LT(barLeft(), 100);
    emit scene->sigSceneMouseUpdate(QPointF(barLeft() + 60, 100), QPointF());
    EXPECT_FALSE(bars->buttonBarOnLeft());
    EXPECT_GT(barLeft(), 700);
}

struct VisibilityCase
{
    const char* name;
    int status;
    bool path;
    bool rounded;
    bool shadow;
};

TEST_F(ButtonBarOverlay, ButtonsFollowTheStatusAndThePathMode)
{
    ShotInfoButtonBar* bar = select(QRect(100, 100, 300, 200));
    ASSERT_NE(bar, nullptr);
    const VisibilityCase cases[] = {
        {"selected rectangle", ScreenShotView::StatusSelected, false, true, true},
        {"offered rectangle", ScreenShotView::StatusPresetSelected, false, false, false},
        {"selected free shape", ScreenShotView::StatusSelected, true, false, true},
        {"editing a free shape", ScreenShotView::StatusEditing, true, false, true},
    };
    for (const VisibilityCase& c : cases) {
        ASSERT_TRUE(view->restoreShotRect(selectionRecord(
            QRectF(100, 100, 300, 200), c.path ? QStringLiteral("free") : QStringLiteral("rect"), 0, c.path)))
            << c.name;
        ASSERT_EQ(view->isPathSelectMode(), c.path) << c.name;
        view->setScreenshotStatus(c.status);
        bar->updateButtonsVisibility();
        EXPECT_EQ(!bar->roundedButton()->isHidden(), c.rounded) << c.name;
        EXPECT_EQ(!bar->keepRatioButton()->isHidden(), c.rounded) << c.name;
        EXPECT_EQ(!bar->shadowButton()->isHidden(), c.shadow) << c.name;
        EXPECT_TRUE(bar->qrButton()->isHidden()) << c.name;
    }
}

TEST_F(ButtonBarOverlay, KeepingTheRatioTakesTheSelectionsShape)
{
    ShotInfoButtonBar* bar = select(QRect(100, 100, 400, 300));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->keepRatioButton()->isChecked());
    bar->keepRatioButton()->click();
    EXPECT_DOUBLE_EQ(view->getShotRectRatio(), 400.0 / 300.0);
    bar->keepRatioButton()->click();
    EXPECT_EQ(view->getShotRectRatio(), -1.0);
    // A ratio set by a script shows on the button.
    view->setShotRectRatio(2.0);
    EXPECT_TRUE(bar->keepRatioButton()->isChecked());
    view->setShotRectRatio(0);
    EXPECT_FALSE(bar->keepRatioButton()->isChecked());
}

TEST_F(ButtonBarOverlay, RoundedCornersAreStoredAndApplied)
{
    settings.enableRoundRect = false;
    settings.roundRectRatio = 12;
    ShotInfoButtonBar* bar = select(QRect(100, 100, 300, 200));
    ASSERT_NE(bar, nullptr);
    RoundedButton* rounded = bar->roundedButton();
    EXPECT_FALSE(rounded->isChecked());
    EXPECT_EQ(rounded->radiusPanel()->value(), 12);
    EXPECT_EQ(view->getShotRectRoundRadius(), 0.0);
    rounded->click();
    EXPECT_TRUE(settings.enableRoundRect);
    EXPECT_EQ(view->getShotRectRoundRadius(), 12.0);
    rounded->radiusPanel()->setValue(30);
    EXPECT_EQ(settings.roundRectRatio, 30.0);
    EXPECT_EQ(view->getShotRectRoundRadius(), 30.0);
    rounded->click();
    EXPECT_FALSE(settings.enableRoundRect);
    EXPECT_EQ(view->getShotRectRoundRadius(), 0.0);
    // Moving the slider above 0 switches rounding back on.
    rounded->radiusPanel()->setValue(7);
    EXPECT_TRUE(rounded->isChecked());
    EXPECT_EQ(settings.roundRectRatio, 7.0);
    EXPECT_EQ(view->getShotRectRoundRadius(), 7.0);
}

TEST_F(ButtonBarOverlay, RadiusReportedByTheViewIsShownNotStored)
{
    settings.enableRoundRect = false;
    settings.roundRectRatio = 4;
    ShotInfoButtonBar* bar = select(QRect(100, 100, 300, 200));
    ASSERT_NE(bar, nullptr);
    // A script or a restored record sets the radius.
    view->setShotRectRoundRadius(22.4);
    EXPECT_EQ(bar->roundedButton()->radiusPanel()->value(), 22);
    EXPECT_TRUE(bar->roundedButton()->isChecked());
    EXPECT_EQ(view->getShotRectRoundRadius(), 22.0);
    EXPECT_FALSE(settings.enableRoundRect);
    EXPECT_EQ(settings.roundRectRatio, 4.0);
    // The handle drag of the selection reports through its signal.
    emit item->sigRoundRadiusChange(9.5);
    EXPECT_EQ(bar->roundedButton()->radiusPanel()->value(), 10);
    EXPECT_EQ(settings.roundRectRatio, 4.0);
}

TEST_F(ButtonBarOverlay, RestoredAreaBringsTheBarWithItsRadius)
{
    settings.roundRectRatio = 3;
    ASSERT_TRUE(
        view->restoreShotRect(selectionRecord(QRectF(50, 60, 200, 100), QStringLiteral("rect"), 18, false)));
    ShotInfoButtonBar* bar = view->shotInfoButtonBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->roundedButton()->radiusPanel()->value(), 18);
    EXPECT_EQ(view->getShotRectRoundRadius(), 18.0);
    EXPECT_EQ(settings.roundRectRatio, 3.0);
    EXPECT_FALSE(view->restoreShotRect(QByteArray()));
}

struct WheelCase
{
    const char* name;
    bool checked;
    int start;
    int delta;
    bool accepted;
    int expected;
};

TEST_F(ButtonBarOverlay, WheelOverTheRoundedButtonStepsOnlyWhenChecked)
{
    ShotInfoButtonBar* bar = select(QRect(100, 100, 300, 200));
    ASSERT_NE(bar, nullptr);
    RoundedButton* rounded = bar->roundedButton();
    const WheelCase cases[] = {
        {"unchecked: passed on", false, 10, 120, false, 10},
        {"up", true, 10, 120, true, 11},
        {"down", true, 10, -120, true, 9},
        {"zero counts as down", true, 10, 0, true, 9},
        {"at the top", true, 100, 120, true, 100},
        {"at the bottom", true, 0, -120, true, 0},
    };
    for (const WheelCase& c : cases) {
        rounded->setChecked(c.checked);
        {
            const QSignalBlocker blocker(rounded->radiusPanel());
            rounded->radiusPanel()->setValue(c.start);
        }
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, c.delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        wheel.setAccepted(false);
        QApplication::sendEvent(rounded, &wheel);
        EXPECT_EQ(wheel.isAccepted(), c.accepted) << c.name;
        EXPECT_EQ(rounded->radiusPanel()->value(), c.expected) << c.name;
        if (c.checked && c.expected != c.start) {
            EXPECT_EQ(settings.roundRectRatio, double(c.expected)) << c.name;
            EXPECT_EQ(view->getShotRectRoundRadius(), double(c.expected)) << c.name;
        }
    }
}

TEST_F(ButtonBarOverlay, ShadowButtonAndPanelReachTheView)
{
    ShotInfoButtonBar* bar = select(QRect(100, 100, 300, 200));
    ASSERT_NE(bar, nullptr);
    bar->shadowButton()->click();
    EXPECT_TRUE(settings.shotEnable);
    QSignalSpy preview(view, &ScreenShotView::sigPreviewShadowBoard);
    QSignalSpy redraw(view, &ScreenShotView::sigUpdatePreviewShadowBoard);
    emit bar->shadowButton()->panel()->sigVisibleChanged(true);
    EXPECT_TRUE(view->isPreviewShadowShown());
    auto* slider = bar->shadowButton()->panel()->findChild<JuxSlider*>();
    ASSERT_NE(slider, nullptr);
    slider->setValueFloat(20);
    EXPECT_EQ(redraw.count(), 1);
    EXPECT_EQ(preview.count(), 1);
}

TEST_F(ButtonBarOverlay, RefreshShortcutHoldsTheLiveScreenUntilReleased)
{
    ShotInfoButtonBar* bar = select(QRect(100, 100, 300, 200));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(view->isLiveRefreshRunning());
    // Without a running refresh the release does nothing.
    view->stopRefreshFromShortcut();
    EXPECT_TRUE(view->bgLayer()->isVisible());
    view->startRefreshFromShortcut();
    EXPECT_TRUE(view->isLiveRefreshRunning());
    EXPECT_TRUE(view->isPreviewing());
    EXPECT_FALSE(view->bgLayer()->isVisible());
    view->stopRefreshFromShortcut();
    EXPECT_FALSE(view->isLiveRefreshRunning());
    EXPECT_FALSE(view->isPreviewing());

    // The held key: another key's release leaves the live screen, the key's own release ends it
    // (with the modifiers X11 reports on a release).
    const int refreshKey =
        BuiltInShortcutManage::instance()->getShortcut(81)[0] & ~int(Qt::KeyboardModifierMask);
    view->startRefreshFromShortcut();
    QKeyEvent other(QEvent::KeyRelease, Qt::Key_G, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &other);
    EXPECT_TRUE(view->isLiveRefreshRunning());
    QKeyEvent own(QEvent::KeyRelease, refreshKey, Qt::ShiftModifier);
    QCoreApplication::sendEvent(view, &own);
    EXPECT_TRUE(own.isAccepted());
    EXPECT_FALSE(view->isLiveRefreshRunning());
    EXPECT_FALSE(view->isPreviewing());
}

TEST(RefreshButton, PressSpinsAndReleaseRestoresTheGlyph)
{
    RefreshButton button;
    button.setText(QString(QChar(0xE66B)));
    button.resize(40, 40);
    button.show();
    QSignalSpy started(&button, &RefreshButton::refreshStarted);
    QSignalSpy stopped(&button, &RefreshButton::refreshStopped);
    QTest::mousePress(&button, Qt::RightButton);
    EXPECT_EQ(started.count(), 0);
    QTest::mouseRelease(&button, Qt::RightButton);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(button.isChecked());
    EXPECT_TRUE(button.isSpinning());
    EXPECT_TRUE(button.text().isEmpty());
    button.repaint();
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_FALSE(button.isChecked());
    EXPECT_FALSE(button.isSpinning());
    EXPECT_EQ(button.angle(), 0.0);
    EXPECT_EQ(button.text(), QString(QChar(0xE66B)));
    // A second hold starts from the same glyph.
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(button.text(), QString(QChar(0xE66B)));
}

} // namespace
