// QR codes on the overlay: the code in a frozen screen is found in the background once an area is
// chosen, marked over the shot, opens its popup under the cursor and answers the script slot; the
// marks follow the view's states and the detection setting; a detection still running when the
// view goes is dropped.
#include "OverlayTestSupport.h"

#include "configuration/ConfStorage.h"
#include "platform/kits/QRCodeResult.h"
#include "screenshot/QRCodeLayer.h"
#include "screenshot/ScreenShotQRCodeAction.h"
#include "screenshot/ScreenShotView.h"
#include "support/QrCodeImage.h"
#include "support/StoreSetting.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

const QString kText = QStringLiteral("https://velmo.example/qr");
// The code's modules on monitor A: version 2 (25 modules) at scale 3, quiet zone from (60, 30).
const QRect kCodeArea(72, 42, 75, 75);

void setQrDetectMode(int mode)
{
    velmo::test::setStoreSetting(QStringLiteral("Screenshot.qrCodeDetect"), mode);
}

QRCodeResult parse(const QJsonDocument& json)
{
    return QRCodeResult::fromJson(QString::fromUtf8(json.toJson()));
}

class QRCodeOverlay : public OverlayFixture
{
protected:
    QRCodeOverlay()
    {
        monitorSize = QSize(200, 150);
        pictureA = QImage(monitorSize, QImage::Format_ARGB32_Premultiplied);
        pictureA.fill(Qt::white);
        paintQrCode(pictureA, kText, QPoint(60, 30), 3);
        pictureB = overlayPattern(monitorSize, 90);
    }
    void SetUp() override
    {
        setQrDetectMode(QRCodeLayer::AutoEnable);
        OverlayFixture::SetUp();
    }
    void TearDown() override
    {
        OverlayFixture::TearDown();
        setQrDetectMode(QRCodeLayer::AutoEnable);
    }

    // Ends a selection of `area` as a drag does; the after-select action (Edit) starts detection.
    // Returns the layer once the detection's answer arrived, null when detection did not start.
    QRCodeLayer* selectAndDetect(const QRect& area)
    {
        item->setRect(QRectF(area));
        emit item->sigSectionChangeEnd();
        QCoreApplication::processEvents();
        auto* action = view->findChild<ScreenShotQRCodeAction*>();
        if (!action || !view->qrCodeLayer()) {
            return nullptr;
        }
        QSignalSpy answered(action, &ScreenShotQRCodeAction::sigResultJson);
        EXPECT_TRUE(answered.wait(5000));
        return view->qrCodeLayer();
    }

    void hover(const QPointF& scenePos)
    {
        const QPoint pos = view->mapFromScene(scenePos);
        QMouseEvent move(QEvent::MouseMove, pos, view->viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
    }
};

TEST_F(QRCodeOverlay, ACodeInTheSelectionIsMarkedOpensOnHoverAndAnswersTheScriptSlot)
{
    // Nothing is detected before an area is chosen.
    EXPECT_TRUE(view->getQRCodeResultJson().isEmpty());
    QRCodeLayer* layer = selectAndDetect(QRect(20, 10, 170, 130));
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->count(), 1);
    EXPECT_TRUE(layer->indicatorProxy(0)->isVisible());
    EXPECT_TRUE(view->qrCodeDetectEnable());

    // The script slot gives the text and the code's place in scene coordinates, not in the cut-out.
    const QRCodeResult result = parse(view->getQRCodeResultJson());
    ASSERT_EQ(result.texts, QStringList{kText});
    const QRect found = result.boundRect(0);
    EXPECT_LE((found.topLeft() - kCodeArea.topLeft()).manhattanLength(), 2) << found.x() << "," << found.y();

    // Resting the cursor on the code opens its popup; leaving closes it after the delay.
    QSignalSpy popup(layer, &QRCodeLayer::sigPopupVisibleChanged);
    hover(kCodeArea.center());
    EXPECT_TRUE(layer->popupProxy(0)->isVisible());
    EXPECT_TRUE(layer->popupVisible());
    hover(QPointF(10, 140));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !layer->popupProxy(0)->isVisible(); }, 3000));
    EXPECT_FALSE(layer->popupVisible());
    EXPECT_EQ(popup.count(), 2);

    // The script slot switches the marks off and on.
    view->setQRCodeDetectEnable(false);
    EXPECT_FALSE(view->qrCodeDetectEnable());
    EXPECT_FALSE(layer->indicatorProxy(0)->isVisible());
    view->setQRCodeDetectEnable(true);
    EXPECT_TRUE(layer->indicatorProxy(0)->isVisible());
}

