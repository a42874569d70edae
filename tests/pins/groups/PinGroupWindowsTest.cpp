#include "PinTestSupport.h"

#include "configuration/ConfStorage.h"
#include "pins/PinGroup.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindowRoute.h"
#include "pins/groups/ItemDelegate.h"
#include "pins/groups/PinGroupCreateDialog.h"
#include "pins/groups/PinGroupList.h"
#include "pins/groups/PinGroupManageWindow.h"
#include "pins/groups/PinGroupWindow.h"
#include "pins/groups/RemoveConfirmDialog.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "widget/ColorSelectButton.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

Qt::KeyboardModifiers gHeld = Qt::NoModifier;
Qt::KeyboardModifiers heldForTest()
{
    return gHeld;
}

class PinGroupWindowsTest : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        gHeld = Qt::NoModifier;
        PinGroupWindow::setModifierFunction(&heldForTest);
    }
    void TearDown() override
    {
        if (PinGroupManageWindow* window = PinGroupManageWindow::current()) {
            delete window;
        }
        removeGroupsButTheDefault();
        PinGroupManage* groups = PinWindowRoute::groupManage();
        PinGroup* fallback = groups->findGroup(groups->defaultGroupId());
        if (fallback &&
            (fallback->name() != QStringLiteral("Default Group") || fallback->color().isValid())) {
            QJsonObject plain = fallback->json;
            plain.insert(QStringLiteral("name"), QStringLiteral("Default Group"));
            plain.remove(QStringLiteral("color"));
            plain.insert(QStringLiteral("index"), 0);
            groups->store()->set(fallback->confKey(), plain);
        }
        PinGroupWindow::setModifierFunction(nullptr);
        PinFixture::TearDown();
    }
    PinGroupManage* groups() { return PinWindowRoute::groupManage(); }
    QString makeGroup(const QString& name, const QColor& color = QColor())
    {
        const QString id = groups()->createGroup(name, color);
        EXPECT_FALSE(id.isEmpty());
        return id;
    }
    PinWindowPixmap* pin()
    {
        QMimeData mime;
        mime.setImageData(makeTestImage(80, 60, qRgb(10, 20, mSeed++)));
        bool handled = false;
        auto* made = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, &handled));
        EXPECT_NE(made, nullptr);
        if (made) {
            made->show();
        }
        return made;
    }
    // Pins made in the current group and then moved to the group (on screen there).
    QList<int> pinsIn(const QString& groupId, int count)
    {
        QList<int> ids;
        for (int i = 0; i < count; ++i) {
            PinWindowPixmap* p = pin();
            ids << p->recordId();
            route()->movePinToGroup(p->recordId(), groupId);
        }
        settle();
        return ids;
    }
    int rowsOf(const QString& groupId) const
    {
        return countRows(QStringLiteral("\"group\" = '%1'").arg(groupId));
    }
    int mSeed = 30;
};

TEST_F(PinGroupWindowsTest, ActionTextPadsTheCountsAroundTheSlash)
{
    struct Case
    {
        int onScreen, total;
        const char* expected;
    };
    const Case cases[] = {{3, 12, "Work\t   3/12"}, {3, 5, "Work\t   3/5 "}, {12, 15, "Work\t  12/15"}};
    for (const Case& c : cases) {
        PinGroup group(QStringLiteral("Work"));
        group.onScreenCount = c.onScreen;
        group.totalCount = c.total;
        EXPECT_EQ(PinGroupManage::groupActionText(&group), QString::fromUtf8(c.expected));
    }
}

TEST_F(PinGroupWindowsTest, GroupActionsCarryTheIdCountsAndTheCurrentMark)
{
    const QString work = makeGroup(QStringLiteral("Work"), QColor(250, 3, 15));
    pinsIn(work, 2);
    pin();
    QObject owner;
    QList<QAction*> actions;
    groups()->createGroupActions(actions, &owner);
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->property("PinGroupID").toString(), groups()->defaultGroupId());
    EXPECT_TRUE(actions[0]->isChecked()) << "the current group without colour is checked";
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Default Group\t   1/1 "));
    EXPECT_EQ(actions[1]->property("PinGroupID").toString(), work);
    EXPECT_FALSE(actions[1]->isCheckable());
    EXPECT_FALSE(actions[1]->icon().isNull());
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Work\t   2/2 "));
}

