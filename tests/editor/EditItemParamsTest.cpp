#include "EditorTestKinds.h"

#include "support/LogCapture.h"

#include <QTransform>

#include <gtest/gtest.h>

using velmo::test::BareParams;
using velmo::test::LogCapture;
using velmo::test::ParamsProbe;

namespace {

using Map = QMap<QString, QVariant>;

// An item whose first recording has happened: "Color" red, z 3, at (5, 6).
struct RecordedProbe
{
    RecordedProbe()
    {
        probe.setZValue(3);
        probe.setPos(5, 6);
        probe.setParam(QStringLiteral("Color"), QColor(Qt::red));
        probe.takeChanges();
    }
    ParamsProbe probe;
};

} // namespace

TEST(EditItemParamsSet, EffectiveValueDecidesWhetherAnythingChanges)
{
    struct Case
    {
        const char* name;
        QVariant value;
        bool commit;
        bool pendingAfter;
        QVariant committedAfter;
    };
    const Case cases[] = {
        {"same as recorded", QColor(Qt::red), false, false, QColor(Qt::red)},
        {"new value waits", QColor(Qt::blue), false, true, QColor(Qt::red)},
        {"committed at once", QColor(Qt::blue), true, false, QColor(Qt::blue)},
    };
    for (const Case& c : cases) {
        RecordedProbe r;
        r.probe.setParam(QStringLiteral("Color"), c.value, c.commit);
        EXPECT_EQ(r.probe.changesMap().contains(QStringLiteral("Color")), c.pendingAfter) << c.name;
        EXPECT_EQ(r.probe.dumpSaveParams().value(QStringLiteral("Color")), c.pendingAfter ? c.value : c.committedAfter)
            << c.name;
        EXPECT_EQ(r.probe.getParam(QStringLiteral("Color")), c.value) << c.name;
    }
}

TEST(EditItemParamsSet, CommitDropsAPendingValueOfTheKey)
{
    RecordedProbe r;
    r.probe.setParam(QStringLiteral("Color"), QColor(Qt::blue));
    r.probe.setParam(QStringLiteral("Color"), QColor(Qt::green), true);
    EXPECT_FALSE(r.probe.hasPendingChanges());
    EXPECT_EQ(r.probe.getParam(QStringLiteral("Color")), QVariant(QColor(Qt::green)));
}

TEST(EditItemParamsGet, InvalidValuesFallThrough)
{
    ParamsProbe probe;
    probe.loadSaveParams(Map{{QStringLiteral("A"), 1}, {QStringLiteral("B"), QVariant()}});
    probe.markParamChanged(QStringLiteral("A"));
    EXPECT_EQ(probe.getParam(QStringLiteral("A")), QVariant(1)) << "an invalid pending value reads the recorded one";
    EXPECT_FALSE(probe.hasParam(QStringLiteral("A"))) << "but the key counts as removed";
    EXPECT_EQ(probe.getParam(QStringLiteral("B"), 7), QVariant(7));
    EXPECT_FALSE(probe.hasParam(QStringLiteral("B")));
    EXPECT_EQ(probe.getParam(QStringLiteral("C"), QStringLiteral("d")), QVariant(QStringLiteral("d")));
}

TEST(EditItemParamsTake, FirstTakeOfANewItemHoldsZValueAndPos)
{
    ParamsProbe probe;
    probe.setZValue(65537);
    probe.setPos(12, 34);
    probe.setParam(QStringLiteral("ItemID"), QStringLiteral("TestBox.1"));
    const Map previous = probe.takeChanges();
    EXPECT_EQ(previous.keys(), (QStringList{"ItemID", "Pos", "ZValue"}));
    for (const QVariant& value : previous) {
        EXPECT_FALSE(value.isValid());
    }
    EXPECT_EQ(probe.getParam(QStringLiteral("ZValue")).toDouble(), 65537.0);
    EXPECT_EQ(probe.getParam(QStringLiteral("Pos")).toPointF(), QPointF(12, 34));
    EXPECT_TRUE(probe.takeChanges().isEmpty()) << "setting nothing new records nothing";
}

TEST(EditItemParamsTake, NoGraphicsItemMeansNoAutomaticKeys)
{
    BareParams bare;
    bare.setParam(QStringLiteral("A"), 1);
    EXPECT_EQ(bare.takeChanges().keys(), QStringList{"A"});
}

