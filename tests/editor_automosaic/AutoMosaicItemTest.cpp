#include "AutoMosaicTestFixture.h"

#include "editor/items/automosaic/EditItemPathAutoMosaic.h"
#include "editor/items/automosaic/EditItemRectAutoMosaic.h"
#include "saving/PaintFlags.h"
#include "saving/PixmapUtils.h"

#include <QImage>

using velmo::test::AutoMosaicTestFixture;
using velmo::test::TestCanvas;

namespace {

class AutoMosaicItem : public AutoMosaicTestFixture
{
protected:
    // Phone (with an outline), e-mail and plain text in a 300x200 area at (50, 40).
    QVector<Object> threeObjects() const
    {
        return {object(ObjDetPhone, QRectF(10, 10, 100, 20),
                       {QPointF(10, 10), QPointF(110, 10), QPointF(110, 30)}),
                object(ObjDetEmail, QRectF(10, 50, 120, 20)), object(ObjDetText, QRectF(10, 90, 80, 20))};
    }
    static constexpr QPointF kMaskPos{50, 40};
    const QRectF kMask{0, 0, 300, 200};

    // Whether the canvas at a scene point still shows the checkerboard's pure black or white
    // (rendered without the object selector, as a screenshot action hides it first).
    static bool looksUncovered(QGraphicsScene* scene, QPointF scenePoint)
    {
        QList<QGraphicsItem*> hidden;
        for (QGraphicsItem* item : scene->items()) {
            if (dynamic_cast<JuxMosaicObjDetGraphicItem*>(item) && item->isVisible()) {
                item->hide();
                hidden << item;
            }
        }
        const QImage shot =
            RenderSceneImage(scene, QSize(), QRectF(0, 0, 400, 300), QPainterFlag::NoItemBoard).toImage();
        for (QGraphicsItem* item : hidden) {
            item->show();
        }
        const QRgb a = shot.pixel(scenePoint.toPoint());
        const QRgb b = shot.pixel(scenePoint.toPoint() + QPoint(1, 0));
        return (qGray(a) < 10 || qGray(a) > 245) && (qGray(b) < 10 || qGray(b) > 245) && a != b;
    }
};

} // namespace

TEST_F(AutoMosaicItem, PrivacyPreselectionIsOneUndoStepOfTheFirstResultOnly)
{
    EditItemAutoMosaic* item = newItem(canvas);
    TrigerEditItemUnredo* unredo = canvas.manage->unredo();
    item->applyDetectedObjects(threeObjects(), kMask, kMaskPos);
    EXPECT_EQ(maskedFlags(item), (QVector<bool>{true, true, false}));
    ASSERT_EQ(regionItems(item), 2);
    EXPECT_NE(dynamic_cast<EditItemPathAutoMosaic*>(item->regions()[0].item), nullptr)
        << "outline of three points";
    EXPECT_NE(dynamic_cast<EditItemRectAutoMosaic*>(item->regions()[1].item), nullptr);
    EXPECT_FALSE(looksUncovered(canvas.scene, kMaskPos + QPointF(60, 60)));
    EXPECT_TRUE(looksUncovered(canvas.scene, kMaskPos + QPointF(40, 100))) << "plain text stays readable";

    unredo->undo();
    EXPECT_EQ(maskedFlags(item), (QVector<bool>{false, false, false}));
    EXPECT_EQ(regionItems(item), 0);
    EXPECT_TRUE(looksUncovered(canvas.scene, kMaskPos + QPointF(60, 60)));
    unredo->redo();
    EXPECT_EQ(maskedFlags(item), (QVector<bool>{true, true, false}));
    EXPECT_EQ(regionItems(item), 2);

    // A later detection of the same item adds no undo step.
    now += 5000;
    unredo->undo();
    unredo->redo();
    const bool couldUndo = unredo->canUndo();
    item->applyDetectedObjects(threeObjects(), kMask, kMaskPos + QPointF(1, 0));
    unredo->undo();
    EXPECT_EQ(maskedFlags(item), (QVector<bool>{false, false, false}))
        << "the undo is still the first result's";
    EXPECT_TRUE(couldUndo);
}

