// The mosaic selector under the pointer: hover highlights, clicks and boxes cover and uncover
// through setMosaic, edges are dragged with editStarted, objectsChanged and editFinished, and
// the painting of both states with the hint badge.
#include "ObjDetTestSupport.h"

#include "smarttools/objdet/ObjDetHintBadge.h"

#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace ObjDetInteractionTest {

using namespace ObjDetTestSupport;

const QRectF kBob1(10, 10, 60, 20);
const QRectF kBob2(10, 100, 60, 20);
const QRectF kBob3(10, 200, 60, 20);
const QRectF kAvatar(300, 10, 40, 40);
const QRectF kBlock(100, 50, 180, 30);
const QRectF kPhone(180, 55, 90, 20);
const QRectF kEmail(100, 150, 50, 20);

// Index 3 is the avatar, whose edges the drag tests hold.
QVector<ObjDetObject> chatObjects()
{
    return {object(ObjDetNickname, kBob1, 5, "Bob"), object(ObjDetNickname, kBob2, 5, "Bob"),
            object(ObjDetNickname, kBob3, 5, "Bob"), object(ObjDetAvatar, kAvatar, 1),
            object(ObjDetText, kBlock, 7, "call 13812345678"), object(ObjDetPhone, kPhone, 7, "13812345678"),
            object(ObjDetEmail, kEmail, 7, "13812345678")};
}

TEST(ObjDetInteraction, AClickTogglesTheWholeHighlightedGroup)
{
    SceneItem s(chatObjects());
    s.hover({30, 20});
    EXPECT_EQ(s.item->highlight(), QVector<QRectF>({kBob1, kBob2, kBob3}));
    EXPECT_FALSE(s.item->highlightCovered());
    s.press({30, 20});
    s.release({30, 20});
    ASSERT_EQ(s.recorder.mosaics.size(), 1);
    EXPECT_EQ(s.recorder.mosaics[0].first, QVector<QRectF>({kBob1, kBob2, kBob3}));
    EXPECT_TRUE(s.recorder.mosaics[0].second);
    EXPECT_TRUE(s.item->highlight().isEmpty()) << "the selection is cleared after the click";

    s.click({30, 110});
    ASSERT_EQ(s.recorder.mosaics.size(), 2);
    EXPECT_FALSE(s.recorder.mosaics[1].second) << "covered now: the click uncovers";

    s.click({200, 260});
    EXPECT_EQ(s.recorder.mosaics.size(), 2) << "a click over nothing calls nothing";
}

TEST(ObjDetInteraction, WithoutSelectSameOnlyThePickIsHighlighted)
{
    SceneItem s(chatObjects(), false);
    s.click({30, 110});
    ASSERT_EQ(s.recorder.mosaics.size(), 1);
    EXPECT_EQ(s.recorder.mosaics[0].first, QVector<QRectF>({kBob2}));
}

TEST(ObjDetInteraction, ASpecificPickGroupsOnlySpecificObjectsOfItsId)
{
    SceneItem s(chatObjects());
    s.hover({200, 65});
    EXPECT_EQ(s.item->highlight(), QVector<QRectF>({kPhone, kEmail}));
    s.hover({110, 60});
    EXPECT_EQ(s.item->highlight(), QVector<QRectF>({kBlock}));
    s.leave();
    EXPECT_TRUE(s.item->highlight().isEmpty());
}

TEST(ObjDetInteraction, ThePickIsTheSmallerObjectOrAtEqualAreaTheHigherPriority)
{
    struct Case {
        const char* name;
        QVector<ObjDetObject> objects;
        QRectF picked;
    } cases[] = {
        {"areas within 0.5: priority", {object(ObjDetButton, {0, 0, 40, 40}, 1), object(ObjDetAvatar, {0, 0, 40, 40.01}, 2)},
         {0, 0, 40, 40.01}},
        {"areas within 0.5, priority first", {object(ObjDetAvatar, {0, 0, 40, 40.01}, 2), object(ObjDetButton, {0, 0, 40, 40}, 1)},
         {0, 0, 40, 40.01}},
        {"smaller wins over priority", {object(ObjDetPhone, {0, 0, 40, 40}, 1), object(ObjDetButton, {5, 5, 20, 20}, 2)},
         {5, 5, 20, 20}},
        {"outside a polygon", {object(ObjDetPhone, {0, 0, 40, 40}, 1, {}, {{0, 0}, {10, 0}, {0, 10}}), object(ObjDetText, {0, 0, 200, 100}, 2)},
         {0, 0, 200, 100}},
    };
    for (const Case& c : cases) {
        SceneItem s(c.objects, false);
        s.hover({15, 15});
        EXPECT_EQ(s.item->highlight(), QVector<QRectF>({c.picked})) << c.name;
    }
}