TEST(EditItemParamsRestore, UndoAndRedoSwapValues)
{
    RecordedProbe r;
    r.probe.setParam(QStringLiteral("Color"), QColor(Qt::blue));
    r.probe.setParam(QStringLiteral("Width"), 4);
    const Map oldValues = r.probe.takeChanges();
    EXPECT_EQ(oldValues.value(QStringLiteral("Color")), QVariant(QColor(Qt::red)));
    EXPECT_FALSE(oldValues.value(QStringLiteral("Width")).isValid());

    const Map newValues = r.probe.restoreParams(oldValues);
    EXPECT_EQ(r.probe.getParam(QStringLiteral("Color")), QVariant(QColor(Qt::red)));
    EXPECT_FALSE(r.probe.hasParam(QStringLiteral("Width"))) << "a key that did not exist is absent again";
    ASSERT_FALSE(r.probe.applied.isEmpty());
    EXPECT_TRUE(r.probe.applied.last().restoring);
    EXPECT_EQ(r.probe.applied.last().params, oldValues);

    r.probe.restoreParams(newValues);
    EXPECT_EQ(r.probe.getParam(QStringLiteral("Color")), QVariant(QColor(Qt::blue)));
    EXPECT_EQ(r.probe.getParam(QStringLiteral("Width")), QVariant(4));
}

TEST(EditItemParamsRestore, MarkedKeyComesBackByUndo)
{
    RecordedProbe r;
    r.probe.setParam(QStringLiteral("EmbeddedText"), QStringLiteral("note"), true);
    r.probe.markParamChanged(QStringLiteral("EmbeddedText"));
    const Map oldValues = r.probe.takeChanges();
    EXPECT_FALSE(r.probe.hasParam(QStringLiteral("EmbeddedText")));
    r.probe.restoreParams(oldValues);
    EXPECT_EQ(r.probe.getParam(QStringLiteral("EmbeddedText")), QVariant(QStringLiteral("note")));
}

TEST(EditItemParamsWarnings, PendingChangesAtDumpAndRestore)
{
    LogCapture log;
    RecordedProbe r;
    r.probe.setParam(QStringLiteral("Color"), QColor(Qt::blue));
    EXPECT_EQ(r.probe.dumpSaveParams().value(QStringLiteral("Color")), QVariant(QColor(Qt::blue)));
    EXPECT_TRUE(log.contains(QStringLiteral("[EditItemParams::dumpSaveParams] mChangesMap is not empty")));
    EXPECT_TRUE(log.contains(QStringLiteral("mChangesMap: ")));
    EXPECT_TRUE(r.probe.hasPendingChanges()) << "the dump leaves the pending map";

    r.probe.restoreParams(Map{{QStringLiteral("Width"), 2}});
    EXPECT_TRUE(log.contains(QStringLiteral("[EditItemParams::restoreParams] mChangesMap is not empty")));
    EXPECT_TRUE(log.contains(QStringLiteral("[EditItemParams::restoreParams] Key: Color")));
}

TEST(EditItemParamsLoad, GraphicsStateFollowsTheMap)
{
    struct Case
    {
        const char* name;
        Map map;
        double z;
        QPointF pos;
        QTransform transform;
        bool warnsTransform;
    };
    const QTransform rotated = QTransform().rotate(30);
    const QTransform perspective(1, 0, 0.001, 0, 1, 0, 0, 0, 1);
    const Case cases[] = {
        {"all three", Map{{"ZValue", 65540.0}, {"Pos", QPointF(3, 4)}, {"Transform", rotated}}, 65540, {3, 4},
         rotated, false},
        {"wrong types read as defaults", Map{{"ZValue", QStringLiteral("high")}, {"Pos", 5}}, 0, {0, 0},
         QTransform(), false},
        {"perspective is refused", Map{{"Transform", perspective}}, 0, {0, 0}, QTransform(), true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        ParamsProbe probe;
        probe.loadSaveParams(c.map);
        EXPECT_EQ(probe.zValue(), c.z) << c.name;
        EXPECT_EQ(probe.pos(), c.pos) << c.name;
        EXPECT_EQ(probe.transform(), c.transform) << c.name;
        EXPECT_EQ(log.contains(QStringLiteral("transform is not affine")), c.warnsTransform) << c.name;
        ASSERT_EQ(probe.applied.size(), 1) << c.name;
        EXPECT_FALSE(probe.applied.first().restoring) << c.name;
    }
}

TEST(EditItemParamsLoad, NoGraphicsItemWarnsAndStillApplies)
{
    LogCapture log;
    BareParams bare;
    bare.loadSaveParams(Map{{QStringLiteral("A"), 1}});
    EXPECT_TRUE(log.contains(
        QStringLiteral("[EditItemParams::loadSaveParams] dynamic_cast<QGraphicsItem*>(this) failed")));
    EXPECT_EQ(bare.applies, 1);
}