TEST_F(AutoMosaicItem, WithoutThePrivacySettingNothingIsMasked)
{
    GlobalSettings::instance().mark.autoProcessPrivacyMosaic = false;
    EditItemAutoMosaic* item = newItem(canvas);
    item->applyDetectedObjects(threeObjects(), kMask, kMaskPos);
    EXPECT_EQ(maskedFlags(item), (QVector<bool>{false, false, false}));
    EXPECT_TRUE(item->isDetectionCompleted());
    EXPECT_FALSE(item->isDetecting());
    // Nothing masked is no step of its own: one undo takes back the item's creation.
    canvas.manage->unredo()->undo();
    EXPECT_TRUE(canvas.manage->editItems().isEmpty());
}

TEST_F(AutoMosaicItem, ObjectsAreClippedToTheMaskAndEmptyOnesDropped)
{
    EditItemAutoMosaic* item = newItem(canvas);
    item->applyDetectedObjects({object(ObjDetURL, QRectF(280, 190, 50, 50)),
                                object(ObjDetIP, QRectF(400, 0, 10, 10)),
                                object(ObjDetQRCode, QRectF(-5, -5, 20, 20))},
                               kMask, kMaskPos);
    ASSERT_EQ(item->objects().size(), 2);
    EXPECT_EQ(item->objects()[0].rect, QRectF(280, 190, 20, 10));
    EXPECT_EQ(item->objects()[1].rect, QRectF(0, 0, 15, 15));
    EXPECT_EQ(maskedFlags(item), (QVector<bool>{true, true}));
}

TEST_F(AutoMosaicItem, ClicksToggleRegionsEachAsOneUndoStep)
{
    GlobalSettings::instance().mark.autoProcessPrivacyMosaic = false;
    EditItemAutoMosaic* item = newItem(canvas);
    TrigerEditItemUnredo* unredo = canvas.manage->unredo();
    item->applyDetectedObjects(threeObjects(), kMask, kMaskPos);

    struct Step
    {
        const char* name;
        QVector<QRectF> rects;
        bool masked;
        QVector<bool> flags;
    };
    const Step steps[] = {
        {"mask the e-mail", {QRectF(11, 50, 120, 20)}, true, {false, true, false}},
        {"unmask it again", {QRectF(10, 50, 120, 20)}, false, {false, false, false}},
        {"a rectangle matching nothing adds a region",
         {QRectF(200, 150, 40, 40)},
         true,
         {false, false, false, true}},
        {"outside the mask changes nothing", {QRectF(400, 400, 10, 10)}, true, {false, false, false, true}},
    };
    QVector<QVector<bool>> history{maskedFlags(item)};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        item->setRectsMasked(step.rects, step.masked);
        now += 5000;
        EXPECT_EQ(maskedFlags(item), step.flags);
        EXPECT_EQ(item->isRectMasked(step.rects), step.masked && step.name != steps[3].name);
        history << maskedFlags(item);
    }
    EXPECT_EQ(regionItems(item), 1);
    // Back through the three recorded steps (the last one recorded nothing).
    for (int i = 2; i >= 0; --i) {
        unredo->undo();
        EXPECT_EQ(maskedFlags(item), history[i]) << "undo to state " << i;
    }
}

TEST_F(AutoMosaicItem, DraggingAnEdgeMovesTheRegionAndUndoRestoresBoth)
{
    EditItemAutoMosaic* item = newItem(canvas);
    item->applyDetectedObjects(threeObjects(), kMask, kMaskPos);
    now += 5000;
    QVector<Object> moved = item->objects();
    moved[1].rect = QRectF(10, 50, 200, 20);
    item->onObjectEditStarted(1);
    EXPECT_FALSE(item->regions()[1].item->asGraphicsItem()->isVisible()) << "hidden while dragging";
    item->onObjectsChanging(moved);
    item->onObjectEditFinished();
    EXPECT_EQ(item->regions()[1].rect, QRectF(10, 50, 200, 20));
    ASSERT_NE(item->regions()[1].item, nullptr);
    EXPECT_TRUE(item->regions()[1].item->asGraphicsItem()->isVisible());
    EXPECT_FALSE(looksUncovered(canvas.scene, kMaskPos + QPointF(190, 60)));

    canvas.manage->unredo()->undo();
    EXPECT_EQ(item->objects()[1].rect, QRectF(10, 50, 120, 20));
    EXPECT_EQ(item->regions()[1].rect, QRectF(10, 50, 120, 20));
    EXPECT_TRUE(item->regions()[1].masked);
    EXPECT_TRUE(looksUncovered(canvas.scene, kMaskPos + QPointF(190, 60)));
}