TEST(ObjDetInteraction, DraggingAnEdgeReportsStartChangesAndFinishInOrder)
{
    SceneItem s(chatObjects());
    s.drag({340, 30}, {360, 34});
    const QStringList calls = s.recorder.calls;
    ASSERT_GE(calls.size(), 3);
    EXPECT_EQ(calls.first(), QStringLiteral("editStarted 3"));
    EXPECT_EQ(calls.count(QStringLiteral("editStarted 3")), 1) << "only until the object first changes";
    EXPECT_EQ(calls.mid(calls.size() - 2), QStringList({"objectsChanged", "editFinished"}));
    EXPECT_TRUE(s.recorder.mosaics.isEmpty());
    const QRectF moved(300, 10, 60, 40);
    EXPECT_EQ(s.item->cachedObjects()[3].rect, moved);
    EXPECT_EQ(s.recorder.changes.last()[3].rect, moved);
}

TEST(ObjDetInteraction, DraggingACornerMovesBothEdgesAndDropsThePolygon)
{
    QVector<ObjDetObject> objects {object(ObjDetText, {100, 100, 50, 20}, 1, "t", {{100, 100}, {150, 100}, {150, 120}, {100, 120}})};
    SceneItem s(objects);
    s.drag({100, 100}, {90, 95});
    EXPECT_EQ(s.item->cachedObjects()[0].rect, QRectF(90, 95, 60, 25));
    EXPECT_TRUE(s.item->cachedObjects()[0].polygon.isEmpty());
}

TEST(ObjDetInteraction, AnEdgeHeldWithoutAUsableDragActsAsAClick)
{
    struct Case {
        const char* name;
        QVector<QPointF> moves;
        int editStarted;
    } cases[] = {
        {"no movement", {}, 0},
        {"within one pixel", {{341, 30}}, 0},
        {"only to rectangles narrower than 2", {{301, 30}, {300, 30}, {299, 30}}, 3},
    };
    for (const Case& c : cases) {
        SceneItem s(chatObjects());
        s.hover({340, 30});
        EXPECT_TRUE(s.press({340, 30})) << c.name;
        for (const QPointF& p : c.moves) {
            EXPECT_TRUE(s.move(p)) << c.name;
        }
        s.release(c.moves.isEmpty() ? QPointF(340, 30) : c.moves.last());
        EXPECT_EQ(s.recorder.calls.count(QStringLiteral("editStarted 3")), c.editStarted) << c.name;
        EXPECT_FALSE(s.recorder.calls.contains(QStringLiteral("editFinished"))) << c.name;
        EXPECT_FALSE(s.recorder.calls.contains(QStringLiteral("objectsChanged"))) << c.name;
        ASSERT_EQ(s.recorder.mosaics.size(), 1) << c.name;
        EXPECT_EQ(s.recorder.mosaics[0].first, QVector<QRectF>({kAvatar})) << c.name;
        EXPECT_TRUE(s.recorder.mosaics[0].second) << c.name;
        EXPECT_EQ(s.item->cachedObjects()[3].rect, kAvatar) << c.name;
    }
}

TEST(ObjDetInteraction, ABoxUncoversWhenAllIsCoveredAndOtherwiseCoversTheRest)
{
    const QRectF a(10, 250, 30, 20);
    const QRectF b(50, 250, 30, 20);
    const QRectF c(90, 250, 30, 20);
    struct Case {
        const char* name;
        QPointF to;
        int boxMode;
        QVector<QRectF> set;
        bool add;
    } cases[] = {
        {"covered only", {85, 290}, 1, {a, b}, false},
        {"one uncovered among them", {130, 290}, 2, {c}, true},
        {"nothing inside", {5, 245}, 0, {}, false},
    };
    for (const Case& cs : cases) {
        SceneItem s({object(ObjDetButton, a, 1), object(ObjDetButton, b, 2), object(ObjDetButton, c, 3)});
        s.recorder.covered = {a, b};
        s.press({4, 200});
        s.move({4 + (cs.to.x() - 4) / 2, 200 + (cs.to.y() - 200) / 2});
        s.move(cs.to);
        EXPECT_EQ(s.item->boxMode(), cs.boxMode) << cs.name;
        s.release(cs.to);
        if (cs.set.isEmpty()) {
            EXPECT_TRUE(s.recorder.mosaics.isEmpty()) << cs.name;
        } else {
            ASSERT_EQ(s.recorder.mosaics.size(), 1) << cs.name;
            EXPECT_EQ(s.recorder.mosaics[0].first, cs.set) << cs.name;
            EXPECT_EQ(s.recorder.mosaics[0].second, cs.add) << cs.name;
        }
        EXPECT_EQ(s.item->boxMode(), 0) << cs.name;
    }
}

