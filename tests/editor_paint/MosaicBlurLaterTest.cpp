// Large blurs of the mosaic kinds are made on a worker thread: the item shows a draft at once,
// takes the exact blur when it is ready, and never lets a draft into an export. Any blur that
// finds the picture below it unchanged at a refresh takes its blur again instead of making it.
#include "PaintTestFixture.h"

#include "editor/items/mosaic/EditItemRectMosaic.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"
#include "editor/items/mosaic/MosaicBlurJob.h"

#include <QGraphicsDropShadowEffect>
#include <QTest>

using velmo::test::PaintTestFixture;
using velmo::test::TestCanvas;

namespace {

class MosaicBlurLaterTest : public PaintTestFixture
{
protected:
    static constexpr QRectF kWhole{0, 0, 1600, 1000};

    void SetUp() override
    {
        PaintTestFixture::SetUp();
        // A picture with edges everywhere, so that a draft differs from the exact blur.
        QImage stripes(kWhole.size().toSize(), QImage::Format_RGB32);
        for (int y = 0; y < stripes.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(stripes.scanLine(y));
            for (int x = 0; x < stripes.width(); ++x) {
                line[x] = ((x / 7 + y / 11) % 2) ? qRgb(230, 40, 40) : qRgb(20, 60, 200);
            }
        }
        auto* picture = big.scene->addPixmap(QPixmap::fromImage(stripes));
        picture->setZValue(-1);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(big.scene, &activate);
        set(QStringLiteral("MarkBar.Mosaic.PathMode"), int(MarkMosaicConfig::Rectangle));
        set(QStringLiteral("MarkBar.Mosaic.MosaicMode"), int(MarkMosaicConfig::Blur));
        set(QStringLiteral("MarkBar.Mosaic.BlurStrength"), 50.0);
    }

    // A new rectangle keeps the focus, so its brush covers the whole canvas.
    EditItemRectMosaic* newRectangle()
    {
        EditItem* item = EditItemMeta::get(QStringLiteral("Mosaic"))->createInRect(QRectF(300, 200, 500, 400), big.manage);
        if (item) {
            big.manage->setupNewItem(item);
        }
        return dynamic_cast<EditItemRectMosaic*>(item);
    }
    QImage exactWholeBlur(const EditItemRectMosaic* item, double strength)
    {
        return big.scene->blurBrush(strength, item->zValue() - 0.01, kWhole).textureImage();
    }
    // The blur made at once of what the item's brush covers.
    QImage exactBlurOf(const EditItemRectMosaic* item, double strength)
    {
        const QBrush brush = item->mosaicBrush();
        const QRectF area = brush.transform().mapRect(QRectF(QPointF(0, 0), brush.textureImage().size()));
        return big.scene->blurBrush(strength, item->zValue() - 0.01, area).textureImage();
    }
    QImage exported()
    {
        return RenderSceneImage(big.scene, QSize(), kWhole, QPainterFlag::NoItemBoard).toImage();
    }
    static bool settles(const EditItemRectMosaic* item)
    {
        return QTest::qWaitFor([item] { return !item->isBlurPending(); }, 20000);
    }

    TestCanvas big{kWhole};
};

TEST_F(MosaicBlurLaterTest, ALargeBlurShowsADraftThenTheExactBlur)
{
    EditItemRectMosaic* item = newRectangle();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->hasFocus());
    EXPECT_TRUE(item->isBlurPending());
    // The draft is smaller and enlarged by its brush to cover the canvas.
    const QBrush draft = item->mosaicBrush();
    ASSERT_EQ(draft.style(), Qt::TexturePattern);
    EXPECT_LT(draft.textureImage().width(), int(kWhole.width()));
    EXPECT_GE(draft.transform().mapRect(QRectF(QPointF(0, 0), draft.textureImage().size())).width(), kWhole.width());
    const QImage exact = exactWholeBlur(item, 50);
    ASSERT_TRUE(settles(item));
    EXPECT_EQ(item->mosaicBrush().textureImage(), exact);
    EXPECT_EQ(item->mosaicBrush().transform(), QTransform());
}