TEST_F(PinGroupWindowsTest, AReorderListMissingIdsPutsThoseGroupsLast)
{
    const QString a = makeGroup(QStringLiteral("A"));
    const QString b = makeGroup(QStringLiteral("B"));
    groups()->setGroupOrder({b, groups()->defaultGroupId()});
    EXPECT_EQ(groups()->groupIds(), (QStringList{b, groups()->defaultGroupId(), a}));
    EXPECT_EQ(groups()->findGroup(a)->index(), 3);
    EXPECT_EQ(groups()->store()->get<QJsonObject>(QStringLiteral("PinGroup.") + b).value("index").toInt(), 0)
        << "the new order is in the store, so it survives a restart";
}

TEST_F(PinGroupWindowsTest, CreateDialogRefusesEmptyAndTakenNamesThenCreatesAndSwitches)
{
    PinGroupCreateDialog dialog;
    EXPECT_FALSE(dialog.createButton()->isEnabled());
    dialog.onCreate();
    EXPECT_EQ(dialog.errorLabel()->text(), QStringLiteral("Group name can't be empty"));
    dialog.nameEdit()->setText(QStringLiteral("Default Group"));
    EXPECT_TRUE(dialog.errorLabel()->text().isEmpty()) << "editing clears the error";
    dialog.onCreate();
    EXPECT_EQ(dialog.errorLabel()->text(), QStringLiteral("Group name already exists"));
    EXPECT_EQ(groups()->groups().size(), 1u);

    dialog.nameEdit()->setText(QStringLiteral("default group"));
    dialog.colorBox()->setChecked(true);
    dialog.colorButton()->setColor(QColor(114, 204, 87));
    dialog.switchBox()->setChecked(true);
    route();
    dialog.onCreate();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const PinGroup* made = groups()->findGroup(dialog.createdId());
    ASSERT_NE(made, nullptr) << "a name differing only in case is a new name";
    EXPECT_EQ(made->color(), QColor(114, 204, 87));
    EXPECT_EQ(groups()->currentGroupId(), made->id());
    const QJsonObject stored = groups()->store()->get<QJsonObject>(made->confKey());
    EXPECT_EQ(stored.value("name").toString(), QStringLiteral("default group"));
    EXPECT_EQ(stored.value("color").toString(), QStringLiteral("ff72cc57"));
}

TEST_F(PinGroupWindowsTest, GetNewGroupRunsModallyAndReportsTheNewId)
{
    QTimer::singleShot(0, []() {
        PinGroupCreateDialog* open = PinGroupCreateDialog::openDialog();
        ASSERT_NE(open, nullptr);
        open->nameEdit()->setText(QStringLiteral("Work"));
        QTest::keyClick(open->nameEdit(), Qt::Key_Return);
    });
    QString id;
    EXPECT_EQ(PinGroupCreateDialog::getNewGroup(nullptr, &id), 1);
    ASSERT_NE(groups()->findGroup(id), nullptr);
    EXPECT_EQ(groups()->findGroup(id)->name(), QStringLiteral("Work"));
}

TEST_F(PinGroupWindowsTest, RemovingWithMoveGivesTheRowsToTheTarget)
{
    const QString work = makeGroup(QStringLiteral("Work"));
    const QString home = makeGroup(QStringLiteral("Home"));
    pinsIn(work, 2);
    RemoveConfirmDialog dialog(work, nullptr);
    ASSERT_EQ(dialog.groupsBox()->count(), 2);
    EXPECT_EQ(dialog.groupsBox()->itemData(0).toString(), groups()->defaultGroupId());
    dialog.moveBox()->setChecked(true);
    dialog.groupsBox()->setCurrentIndex(1);
    dialog.confirmButton()->click();
    EXPECT_EQ(groups()->findGroup(work), nullptr);
    EXPECT_EQ(rowsOf(home), 2);
    EXPECT_EQ(rowsOf(work), 0);
}

