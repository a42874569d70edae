// Every new annotation refreshes what the mosaic kinds show: a blur that finds the same picture
// below it takes its blur again instead of making it anew; a changed picture is blurred anew.
#include "PaintTestFixture.h"

#include "editor/items/mosaic/EditItemRectMosaic.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"
#include "editor/items/mosaic/MosaicBlurJob.h"

#include <QTest>

using velmo::test::PaintTestFixture;
using velmo::test::TestCanvas;

namespace {

class MosaicBlurAgainTest : public PaintTestFixture
{
protected:
    static constexpr QRectF kWhole{0, 0, 1600, 1000};
    static constexpr double kStrength = 50;

    void SetUp() override
    {
        PaintTestFixture::SetUp();
        QImage stripes(kWhole.size().toSize(), QImage::Format_RGB32);
        for (int y = 0; y < stripes.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(stripes.scanLine(y));
            for (int x = 0; x < stripes.width(); ++x) {
                line[x] = ((x / 7 + y / 11) % 2) ? qRgb(230, 40, 40) : qRgb(20, 60, 200);
            }
        }
        big.scene->addPixmap(QPixmap::fromImage(stripes))->setZValue(-1);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(big.scene, &activate);
        set(QStringLiteral("MarkBar.Mosaic.PathMode"), int(MarkMosaicConfig::Rectangle));
        set(QStringLiteral("MarkBar.Mosaic.MosaicMode"), int(MarkMosaicConfig::Blur));
        set(QStringLiteral("MarkBar.Mosaic.BlurStrength"), kStrength);
    }

    EditItemRectMosaic* newRectangle()
    {
        EditItem* item =
            EditItemMeta::get(QStringLiteral("Mosaic"))->createInRect(QRectF(300, 200, 500, 400), big.manage);
        if (item) {
            big.manage->setupNewItem(item);
        }
        return dynamic_cast<EditItemRectMosaic*>(item);
    }
    static bool settles(const EditItemRectMosaic* item)
    {
        return QTest::qWaitFor([item] { return !item->isBlurPending(); }, 20000);
    }
    // The blur made at once of what the item's brush covers.
    QImage exactBlurOf(const EditItemRectMosaic* item)
    {
        const QBrush brush = item->mosaicBrush();
        const QRectF area = brush.transform().mapRect(QRectF(QPointF(0, 0), brush.textureImage().size()));
        return big.scene->blurBrush(kStrength, item->zValue() - 0.01, area).textureImage();
    }

    TestCanvas big{kWhole};
};

TEST_F(MosaicBlurAgainTest, TheSamePictureBelowIsNotBlurredAgainAndAChangedOneIs)
{
    struct Case
    {
        const char* name;
        bool focused; // the whole canvas, blurred in the background; else the rectangle, at once
    };
    for (const Case& c : {Case{"in the background", true}, Case{"at once", false}}) {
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
        ASSERT_EQ(shown.isNull(), false);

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
        EXPECT_EQ(item->mosaicBrush().textureImage(), exactBlurOf(item));
        delete below;
    }
}

} // namespace