// The picture to blur is rendered a band of rows at a time: shapes smoothed at their edges, text
// and a shadow drawn from its item's whole picture must come out as in one rendering, also where
// they cross from one band into the next.
TEST_F(MosaicBlurLaterTest, APictureRenderedInBandsIsTheOneRenderedAtOnce)
{
    const int seam = MosaicBlurJob::bandRows(int(kWhole.width()));
    ASSERT_LT(seam, int(kWhole.height())) << "the canvas must take more than one band";
    auto* ring = big.scene->addEllipse(QRectF(250, seam - 140.3, 700, 281), QPen(Qt::yellow, 7.5));
    ring->setRotation(3);
    ring->setZValue(-0.5);
    auto* words = big.scene->addSimpleText(QStringLiteral("Across the seam"), QFont(QStringLiteral("DejaVu Sans"), 40));
    words->setPos(900, seam - 30);
    words->setZValue(-0.5);
    auto* shadowed = big.scene->addRect(QRectF(400, seam - 60, 300, 90), QPen(Qt::NoPen), QColor(Qt::white));
    auto* shadow = new QGraphicsDropShadowEffect;
    shadow->setBlurRadius(30);
    shadow->setOffset(0, 12);
    shadowed->setGraphicsEffect(shadow);
    shadowed->setZValue(-0.5);

    EditItemRectMosaic* item = newRectangle();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isBlurPending());
    ASSERT_TRUE(settles(item));
    EXPECT_EQ(differingPixels(item->mosaicBrush().textureImage(), exactWholeBlur(item, 50)), 0);
}

TEST_F(MosaicBlurLaterTest, AnExportRightAwayHasTheExactBlur)
{
    EditItemRectMosaic* item = newRectangle();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isBlurPending());
    const QImage atOnce = exported();
    EXPECT_FALSE(item->isBlurPending()) << "the export waited for the blur";
    ASSERT_TRUE(settles(item));
    EXPECT_EQ(atOnce, exported());
}

TEST_F(MosaicBlurLaterTest, ANewerStrengthReplacesAPendingBlur)
{
    EditItemRectMosaic* item = newRectangle();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isBlurPending());
    item->setParam(QStringLiteral("BlurStrength"), 30.0);
    item->rebuildBrush();
    ASSERT_TRUE(settles(item));
    // A late delivery of the first blur would land once the worker is idle.
    ASSERT_TRUE(QTest::qWaitFor([] { return !MosaicBlurJob::isBusy(); }, 20000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(item->mosaicBrush().textureImage(), exactWholeBlur(item, 30));
}

// What the worker still finishes for an item that is gone (its blur running, or taken over by an
// export just before) is not delivered to it.
TEST_F(MosaicBlurLaterTest, AnItemDeletedBeforeTheWorkerEndsIsLeftAlone)
{
    for (const bool exportFirst : {false, true}) {
        SCOPED_TRACE(exportFirst ? "right after an export" : "while its blur runs");
        EditItemRectMosaic* item = newRectangle();
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isBlurPending());
        if (exportFirst) {
            exported();
            ASSERT_FALSE(item->isBlurPending());
        }
        big.manage->deleteItem(item);
        // An idle worker has posted whatever it finished; it is dispatched here.
        ASSERT_TRUE(QTest::qWaitFor([] { return !MosaicBlurJob::isBusy(); }, 20000));
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(big.manage->editItems().isEmpty());
    }
}

// Every new annotation refreshes what the mosaic kinds show.
TEST_F(MosaicBlurLaterTest, TheSamePictureBelowIsNotBlurredAgainAndAChangedOneIs)
{
    struct Case
    {
        const char* name;
        bool focused; // the whole canvas, blurred on the worker; else the rectangle, at once
    };
    for (const Case& c : {Case{"on the worker", true}, Case{"at once", false}}) {
        SCOPED_TRACE(c.name);
        big.manage->discardAllItems();
        EditItemRectMosaic* item = newRectangle();
        ASSERT_NE(item, nullptr);
        if (!c.focused) {
            item->clearFocus();
        }
        ASSERT_EQ(item->hasFocus(), c.focused);
        ASSERT_TRUE(settles(item));
        const QImage shown = item->mosaicBrush().textureImage();
        ASSERT_FALSE(shown.isNull());

        const quint64 before = MosaicBlurJob::blursMade();
        big.manage->refreshMosaicItems();
        ASSERT_TRUE(settles(item));
        EXPECT_EQ(MosaicBlurJob::blursMade(), before);
        EXPECT_EQ(item->mosaicBrush().textureImage(), shown);

        auto* below = big.scene->addRect(QRectF(350, 250, 120, 90), QPen(Qt::NoPen), QColor(Qt::green));
        below->setZValue(-0.5);
        big.manage->refreshMosaicItems();
        ASSERT_TRUE(settles(item));
        EXPECT_EQ(MosaicBlurJob::blursMade(), before + 1);
        EXPECT_NE(item->mosaicBrush().textureImage(), shown);
        EXPECT_EQ(item->mosaicBrush().textureImage(), exactBlurOf(item, 50));
        delete below;
    }
}

} // namespace
