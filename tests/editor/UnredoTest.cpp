#include "EditorTestKinds.h"

#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "support/LogCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using velmo::test::LogCapture;
using velmo::test::TestBoxItem;
using velmo::test::TestCanvas;

namespace {

class UnredoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        TestBoxItem::ensureRegistered();
        TestBoxItem::failCreation() = false;
        unredo = canvas.manage->unredo();
        unredo->setClock([this]() { return now; });
    }
    void TearDown() override { TestBoxItem::failCreation() = false; }

    // A new box recorded as added.
    TestBoxItem* addBox(QPointF pos = QPointF(10, 10))
    {
        auto* item = static_cast<TestBoxItem*>(TestBoxItem::create(pos, canvas.manage));
        unredo->commitAdd(item);
        return item;
    }
    void resize(EditItem* item, double side)
    {
        item->setParam(QStringLiteral("Size"), QSizeF(side, side));
        unredo->commitEditChange(item);
    }
    double sideOf(const QString& id) const
    {
        EditItem* item = canvas.manage->findItemById(id);
        return item ? item->getParam(QStringLiteral("Size")).toSizeF().width() : -1;
    }

    TestCanvas canvas;
    TrigerEditItemUnredo* unredo = nullptr;
    qint64 now = 1000000;
};

} // namespace

TEST(UnredoMerge, MergeRules)
{
    enum Second
    {
        ChangeSame,
        ChangeOther,
        DeleteSame,
        ChangeSameInGroup,
    };
    struct Case
    {
        const char* name;
        bool changeFirst; // else the add of the item is the last record
        Second second;
        qint64 gapMs;
        int records;
    };
    const Case cases[] = {
        {"change 999 ms later", true, ChangeSame, 999, 3},
        {"change 1000 ms later", true, ChangeSame, 1000, 4},
        {"change right after the add", false, ChangeSame, 500, 2},
        {"another item", true, ChangeOther, 10, 4},
        {"delete after a change", true, DeleteSame, 10, 4},
        {"inside a group", true, ChangeSameInGroup, 10, 4},
    };
    initMarkEdit();
    TestBoxItem::ensureRegistered();
    for (const Case& c : cases) {
        TestCanvas canvas;
        TrigerEditItemUnredo* unredo = canvas.manage->unredo();
        qint64 now = 1000000;
        unredo->setClock([&now]() { return now; });
        auto resize = [unredo](EditItem* item, double side) {
            item->setParam(QStringLiteral("Size"), QSizeF(side, side));
            unredo->commitEditChange(item);
        };
        EditItem* other = TestBoxItem::create(QPointF(50, 50), canvas.manage);
        unredo->commitAdd(other);
        now += 5000;
        EditItem* item = TestBoxItem::create(QPointF(10, 10), canvas.manage);
        unredo->commitAdd(item);
        if (c.changeFirst) {
            now += 5000;
            resize(item, 20);
        }
        now += c.gapMs;
        switch (c.second) {
        case ChangeSame:
            resize(item, 30);
            break;
        case ChangeOther:
            resize(other, 30);
            break;
        case DeleteSame:
            item->deleteSelf();
            break;
        case ChangeSameInGroup:
            unredo->beginGroup();
            resize(item, 30);
            unredo->endGroup();
            break;
        }
        EXPECT_EQ(unredo->records().size(), c.records) << c.name;
    }
}

TEST_F(UnredoTest, LongDragIsOneRecordHoldingTheValueFromBefore)
{
    TestBoxItem* item = addBox();
    now += 5000;
    for (int step = 1; step <= 50; ++step) {
        resize(item, 10 + step);
        now += 100;
    }
    ASSERT_EQ(unredo->records().size(), 2);
    unredo->undo();
    EXPECT_EQ(sideOf(item->itemId()), 10.0);
    unredo->redo();
    EXPECT_EQ(sideOf(item->itemId()), 60.0);
}