TEST_F(AutoMosaicItem, SavedFormBringsBackRegionsObjectsAndMask)
{
    EditItemAutoMosaic* item = newItem(canvas);
    item->applyDetectedObjects(threeObjects(), kMask, kMaskPos);
    item->setRectsMasked({QRectF(10, 90, 80, 20)}, true);
    const QMap<QString, QVariant> saved = item->dumpSaveParams();

    TestCanvas other;
    addCheckerboard(other);
    EditItem* loaded = other.manage->addItemByData(saved);
    auto* copy = dynamic_cast<EditItemAutoMosaic*>(loaded);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(maskedFlags(copy), (QVector<bool>{true, true, true}));
    EXPECT_EQ(copy->maskGeometry(), kMask);
    EXPECT_EQ(copy->maskPos(), kMaskPos);
    EXPECT_EQ(copy->objects().size(), 3);
    EXPECT_EQ(regionItems(copy), 3);
    EXPECT_TRUE(copy->isDetectionCompleted());
    ASSERT_NE(copy->objectSelector(), nullptr) << "ready, hidden";
    EXPECT_FALSE(copy->isObjectSelectorVisible());
    EXPECT_FALSE(looksUncovered(other.scene, kMaskPos + QPointF(40, 100)));
}

TEST_F(AutoMosaicItem, SavedRegionsOutsideTheMaskAreMovedOrDropped)
{
    EditItemAutoMosaic* item = newItem(canvas);
    item->applyDetectedObjects(threeObjects(), kMask, kMaskPos);
    QMap<QString, QVariant> saved = item->dumpSaveParams();
    // Mask coordinates: inside; scene coordinates of a point inside the mask; outside both.
    saved.insert(QStringLiteral("AutoMosaic.StateData"),
                 AutoMosaicState::writeRegions({{QRectF(10, 10, 20, 20), true, nullptr},
                                                {QRectF(320, 200, 20, 20), true, nullptr},
                                                {QRectF(600, 600, 20, 20), true, nullptr}}));
    TestCanvas other;
    auto* copy = dynamic_cast<EditItemAutoMosaic*>(other.manage->addItemByData(saved));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->regions().size(), 2);
    EXPECT_EQ(copy->regions()[0].rect, QRectF(10, 10, 20, 20));
    EXPECT_EQ(copy->regions()[1].rect, QRectF(270, 160, 20, 20));
}

TEST_F(AutoMosaicItem, DamagedSavedStateLoadsWhatIsWhole)
{
    EditItemAutoMosaic* item = newItem(canvas);
    item->applyDetectedObjects(threeObjects(), kMask, kMaskPos);
    QMap<QString, QVariant> saved = item->dumpSaveParams();
    QByteArray state = saved.value(QStringLiteral("AutoMosaic.StateData")).toByteArray();
    state[0] = char(0x7f); // the count now claims two billion regions
    saved.insert(QStringLiteral("AutoMosaic.StateData"), state);
    saved.insert(QStringLiteral("AutoMosaic.CachedObjects"), QByteArray("{\"not\":\"an array\"}"));
    TestCanvas other;
    auto* copy = dynamic_cast<EditItemAutoMosaic*>(other.manage->addItemByData(saved));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(maskedFlags(copy), (QVector<bool>{true, true, false}));
    EXPECT_TRUE(copy->objects().isEmpty());
    EXPECT_EQ(copy->objectSelector(), nullptr) << "no objects, nothing to choose";
}

