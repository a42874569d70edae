// Annotations that show what lies below them (mosaics, the spotlight's darkening) refresh by
// rendering the scene: a refresh must never set off another inside itself.
#include "PaintTestFixture.h"

#include "editor/items/mosaic/EditItemMosaicCustom.h"
#include "editor/items/spotlight/EditItemHighLight.h"
#include "editor/items/spotlight/HighLightMaskItem.h"
#include "support/LogCapture.h"

#include <functional>

using velmo::test::PaintTestFixture;

namespace {

class SourceRefreshTest : public PaintTestFixture
{
protected:
    static QVector<QPointF> line(QPointF from, QPointF to)
    {
        QVector<QPointF> points;
        for (int i = 0; i <= 16; ++i) {
            points.append(from + (to - from) * i / 16.0);
        }
        return points;
    }
    // A free-hand stroke across the arrow: the mosaic at x 100, the eraser at x 60.
    EditItem* strokeOf(const char* kind)
    {
        const double x = qstrcmp(kind, "Mosaic") == 0 ? 100 : 60;
        return gesture(kind, line(QPointF(x, 40), QPointF(x, 200)));
    }
    // Made at its first move, as the overlay makes it.
    EditItem* spotlight() { return gesture("HighLight", line(QPointF(250, 60), QPointF(350, 140))); }
};

// A box that asks the canvas for a refresh from its own refresh, as an item does whose refresh
// changes what others read.
class ChainingBox : public velmo::test::TestBoxItem
{
public:
    using TestBoxItem::TestBoxItem;
    void refreshSource() override
    {
        ++calls;
        ++depth;
        maxDepth = qMax(maxDepth, depth);
        if (calls <= askTimes) {
            manage()->refreshMosaicItems();
        }
        --depth;
    }
    int askTimes = 0;
    int calls = 0;
    int depth = 0;
    int maxDepth = 0;
};

} // namespace

TEST_F(SourceRefreshTest, ASpotlightAfterStrokesThatReadTheCanvasKeepsEveryAnnotation)
{
    struct Case
    {
        const char* name;
        QList<const char*> before;
    };
    const QList<Case> cases{
        {"mosaic", {"Mosaic"}},
        {"mosaic, eraser", {"Mosaic", "Eraser"}},
        {"eraser, mosaic", {"Eraser", "Mosaic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.manage->discardAllItems();
        drag("Arrow", QPointF(20, 100), QPointF(380, 100));
        const int before = canvas.manage->editItems().size();
        EditItem* mosaic = nullptr;
        for (const char* kind : c.before) {
            EditItem* item = strokeOf(kind);
            mosaic = qstrcmp(kind, "Mosaic") == 0 ? item : mosaic;
        }
        spotlight();
        EXPECT_EQ(canvas.manage->editItems().size(), before + c.before.size() + 1);
        ASSERT_NE(HighLightMaskItem::find(canvas.manage), nullptr);
        const QImage image = exportImage();
        EXPECT_EQ(image.pixel(300, 80), kRight) << "inside the spotlight";
        EXPECT_LT(qRed(image.pixel(300, 200)), qRed(kRight) / 2) << "outside the spotlight";
        if (c.before.contains("Eraser")) {
            EXPECT_EQ(image.pixel(60, 100), kLeft) << "the eraser shows the canvas, not the arrow";
        }
        ASSERT_NE(mosaic, nullptr);
        mosaic->asGraphicsItem()->hide();
        EXPECT_NE(image, exportImage()) << "the mosaic changes nothing";
    }
}

TEST_F(SourceRefreshTest, TheMosaicsBelowARefreshOnlyForARealChangeOfTheSpotlight)
{
    auto* mosaic = dynamic_cast<EditItemMosaicCustom*>(strokeOf("Mosaic"));
    ASSERT_NE(mosaic, nullptr);
    EditItem* area = spotlight();
    struct Case
    {
        const char* what;
        std::function<void()> act;
        bool refreshed;
    };
    const QList<Case> cases{
        {"asked again with nothing changed", [this] { HighLightMaskItem::refreshMask(canvas.manage); }, false},
        {"its item selected again", [area] { area->onSelected(); }, false},
        {"moved", [area] { area->offsetBy(QPoint(10, 0), false); }, true},
        {"hidden", [area] { area->asGraphicsItem()->hide(); }, true},
    };
    for (const Case& c : cases) {
        const qint64 key = mosaic->mosaicBrush().textureImage().cacheKey();
        c.act();
        EXPECT_EQ(mosaic->mosaicBrush().textureImage().cacheKey() != key, c.refreshed) << c.what;
    }
}

TEST_F(SourceRefreshTest, ARefreshAskedForDuringARefreshRunsAfterItNotInside)
{
    struct Case
    {
        int askTimes;
        int calls;
        bool warned;
    };
    // Asked once: one more pass. Asked every time: the second pass is the last, with a warning.
    const Case cases[] = {{0, 1, false}, {1, 2, false}, {1000, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "asks " << c.askTimes);
        canvas.manage->discardAllItems();
        auto* box = new ChainingBox(QPointF(10, 10), canvas.manage);
        box->askTimes = c.askTimes;
        velmo::test::LogCapture log;
        canvas.manage->refreshMosaicItems();
        EXPECT_EQ(box->maxDepth, 1);
        EXPECT_EQ(box->calls, c.calls);
        EXPECT_EQ(log.contains(QStringLiteral("Refreshing changed the sources again")), c.warned);
    }
}