TEST_F(UnredoTest, ChangeMergedIntoTheAddComesBackInItsLatestState)
{
    TestBoxItem* item = addBox();
    const QString id = item->itemId();
    now += 200;
    resize(item, 42);
    ASSERT_EQ(unredo->records().size(), 1);
    unredo->undo();
    EXPECT_EQ(canvas.manage->findItemById(id), nullptr);
    EXPECT_FALSE(unredo->canUndo());
    unredo->redo();
    EXPECT_EQ(sideOf(id), 42.0);
}

TEST_F(UnredoTest, NewCommitErasesTheRedoTail)
{
    TestBoxItem* item = addBox();
    now += 5000;
    resize(item, 20);
    unredo->undo();
    EXPECT_TRUE(unredo->canRedo());
    now += 5000;
    resize(item, 25);
    EXPECT_FALSE(unredo->canRedo());
    EXPECT_EQ(unredo->records().size(), 2);
}

TEST_F(UnredoTest, GroupsUndoAndRedoTogether)
{
    TestBoxItem* first = addBox();
    now += 5000;
    unredo->beginGroup();
    unredo->beginGroup(); // nested: the same group
    resize(first, 20);
    const QString secondId = addBox(QPointF(60, 60))->itemId();
    resize(first, 30);
    unredo->endGroup();
    ASSERT_EQ(unredo->records().size(), 4);
    unredo->undo();
    EXPECT_EQ(unredo->index(), 0);
    EXPECT_EQ(sideOf(first->itemId()), 10.0);
    EXPECT_EQ(canvas.manage->findItemById(secondId), nullptr);
    unredo->redo();
    EXPECT_EQ(unredo->index(), 3);
    EXPECT_EQ(sideOf(first->itemId()), 30.0);
}

TEST_F(UnredoTest, SameMillisecondWithoutGroupUndoesOneAtATime)
{
    TestBoxItem* a = addBox();
    TestBoxItem* b = addBox(QPointF(60, 60));
    Q_UNUSED(a);
    Q_UNUSED(b);
    unredo->undo();
    EXPECT_EQ(unredo->index(), 0);
}

TEST_F(UnredoTest, NothingToUndoEmitsNothing)
{
    QSignalSpy undoSpy(unredo, &TrigerEditItemUnredo::sigUndoEnable);
    QSignalSpy afterSpy(unredo, &TrigerEditItemUnredo::sigAfterUnredo);
    unredo->undo();
    unredo->redo();
    EXPECT_EQ(undoSpy.count(), 0);
    EXPECT_EQ(afterSpy.count(), 0);
}

TEST_F(UnredoTest, EnableSignalsFollowEveryStep)
{
    QSignalSpy undoSpy(unredo, &TrigerEditItemUnredo::sigUndoEnable);
    QSignalSpy redoSpy(unredo, &TrigerEditItemUnredo::sigRedoEnable);
    TestBoxItem* item = addBox();
    now += 100;
    resize(item, 20); // merged: no signal
    ASSERT_EQ(undoSpy.count(), 1);
    EXPECT_TRUE(undoSpy.last().at(0).toBool());
    EXPECT_FALSE(redoSpy.last().at(0).toBool());
    unredo->undo();
    EXPECT_FALSE(undoSpy.last().at(0).toBool());
    EXPECT_TRUE(redoSpy.last().at(0).toBool());
}

TEST_F(UnredoTest, DeleteAndItsUndo)
{
    TestBoxItem* item = addBox();
    const QString id = item->itemId();
    now += 5000;
    item->deleteSelf();
    item->deleteSelf();
    EXPECT_EQ(unredo->records().size(), 2) << "a second deleteSelf records nothing";
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(canvas.manage->findItemById(id), nullptr) << "a pending removal is gone for lookups";
    unredo->undo();
    EditItem* back = canvas.manage->findItemById(id);
    ASSERT_NE(back, nullptr) << "undo before the removal ran still brings the item back";
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas.manage->findItemById(id), back);
    EXPECT_EQ(canvas.manage->editItems().size(), 1);
}