TEST(ObjDetInteraction, ADoubleClickOnBlankSpaceAsksTheOwner)
{
    SceneItem done(chatObjects());
    EXPECT_TRUE(done.doubleClick({200, 260}));
    EXPECT_EQ(done.recorder.calls, QStringList({"blankDoubleClicked"}));
    done.hover({30, 20});
    EXPECT_TRUE(done.doubleClick({30, 20}));
    EXPECT_EQ(done.recorder.calls.count(QStringLiteral("blankDoubleClicked")), 1) << "not over a highlight";

    JuxMosaicObjDetGraphicItem::Params params;
    params.rect = QRectF(0, 0, 400, 300);
    params.useCachedObjects = true;
    JuxMosaicObjDetGraphicItem scanning(params);
    QGraphicsScene scene;
    scene.addItem(&scanning);
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
    event.setButton(Qt::LeftButton);
    event.setPos({200, 260});
    event.setAccepted(false);
    scene.sendEvent(&scanning, &event);
    EXPECT_FALSE(event.isAccepted()) << "scanning without the callback: default handling";
    scene.removeItem(&scanning);
}

TEST(ObjDetInteraction, TheCursorFollowsTheEdgesUnderThePointer)
{
    struct Case {
        const char* name;
        QPointF p;
        int shape; // -1: no cursor
    } cases[] = {
        {"top left corner", {300, 10}, Qt::SizeFDiagCursor},
        {"bottom right corner", {341, 51}, Qt::SizeFDiagCursor},
        {"top right corner", {340, 10}, Qt::SizeBDiagCursor},
        {"left edge", {298, 30}, Qt::SizeHorCursor},
        {"top edge", {320, 12}, Qt::SizeVerCursor},
        {"inside", {320, 30}, -1},
        {"left edge's line beyond the object", {300, 80}, -1},
    };
    for (const Case& c : cases) {
        SceneItem s(chatObjects());
        s.hover(c.p);
        EXPECT_EQ(s.item->hasCursor(), c.shape >= 0) << c.name;
        if (c.shape >= 0) {
            EXPECT_EQ(s.item->cursor().shape(), c.shape) << c.name;
        }
    }
}

TEST(ObjDetInteraction, AScanStartedOnAnItemBuiltDoneEndsByItsTimer)
{
    JuxMosaicObjDetGraphicItem::Params params;
    params.rect = QRectF(0, 0, 400, 300);
    params.useCachedObjects = true;
    params.scanIntervalMs = 20;
    params.startDone = true;
    SceneItem s(params);
    EXPECT_EQ(s.item->state(), JuxMosaicObjDetGraphicItem::Done);
    s.item->startScan();
    EXPECT_EQ(s.item->state(), JuxMosaicObjDetGraphicItem::Scanning);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.item->state() == JuxMosaicObjDetGraphicItem::Done; }, 2000));
}

TEST(ObjDetInteraction, WhileScanningTheMouseGoesToTheDefaultHandling)
{
    JuxMosaicObjDetGraphicItem::Params params;
    params.rect = QRectF(0, 0, 400, 300);
    params.useCachedObjects = true;
    params.cachedObjects = chatObjects();
    params.scanIntervalMs = 20;
    params.selectSame = 1;
    SceneItem s(params);
    EXPECT_EQ(s.item->state(), JuxMosaicObjDetGraphicItem::Scanning);
    s.hover({30, 20});
    EXPECT_EQ(s.item->highlight().size(), 3) << "hover still picks";
    EXPECT_FALSE(s.press({30, 20}));
    s.release({30, 20});
    EXPECT_TRUE(s.recorder.mosaics.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.item->state() == JuxMosaicObjDetGraphicItem::Done; }, 2000));

    s.item->startScan();
    EXPECT_EQ(s.item->state(), JuxMosaicObjDetGraphicItem::Scanning);
    s.item->finishScan();
    EXPECT_EQ(s.item->state(), JuxMosaicObjDetGraphicItem::Done);
    EXPECT_EQ(s.item->acceptedMouseButtons(), Qt::LeftButton);
    EXPECT_TRUE(s.item->acceptHoverEvents());
}

