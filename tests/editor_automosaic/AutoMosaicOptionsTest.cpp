#include "AutoMosaicTestFixture.h"

#include <QTest>

#include "actionsbar/ActionsBar.h"
#include "editor/EditCtrlCheckBox.h"
#include "editor/items/automosaic/AutoMosaicActions.h"
#include "editor/items/automosaic/ScanAnimationItem.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxSlider.h"

#include <QSignalSpy>
#include <QWheelEvent>

using velmo::test::AutoMosaicTestFixture;

namespace {

class AutoMosaicOptions : public AutoMosaicTestFixture
{
protected:
    void SetUp() override
    {
        AutoMosaicTestFixture::SetUp();
        actions = new AutoMosaicActions(canvas.manage);
        actions->setActionsBar(&bar, 0);
    }
    void TearDown() override
    {
        delete actions;
        AutoMosaicTestFixture::TearDown();
    }
    void wheel(int dy)
    {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        actions->onBarWheel(&event);
    }
    static const MarkAutoMosaicConfig& config() { return MarkAutoMosaicConfig::instance(); }

    ActionsBar bar;
    AutoMosaicActions* actions = nullptr;
};

} // namespace

TEST_F(AutoMosaicOptions, BlurModeStoresItsModeAndShowsItsOwnStrength)
{
    ConfStorage::instance()->set(config().key("BlurStrength"), 20.0);
    EditItemAutoMosaic* item = newItem(canvas);
    item->applyDetectedObjects({object(ObjDetEmail, QRectF(10, 10, 100, 20))}, QRectF(0, 0, 300, 200),
                               QPointF(0, 0));
    QSignalSpy updated(actions, &AutoMosaicActions::sigConfigUpdated);
    actions->modeBox()->setCurrentIndex(1);
    EXPECT_EQ(config().mosaicMode, 1);
    EXPECT_EQ(actions->strengthSlider()->maximum(), 50.0);
    EXPECT_EQ(actions->strengthSlider()->minimum(), 3.0);
    EXPECT_EQ(actions->strengthSlider()->value(), 20.0);
    EXPECT_EQ(config().mosaicStrength, 5.0) << "the range change stores nothing";
    EXPECT_EQ(item->regions()[0].item->getParam(QStringLiteral("MosaicMode")).toInt(), 1)
        << "re-rendered as blur";
    EXPECT_GE(updated.count(), 1);

    actions->modeBox()->setCurrentIndex(0);
    EXPECT_EQ(config().mosaicMode, 0);
    EXPECT_EQ(actions->strengthSlider()->maximum(), 28.0);
    EXPECT_EQ(actions->strengthSlider()->value(), 5.0);
}

TEST_F(AutoMosaicOptions, TheBarsWheelStepsTheStrengthWithinTheModesRange)
{
    struct Case
    {
        const char* name;
        int mode;
        double start;
        int dy;
        double expected;
    };
    const Case cases[] = {
        {"mosaic at its top stays", 0, 28, 120, 28},
        {"mosaic down to its bottom", 0, 2.5, -120, 2},
        {"mosaic up", 0, 5, 120, 6},
        {"blur at its top stays", 1, 50, 120, 50},
        {"blur at its bottom stays", 1, 3, -120, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions->modeBox()->setCurrentIndex(c.mode);
        actions->strengthSlider()->setValueFloat(c.start);
        wheel(c.dy);
        EXPECT_DOUBLE_EQ(actions->strengthSlider()->value(), c.expected);
        EXPECT_DOUBLE_EQ(c.mode ? config().blurStrength : config().mosaicStrength, c.expected);
    }
}

TEST_F(AutoMosaicOptions, AnUnknownStoredModeIsRepairedWhenTheWidgetsRefresh)
{
    ConfStorage::instance()->set(config().key("MosaicMode"), 5);
    actions->refreshWidgets();
    EXPECT_EQ(config().mosaicMode, 0);
    EXPECT_EQ(actions->modeBox()->currentIndex(), 0);
}

TEST_F(AutoMosaicOptions, SyncOffIsStoredAndReachesTheSelector)
{
    EditItemAutoMosaic* item = newItem(canvas);
    item->applyDetectedObjects({object(ObjDetEmail, QRectF(10, 10, 100, 20))}, QRectF(0, 0, 300, 200),
                               QPointF(0, 0));
    ASSERT_NE(item->objectSelector(), nullptr);
    EXPECT_EQ(item->objectSelector()->selectSame(), 1);
    emit actions->syncBox()->sigClicked(false);
    EXPECT_FALSE(config().syncEnabled);
    EXPECT_EQ(item->objectSelector()->selectSame(), 0);
}

TEST_F(AutoMosaicOptions, StartingNeedsTheToolToBeCurrent)
{
    EditItemAutoMosaic::setRecognitionStarter(
        [](const QImage&, QObject*) -> JuxOcr::JuxOcrObject* { return nullptr; });
    EXPECT_FALSE(actions->startAutoMosaic());
    EXPECT_EQ(actions->findAutoMosaicItem(), nullptr);
    actions->ensureAutoMosaicItem();
    EditItemAutoMosaic* item = actions->findAutoMosaicItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return item->isDetectionCompleted(); }, 30000));
    actions->ensureAutoMosaicItem();
    EXPECT_EQ(canvas.manage->editItems().size(), 1) << "one per canvas";
}