TEST_F(QRCodeOverlay, TheMarkShowsOnlyWhileTheSelectionHoldsTheCodeAndTheShotIsOn)
{
    QRCodeLayer* layer = selectAndDetect(QRect(20, 10, 170, 130));
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->count(), 1);
    struct Step
    {
        const char* what;
        std::function<void()> run;
        bool shown;
    };
    const std::vector<Step> steps{
        {"selection moved off the code", [&] { view->setShotRect(QRect(150, 0, 150, 150)); }, false},
        {"selection back over the code", [&] { view->setShotRect(QRect(0, 0, 200, 150)); }, true},
        {"dragging the selection", [&] { emit item->sigSectionChangeBegin(); }, true},
        {"selection ended again", [&] { emit item->sigSectionChangeEnd(); }, true},
        {"save-dialog preview", [&] { view->refreshPreview(true); }, false},
        {"preview over", [&] { view->refreshPreview(false); }, true},
        {"selection reset", [&] { emit item->sigSectionReset(); }, false},
        {"a new selection", [&] { emit item->sigSectionChangeEnd(); }, true},
        {"shot ended", [&] { view->exitShot(); }, false},
    };
    for (const Step& step : steps) {
        step.run();
        QCoreApplication::processEvents();
        EXPECT_EQ(layer->indicatorProxy(0)->isVisible(), step.shown) << step.what;
    }
}

TEST_F(QRCodeOverlay, TheDetectionSettingDecidesWhetherAndHowTheCodeShows)
{
    struct Case
    {
        int mode;
        bool layer;      // detection runs at all
        bool markShown;  // without any action of the user
        bool popupShown; // content open without hovering
    };
    const Case cases[] = {
        {QRCodeLayer::Disabled, false, false, false},
        {QRCodeLayer::ManualEnable, true, false, false},
        {QRCodeLayer::AutoEnable, true, true, false},
        {QRCodeLayer::ShowContent, true, false, true},
    };
    for (const Case& c : cases) {
        setQrDetectMode(c.mode);
        delete view;
        view = newView();
        item = view->selectItem();
        QRCodeLayer* layer = selectAndDetect(QRect(20, 10, 170, 130));
        ASSERT_EQ(layer != nullptr, c.layer) << "mode " << c.mode;
        if (!layer) {
            EXPECT_FALSE(view->qrCodeDetectEnable());
            EXPECT_TRUE(view->getQRCodeResultJson().isEmpty());
            continue;
        }
        ASSERT_EQ(layer->count(), 1) << "mode " << c.mode;
        EXPECT_EQ(layer->indicatorProxy(0)->isVisible(), c.markShown) << "mode " << c.mode;
        EXPECT_EQ(layer->popupProxy(0)->isVisible(), c.popupShown) << "mode " << c.mode;
        // Either way the text is there for scripts.
        EXPECT_EQ(parse(view->getQRCodeResultJson()).texts, QStringList{kText}) << "mode " << c.mode;
    }
}

TEST_F(QRCodeOverlay, AFreeFormSelectionStartsNoDetection)
{
    item->setSelectMode(TrigerGraphicRectSelectItem::ModeFree);
    ASSERT_TRUE(view->isPathSelectMode());
    EXPECT_EQ(selectAndDetect(QRect(20, 10, 170, 130)), nullptr);
}

// The action itself: the whole frozen desktop before an area is chosen, the chosen area after,
// both answered in scene coordinates.
TEST_F(QRCodeOverlay, DetectionCoversTheDesktopOrTheChosenAreaInSceneCoordinates)
{
    struct Case
    {
        const char* what;
        QRect selection; // empty: no area chosen yet
    };
    const Case cases[] = {
        {"no area yet", QRect()},
        {"area over the code", QRect(50, 20, 120, 110)},
        {"area beside the code", QRect(200, 0, 200, 150)},
    };
    for (const Case& c : cases) {
        if (!c.selection.isEmpty()) {
            view->setShotRect(c.selection);
        }
        ScreenShotQRCodeAction action(view);
        QSignalSpy answered(&action, &ScreenShotQRCodeAction::sigResultJson);
        action.start();
        ASSERT_TRUE(answered.wait(5000)) << c.what;
        const QRCodeResult result = QRCodeResult::fromJson(answered.at(0).at(0).toString());
        const bool expected = c.selection.isEmpty() || c.selection.contains(kCodeArea);
        ASSERT_EQ(result.size(), expected ? 1 : 0) << c.what;
        if (expected) {
            EXPECT_EQ(result.texts.at(0), kText) << c.what;
            EXPECT_LE((result.boundRect(0).topLeft() - kCodeArea.topLeft()).manhattanLength(), 2) << c.what;
        }
    }
}

// The answer of a detection still running when the view goes is dropped, and nothing of it is
// left running when the pool is waited for (as at the end of the program).
TEST_F(QRCodeOverlay, AnAnswerAfterTheViewIsGoneIsDropped)
{
    auto* action = new ScreenShotQRCodeAction(view);
    QSignalSpy answered(action, &ScreenShotQRCodeAction::sigResultJson);
    action->start();
    delete view;
    view = nullptr;
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(answered.count(), 0);
}

} // namespace