TEST_F(UnredoTest, FailedRecreationKeepsTheSavedMap)
{
    TestBoxItem* item = addBox();
    const QString id = item->itemId();
    now += 5000;
    resize(item, 33);
    unredo->undo();
    unredo->undo();
    ASSERT_EQ(canvas.manage->findItemById(id), nullptr);
    TestBoxItem::failCreation() = true;
    unredo->redo();
    EXPECT_FALSE(unredo->records().at(0).params.isEmpty());
    TestBoxItem::failCreation() = false;
    unredo->undo();
    unredo->redo();
    EXPECT_EQ(sideOf(id), 10.0) << "the item comes back once creation works again";
}

TEST_F(UnredoTest, WarningInsideAGroupKeepsLaterApplyingSilent)
{
    TestBoxItem* kept = addBox();
    TestBoxItem* lost = addBox(QPointF(70, 70));
    now += 5000;
    unredo->beginGroup();
    resize(kept, 20);
    resize(lost, 20);
    unredo->endGroup();
    canvas.manage->deleteItem(lost); // gone without a record
    // The kept box commits from its apply hook, as kinds do after undo.
    QObject::connect(unredo, &TrigerEditItemUnredo::sigUndoEnable, unredo, [this, kept]() {
        kept->setParam(QStringLiteral("Size"), QSizeF(99, 99));
        unredo->commit(kept);
    });
    LogCapture log;
    const int before = unredo->records().size();
    unredo->undo();
    EXPECT_TRUE(log.contains(QStringLiteral("undo : can not find item with id:")));
    EXPECT_EQ(unredo->records().size(), before) << "nothing pushed while the step applied";
    EXPECT_TRUE(unredo->canRedo());
}

TEST_F(UnredoTest, CustomRecords)
{
    int undos = 0;
    int redos = 0;
    TestBoxItem* item = addBox();
    now += 5000;
    unredo->commitCustom(QStringLiteral("strip"), [&]() { ++undos; }, [&]() { ++redos; });
    unredo->commitCustom(QStringLiteral("none"), nullptr, nullptr);
    now += 5000;
    resize(item, 20);
    EXPECT_EQ(unredo->records().size(), 3);
    unredo->undo();
    unredo->undo();
    EXPECT_EQ(undos, 1);
    unredo->redo();
    EXPECT_EQ(redos, 1);
    unredo->keepCustomRecords();
    EXPECT_EQ(unredo->records().size(), 1);
    EXPECT_EQ(unredo->index(), 0);
}

TEST_F(UnredoTest, ClearCloseGroupAndDisablesBoth)
{
    addBox();
    unredo->beginGroup();
    QSignalSpy undoSpy(unredo, &TrigerEditItemUnredo::sigUndoEnable);
    unredo->clear();
    EXPECT_FALSE(unredo->isGroupOpen());
    EXPECT_FALSE(unredo->canUndo());
    ASSERT_EQ(undoSpy.count(), 1);
    EXPECT_FALSE(undoSpy.first().at(0).toBool());
}

TEST_F(UnredoTest, LoadedGroupsNeverShareIdsWithNewOnes)
{
    TrigerEditItemUnredo::setNextGroupIdForTest(-1);
    TestBoxItem* item = addBox();
    now += 5000;
    unredo->beginGroup();
    resize(item, 20);
    unredo->endGroup();
    const QByteArray saved = canvas.manage->saveToBytes();

    // A new run: the counter starts again.
    TrigerEditItemUnredo::setNextGroupIdForTest(-1);
    TestCanvas other;
    other.manage->unredo()->setClock([this]() { return now; });
    ASSERT_TRUE(other.manage->loadFromBytes(saved));
    EditItem* loaded = other.manage->findItemById(item->itemId());
    ASSERT_NE(loaded, nullptr);
    other.manage->unredo()->beginGroup();
    loaded->setParam(QStringLiteral("Size"), QSizeF(30, 30));
    other.manage->unredo()->commitEditChange(loaded);
    other.manage->unredo()->endGroup();
    other.manage->unredo()->undo();
    EXPECT_EQ(other.manage->findItemById(item->itemId())->getParam(QStringLiteral("Size")).toSizeF().width(), 20.0)
        << "the new group undoes alone";
}