TEST(ScanAnimation, SparkleCountFollowsTheArea)
{
    struct Case
    {
        QRectF area;
        double ratio;
        int count;
    };
    const Case cases[] = {{QRectF(0, 0, 2000, 1000), 1, 80},
                          {QRectF(0, 0, 50, 50), 1, 4},
                          {QRectF(0, 0, 400, 200), 1, 6},
                          {QRectF(0, 0, 800, 400), 2, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScanAnimationItem::sparkleCount(c.area, c.ratio), c.count)
            << c.area.width() << "x" << c.area.height();
    }
}

TEST(ScanAnimation, TicksSweepTheAreaAndRepaintOnlyTheBandUntilTheyWrap)
{
    ScanAnimationConfig config;
    config.area = QRectF(10, 20, 100, 80);
    config.accent = Qt::blue;
    config.ring = Qt::white;
    config.text = QStringLiteral("Detecting...");
    ScanAnimationItem animation(config);
    EXPECT_TRUE(animation.timer()->isActive());
    EXPECT_EQ(animation.timer()->interval(), 8);
    EXPECT_EQ(animation.timer()->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(animation.sparkles().size(), 4);

    animation.onTick();
    EXPECT_DOUBLE_EQ(animation.progress(), 400.0 / 100 / 120);
    EXPECT_DOUBLE_EQ(animation.angle(), 3);

    EXPECT_EQ(animation.repaintRect(0.9, 0.1), config.area) << "a wrap repaints everything";

    config.area = QRectF(10, 20, 1000, 400);
    ScanAnimationItem wide(config);
    const QRectF band = wide.repaintRect(0.2, 0.3);
    EXPECT_LT(band.width(), config.area.width() / 2) << "the band and the label, not the whole area";
    EXPECT_DOUBLE_EQ(band.left(), 10 + 1000 * 0.15 - 6);
    EXPECT_TRUE(band.contains(wide.labelRect()));
    // The label stays centred even when it is wider than the area.
    EXPECT_GT(animation.labelRect().width(), 100.0);
    EXPECT_DOUBLE_EQ(animation.labelRect().center().x(), 60.0);
}

TEST(ScanAnimation, TheSparkleLayerStaysBoundedOnAHugeArea)
{
    struct Case
    {
        QRectF area;
        bool fullSize;
    };
    const Case cases[] = {{QRectF(0, 0, 1920, 1080), true},
                          {QRectF(0, 0, 100.5, 50.2), true},
                          {QRectF(0, 0, 7680, 4320), false},
                          {QRectF(0, 0, 20000, 300), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.area.width()).arg(c.area.height()).toStdString());
        ScanAnimationConfig config;
        config.area = c.area;
        ScanAnimationItem animation(config);
        const QSize layer = animation.sparkleLayer().size();
        if (c.fullSize) {
            EXPECT_EQ(layer, c.area.size().toSize().expandedTo(
                                 QSize(int(std::ceil(c.area.width())), int(std::ceil(c.area.height())))));
            continue;
        }
        EXPECT_LE(double(layer.width()) * layer.height(), ScanAnimationItem::kMaxLayerPixels * 1.01);
        EXPECT_NEAR(double(layer.width()) / layer.height(), c.area.width() / c.area.height(),
                    c.area.width() / c.area.height() * 0.01)
            << "the area's shape";
    }
}