TEST_F(PinGroupWindowsTest, RemovingWithoutMoveDeletesRowsAndFiles)
{
    const QString work = makeGroup(QStringLiteral("Work"));
    pinsIn(work, 2);
    const int filesBefore = dataFiles().size();
    ASSERT_GT(filesBefore, 0);
    route()->removeGroup(work, QString());
    settle();
    EXPECT_EQ(rowsOf(work), 0);
    EXPECT_EQ(countRows(QString()), 0);
    EXPECT_TRUE(dataFiles().isEmpty()) << dataFiles().join(QLatin1Char(' ')).toStdString();
}

TEST_F(PinGroupWindowsTest, RemovingTheCurrentGroupFallsBackToTheDefaultGroup)
{
    for (bool move : {false, true}) {
        const QString work = makeGroup(QStringLiteral("Work"));
        route()->switchGroup(work);
        pin();
        pin();
        settle();
        ASSERT_EQ(groups()->currentGroupId(), work);
        route()->removeGroup(work, move ? groups()->defaultGroupId() : QString());
        settle();
        EXPECT_EQ(groups()->currentGroupId(), groups()->defaultGroupId()) << move;
        EXPECT_EQ(rowsOf(groups()->defaultGroupId()), move ? 2 : 0) << move;
        EXPECT_EQ(route()->pins().size(), move ? 2 : 0) << "moved pins come back on screen";
        route()->removeGroup(groups()->defaultGroupId(), QString());
        EXPECT_NE(groups()->findGroup(groups()->defaultGroupId()), nullptr) << "the default group stays";
        route()->clearPinsOnScreen();
        settle();
    }
}

TEST_F(PinGroupWindowsTest, ATargetThatVanishedMeanwhileSendsTheRowsToTheDefaultGroup)
{
    const QString work = makeGroup(QStringLiteral("Work"));
    const QString home = makeGroup(QStringLiteral("Home"));
    pinsIn(work, 2);
    RemoveConfirmDialog dialog(work, nullptr);
    dialog.moveBox()->setChecked(true);
    dialog.groupsBox()->setCurrentIndex(dialog.groupsBox()->findData(home));
    // Another window removes the chosen target while the question is open.
    route()->removeGroup(home, QString());
    dialog.confirmButton()->click();
    settle();
    EXPECT_EQ(rowsOf(work), 0);
    EXPECT_EQ(rowsOf(home), 0);
    EXPECT_EQ(rowsOf(groups()->defaultGroupId()), 2);
    EXPECT_EQ(route()->pins().size(), 2) << "the default group is current, so they show";
}

TEST_F(PinGroupWindowsTest, SwitchingClosesTheOldGroupsPinsAndBringsThemBack)
{
    const QString work = makeGroup(QStringLiteral("Work"));
    pin();
    pin();
    settle();
    route()->switchGroup(work);
    settle();
    EXPECT_TRUE(route()->pins().isEmpty());
    EXPECT_EQ(countRows(QStringLiteral("pinOnScreen = 1")), 2) << "their rows stay on screen";
    route()->switchGroup(groups()->defaultGroupId());
    settle();
    EXPECT_EQ(route()->pins().size(), 2);
}

TEST_F(PinGroupWindowsTest, ManagerWindowEditsTheChosenGroup)
{
    const QString work = makeGroup(QStringLiteral("Work"), QColor(250, 3, 15));
    PinGroupManageWindow::showManageWindow();
    PinGroupManageWindow* window = PinGroupManageWindow::current();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->list()->count(), 2);
    EXPECT_EQ(window->list()->currentRow(), 0) << "the current group's row";
    EXPECT_TRUE(window->removeButton()->isHidden());
    EXPECT_FALSE(window->defaultLabel()->isHidden());

    window->list()->setCurrentRow(1);
    EXPECT_FALSE(window->removeButton()->isHidden());
    EXPECT_EQ(window->nameEdit()->text(), QStringLiteral("Work"));
    EXPECT_TRUE(window->colorBox()->isChecked());

    window->nameEdit()->setText(QStringLiteral("Default Group"));
    window->onApply();
    EXPECT_EQ(window->errorLabel()->text(), QStringLiteral("Group name already exists"));
    window->nameEdit()->clear();
    window->onApply();
    EXPECT_EQ(window->errorLabel()->text(), QStringLiteral("Group name can't be empty"));

    window->nameEdit()->setText(QStringLiteral("Office"));
    window->colorBox()->setChecked(false);
    window->onApply();
    const PinGroup* group = groups()->findGroup(work);
    EXPECT_EQ(group->name(), QStringLiteral("Office"));
    EXPECT_FALSE(group->color().isValid()) << "an unchecked colour removes it";
    EXPECT_FALSE(groups()->store()->get<QJsonObject>(group->confKey()).contains("color"));
    EXPECT_TRUE(window->list()->item(1)->text().startsWith(QStringLiteral("Office")));

    // Dragging the row to the top stores the new order.
    QListWidgetItem* moved = window->list()->takeItem(1);
    window->list()->insertItem(0, moved);
    window->onRowsMoved();
    EXPECT_EQ(groups()->groupIds().first(), work);
}