// The item painted over white; saved for a look when VELMO_OBJDET_RENDER_DIR names a folder.
QImage render(JuxMosaicObjDetGraphicItem& item, const char* name)
{
    QImage image(item.boundingRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    const QString folder = qEnvironmentVariable("VELMO_OBJDET_RENDER_DIR");
    if (!folder.isEmpty()) {
        image.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }
    return image;
}

bool near(QColor a, QColor b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// colour over white at alpha
QColor over(QColor c)
{
    const double a = c.alphaF();
    return QColor(int(c.red() * a + 255 * (1 - a)), int(c.green() * a + 255 * (1 - a)), int(c.blue() * a + 255 * (1 - a)));
}

TEST(ObjDetInteraction, ScanningPaintsEveryObjectUnderTheHintBadge)
{
    JuxMosaicObjDetGraphicItem::Params params;
    params.rect = QRectF(0, 0, 400, 300);
    params.useCachedObjects = true;
    params.cachedObjects = chatObjects();
    params.message = QStringLiteral("Click to add/remove mosaic");
    SceneItem s(params);
    const QImage scanning = render(*s.item, "scanning");
    EXPECT_TRUE(near(scanning.pixelColor(kAvatar.center().toPoint()), over(QColor(51, 136, 255, 60))));
    EXPECT_TRUE(near(scanning.pixelColor(300, 30), QColor(51, 136, 255), 40)) << "outline";
    QPainter measure(&const_cast<QImage&>(scanning));
    ObjDetHintBadge badge;
    badge.message = params.message;
    badge.itemRect = params.rect;
    const QRectF badgeRect = badge.badgeRect(measure);
    measure.end();
    EXPECT_EQ(badgeRect, QRectF(48.5, 122.5, 303, 55));
    EXPECT_TRUE(near(scanning.pixelColor(60, 150), over(QColor(0, 0, 0, 200)))) << "badge background";
    int light = 0;
    for (int x = 60; x < 340; ++x) {
        light += scanning.pixelColor(x, 150).lightness() > 150 ? 1 : 0;
    }
    EXPECT_GT(light, 10) << "the message is written in white on the badge";

    params.message.clear();
    SceneItem quiet(params);
    EXPECT_EQ(render(*quiet.item, "scanning-no-message").pixelColor(60, 150), QColor(Qt::white));
}

TEST(ObjDetInteraction, TheBadgeOfASmallItemHoldsTheTextWithItsMarginInside)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (const QRectF& item : {QRectF(0, 0, 200, 60), QRectF(20, 30, 120, 300)}) {
        ObjDetHintBadge badge;
        badge.message = QStringLiteral("Click to add/remove mosaic");
        badge.itemRect = item;
        badge.scale = 1.5;
        const QRectF r = badge.badgeRect(painter);
        EXPECT_TRUE(item.contains(r)) << item.width();
        EXPECT_LT(r.width(), item.width()) << item.width();
        EXPECT_LE(r.width(), 1.5 * 303.0);
        EXPECT_LE(r.height(), 1.5 * 55.0);
        EXPECT_GT(r.height(), 2 * 1.5 * 16 * 0.85 * 0.85) << "the margin on both sides of at least one line";
    }
}

TEST(ObjDetInteraction, DonePaintsTheHighlightInTheColoursOfItsCover)
{
    SceneItem s(chatObjects());
    EXPECT_EQ(render(*s.item, "done-idle"), [] {
        QImage white(400, 300, QImage::Format_ARGB32);
        white.fill(Qt::white);
        return white;
    }());
    s.hover({320, 30});
    const QImage uncovered = render(*s.item, "done-hover-uncovered");
    EXPECT_TRUE(near(uncovered.pixelColor(320, 30), over(QColor(229, 62, 48, 128))));
    s.click({320, 30});
    s.hover({320, 30});
    EXPECT_TRUE(s.item->highlightCovered());
    const QImage covered = render(*s.item, "done-hover-covered");
    EXPECT_TRUE(near(covered.pixelColor(320, 30), over(QColor(103, 194, 58, 128))));
    EXPECT_EQ(covered.pixelColor(30, 20), QColor(Qt::white)) << "other objects are not drawn";

    s.press({200, 250});
    s.move({250, 290});
    const QImage box = render(*s.item, "done-box");
    EXPECT_TRUE(near(box.pixelColor(225, 270), over(QColor(51, 136, 255, 30))));
    s.release({250, 290});
}

} // namespace ObjDetInteractionTest
