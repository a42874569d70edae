// The marks over codes found in a screenshot: which marks and popups show for the shown area,
// the toggle button, hovering with overlapping popups, switching detection off, and the mode that
// shows every content at once.
#include "screenshot/QRCodeLayer.h"
#include "configuration/ConfStorage.h"
#include "platform/kits/QRCodeResult.h"
#include "screenshot/QRCodeWidget.h"
#include "support/StoreSetting.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void setDetectMode(int mode)
{
    velmo::test::setStoreSetting(QStringLiteral("Screenshot.qrCodeDetect"), mode);
}

QString resultJson(const QList<std::pair<QString, QRect>>& codes)
{
    QRCodeResult result;
    for (const auto& code : codes) {
        const QRect& r = code.second;
        QRCodeResult::Code c;
        c.type = QRCodeResult::QRCode;
        c.corners = {QPointF(r.topLeft()), QPointF(r.topRight()), QPointF(r.bottomRight()),
                     QPointF(r.bottomLeft())};
        result.append(code.first, c);
    }
    return result.toJson();
}

class QRCodeLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setDetectMode(QRCodeLayer::AutoEnable);
        view.setScene(&scene);
        scene.setSceneRect(0, 0, 1000, 800);
        toggle.setCheckable(true);
        layer = new QRCodeLayer(&toggle, &view);
    }
    void TearDown() override { setDetectMode(QRCodeLayer::AutoEnable); }

    bool markShown(int i) const { return layer->indicatorProxy(i)->isVisible(); }
    bool popupShown(int i) const { return layer->popupProxy(i)->isVisible(); }

    QGraphicsScene scene;
    QGraphicsView view;
    QPushButton toggle;
    QRCodeLayer* layer = nullptr;
};

TEST_F(QRCodeLayerTest, MarksShowOnlyForCodesInsideTheShownArea)
{
    layer->setResultJson(resultJson(
        {{QStringLiteral("a"), QRect(100, 100, 80, 80)}, {QStringLiteral("b"), QRect(600, 500, 80, 80)}}));
    ASSERT_EQ(layer->count(), 2);
    EXPECT_TRUE(toggle.isHidden());
    const QRCodeResult back = QRCodeResult::fromJson(QString::fromUtf8(layer->getResultJson().toJson()));
    EXPECT_EQ(back.texts, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    layer->setDetectEnable(true);
    EXPECT_TRUE(toggle.isChecked());
    layer->setDisplayRect(QRect(0, 0, 400, 400));
    EXPECT_TRUE(markShown(0));
    EXPECT_FALSE(markShown(1));
    EXPECT_FALSE(toggle.isHidden());
    // The mark is centred on its code.
    const QPointF markCentre = layer->indicatorProxy(0)->sceneBoundingRect().center();
    EXPECT_LE((markCentre - QRectF(100, 100, 80, 80).center()).manhattanLength(), 1.0);
    layer->setDisplayRect(QRect(0, 0, 1000, 800));
    EXPECT_TRUE(markShown(1));
    // The area moves off both codes: no marks and no toggle button.
    layer->setDisplayRect(QRect(300, 300, 100, 100));
    EXPECT_FALSE(markShown(0));
    EXPECT_FALSE(markShown(1));
    EXPECT_TRUE(toggle.isHidden());
    // Detection off hides the marks; the toggle button switches it back on.
    layer->setDisplayRect(QRect(0, 0, 1000, 800));
    toggle.click();
    EXPECT_FALSE(layer->detectEnabled());
    EXPECT_FALSE(markShown(0));
    toggle.click();
    EXPECT_TRUE(markShown(0));
    // A result without codes (or unreadable) removes every mark and hides the button.
    layer->setResultJson(QStringLiteral("not json"));
    EXPECT_EQ(layer->count(), 0);
    EXPECT_TRUE(toggle.isHidden());
}

TEST_F(QRCodeLayerTest, HoverOpensThePopupAndTheEarlierCodeWinsAnOverlap)
{
    layer->setResultJson(resultJson({{QStringLiteral("first"), QRect(100, 100, 80, 80)},
                                     {QStringLiteral("second"), QRect(150, 150, 80, 80)}}));
    layer->setDetectEnable(true);
    layer->setDisplayRect(QRect(0, 0, 1000, 800));
    QSignalSpy visible(layer, &QRCodeLayer::sigPopupVisibleChanged);
    layer->onHover(QPointF(160, 160)); // over both codes
    EXPECT_TRUE(popupShown(0));
    EXPECT_FALSE(popupShown(1));
    EXPECT_TRUE(layer->popupVisible());
    ASSERT_EQ(visible.count(), 1);
    EXPECT_TRUE(visible.takeFirst().at(0).toBool());
    // Leaving both: the popup closes after the indicator's delay.
    layer->onHover(QPointF(700, 700));
    EXPECT_TRUE(layer->indicator(0)->isHideTimerActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popupShown(0); }, 2000));
    EXPECT_FALSE(layer->popupVisible());
    ASSERT_EQ(visible.count(), 1);
    EXPECT_FALSE(visible.takeFirst().at(0).toBool());
}

TEST_F(QRCodeLayerTest, SwitchingOffWithAnOpenPopupReportsItClosedOnce)
{
    layer->setResultJson(resultJson({{QStringLiteral("code"), QRect(100, 100, 80, 80)}}));
    layer->setDetectEnable(true);
    layer->setDisplayRect(QRect(0, 0, 1000, 800));
    layer->onHover(QPointF(140, 140));
    ASSERT_TRUE(layer->popupVisible());
    QSignalSpy visible(layer, &QRCodeLayer::sigPopupVisibleChanged);
    layer->setDetectEnable(false);
    EXPECT_FALSE(popupShown(0));
    ASSERT_EQ(visible.count(), 1);
    EXPECT_FALSE(visible.at(0).at(0).toBool());
    // Hovering while off opens nothing.
    layer->onHover(QPointF(140, 140));
    EXPECT_FALSE(popupShown(0));
}

TEST_F(QRCodeLayerTest, ShowContentModeOpensPopupsWithoutHovering)
{
    setDetectMode(QRCodeLayer::ShowContent);
    layer->setResultJson(resultJson(
        {{QStringLiteral("in"), QRect(100, 100, 80, 80)}, {QStringLiteral("out"), QRect(600, 500, 80, 80)}}));
    layer->setDetectEnable(true);
    layer->setDisplayRect(QRect(0, 0, 400, 400));
    EXPECT_TRUE(popupShown(0));
    EXPECT_FALSE(popupShown(1));
    EXPECT_FALSE(markShown(0));
    EXPECT_TRUE(layer->popupVisible());
    // Hovering changes nothing but the popup-visible state.
    layer->onHover(QPointF(640, 540));
    EXPECT_TRUE(popupShown(0));
    EXPECT_FALSE(popupShown(1));
    EXPECT_FALSE(layer->indicator(0)->isHideTimerActive());
}

} // namespace