TEST_F(PinGroupWindowsTest, RefreshedListFollowsTheGroupsAndShowsCounts)
{
    const QString work = makeGroup(QStringLiteral("Work"));
    pinsIn(work, 3);
    QListWidget list;
    PinGroupList::refreshGroupList(&list, 1.0, true);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->data(Qt::UserRole).toString(), work);
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("Work         "));
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(groups()->findGroup(work)->onScreenCount, 3);
    EXPECT_EQ(ItemDelegate::countText(3, 3), QStringLiteral(" 3/3    "));
    route()->removeGroup(work, QString());
    PinGroupList::refreshGroupList(&list, 1.0, true);
    EXPECT_EQ(list.count(), 1);
}

TEST_F(PinGroupWindowsTest, SwitcherWithoutModifiersSwitchesAfterItsCountdown)
{
    const QString work = makeGroup(QStringLiteral("Work"));
    pin();
    settle();
    route()->showGroupSwitchWindow();
    QPointer<QWidget> window = route()->groupSwitchWindow();
    auto* switcher = qobject_cast<PinGroupWindow*>(window.data());
    ASSERT_NE(switcher, nullptr);
    EXPECT_TRUE(switcher->openedWithoutModifiers());
    EXPECT_FALSE(switcher->progress()->isHidden());
    EXPECT_EQ(switcher->list()->currentItem()->data(Qt::UserRole).toString(), work)
        << "opening highlights the group after the current one";
    QElapsedTimer timer;
    timer.start();
    while (window && timer.elapsed() < 3000) {
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_TRUE(window.isNull()) << "faded out and deleted";
    EXPECT_EQ(groups()->currentGroupId(), work);
    settle();
    EXPECT_TRUE(route()->pins().isEmpty());
}

TEST_F(PinGroupWindowsTest, SwitcherStepsWhileCtrlIsHeldAndSwitchesOnRelease)
{
    const QString a = makeGroup(QStringLiteral("A"));
    makeGroup(QStringLiteral("B"));
    gHeld = Qt::ControlModifier;
    for (int i = 0; i < 4; ++i) {
        route()->showGroupSwitchWindow();
    }
    auto* switcher = qobject_cast<PinGroupWindow*>(route()->groupSwitchWindow());
    ASSERT_NE(switcher, nullptr);
    EXPECT_TRUE(switcher->progress()->isHidden());
    // Four steps from the default group over three groups wrap round to "A".
    EXPECT_EQ(switcher->list()->currentItem()->data(Qt::UserRole).toString(), a);
    QKeyEvent stillHeld(QEvent::KeyRelease, Qt::Key_QuoteLeft, Qt::ControlModifier);
    QCoreApplication::sendEvent(switcher, &stillHeld);
    EXPECT_EQ(groups()->currentGroupId(), groups()->defaultGroupId());
    gHeld = Qt::NoModifier;
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    QCoreApplication::sendEvent(switcher, &released);
    EXPECT_EQ(groups()->currentGroupId(), a);
}

TEST_F(PinGroupWindowsTest, EscapeClosesTheSwitcherWithoutSwitching)
{
    makeGroup(QStringLiteral("Work"));
    route()->showGroupSwitchWindow();
    QPointer<QWidget> window = route()->groupSwitchWindow();
    ASSERT_FALSE(window.isNull());
    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &escape);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window.isNull();
        },
        5000));
    EXPECT_EQ(groups()->currentGroupId(), groups()->defaultGroupId());
}

} // namespace