TEST_F(AutoMosaicItem, RegionItemsFollowTheToolDefaults)
{
    EditItemAutoMosaic* item = newItem(canvas);
    item->applyDetectedObjects(threeObjects(), kMask, kMaskPos);
    struct Case
    {
        const char* name;
        int storedMode;
        int usedMode;
    };
    const Case cases[] = {{"blur", 1, 1}, {"mosaic", 0, 0}, {"unknown mode reads as mosaic", 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfStorage::instance()->set(MarkAutoMosaicConfig::instance().key("MosaicMode"), c.storedMode);
        item->initParams();
        for (const AutoMosaicRegion& region : item->regions()) {
            if (region.item) {
                EXPECT_EQ(region.item->getParam(QStringLiteral("MosaicMode")).toInt(), c.usedMode);
                EXPECT_EQ(region.item->asGraphicsItem()->zValue(), item->zValue());
            }
        }
    }
    item->saveParamsToConfig();
    EXPECT_EQ(MarkAutoMosaicConfig::instance().mosaicMode, 0) << "the stored mode is repaired";
}

TEST_F(AutoMosaicItem, ARegionItemAtZeroPaintsNothingUntilItTakesAPositiveZ)
{
    EditItemRectAutoMosaic rect(QPointF(10, 10), canvas.manage);
    rect.setSelectionRect(QRectF(10, 10, 50, 50));
    rect.refreshSource();
    EXPECT_EQ(rect.mosaicBrush().style(), Qt::NoBrush);
    rect.setZValue(70000);
    rect.refreshSource();
    EXPECT_NE(rect.mosaicBrush().style(), Qt::NoBrush);

    rect.setZValue(0);
    rect.hide();

    EditItemPathAutoMosaic path(QPointF(10, 10), canvas.manage);
    path.setZValue(70000);
    path.refreshSource();
    EXPECT_TRUE(looksUncovered(canvas.scene, QPointF(30, 30))) << "an empty outline paints nothing";
    QPainterPath outline;
    outline.addRect(QRectF(10, 10, 50, 50));
    path.setOutline(outline);
    EXPECT_FALSE(looksUncovered(canvas.scene, QPointF(30, 30)));
}

// The regions' brushes are cut from one rendering of the canvas below them: each is the brush its
// own rendering gives, pixel for pixel, in every mode, for outlines and rectangles, over
// antialiased text set off the pixel grid.
TEST_F(AutoMosaicItem, ABrushCutFromTheOneRenderingIsTheOneItsOwnRenderingGives)
{
    auto* text = canvas.scene->addSimpleText(QStringLiteral("Quarterly garden report 4521"));
    text->setPos(12.3, 47.6);
    text->setZValue(-0.5);
    EditItemAutoMosaic* item = newItem(canvas);
    const QVector<Object> objects = {
        object(ObjDetPhone, QRectF(10.5, 40.25, 120, 22), {QPointF(10.5, 40.25), QPointF(130.5, 41), QPointF(129, 62)}),
        object(ObjDetEmail, QRectF(0, 0, 300, 200)), object(ObjDetQRCode, QRectF(200.4, 10.6, 61.3, 61.3))};
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "mosaic" : "blur");
        ConfStorage::instance()->set(MarkAutoMosaicConfig::instance().key("MosaicMode"), mode);
        item->applyDetectedObjects(objects, kMask, kMaskPos);
        ASSERT_EQ(regionItems(item), objects.size());
        // The selector above is no annotation: every rendering of the regions leaves it out.
        item->hideObjectSelector();
        for (const AutoMosaicRegion& region : item->regions()) {
            QBrush cut;
            QBrush own;
            if (auto* rect = dynamic_cast<EditItemRectAutoMosaic*>(region.item)) {
                cut = rect->mosaicBrush();
                rect->refreshMosaicBrush();
                own = rect->mosaicBrush();
            } else if (auto* path = dynamic_cast<EditItemPathAutoMosaic*>(region.item)) {
                cut = path->mosaicBrush();
                path->refreshMosaicBrush();
                own = path->mosaicBrush();
            }
            ASSERT_NE(own.style(), Qt::NoBrush) << qPrintable(QStringLiteral("%1").arg(region.rect.x()));
            EXPECT_EQ(cut.transform(), own.transform());
            EXPECT_TRUE(cut.textureImage() == own.textureImage()) << region.rect.x();
        }
    }
}
