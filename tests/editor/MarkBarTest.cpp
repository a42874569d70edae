// The tool bar of an annotation canvas: radio and action-button groups, the tool buttons made
// from the kind registry and the stored tool order, the manager's bar with its "Undo" button and
// the option layer of the selected tool.
#include "EditorTestKinds.h"

#include "actions/BtnActionInfoWithConf.h"
#include "actionsbar/ActionsBar.h"
#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/BtnActionGroup.h"
#include "editor/BtnEditItemGroup.h"
#include "editor/BtnRadioGroup.h"
#include "editor/EditCtrlSizePresets.h"
#include "editor/EditItemCustomShape.h"
#include "editor/EditItemOrder.h"
#include "editor/FloatPanelBtnActionGroup.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/items/geometry/GeometryActions.h"
#include "editor/items/geometry/MarkGeometryConfig.h"
#include "notification/JuxToastsMessage.h"
#include "platform/kits/JuxIconButton.h"
#include "support/LogCapture.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"
#include "widget/DotLabelWidthFloatPanel.h"
#include "widget/JuxPopupButton.h"

#include <QApplication>
#include <QGridLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using velmo::test::LogCapture;
using velmo::test::TestBoxItem;
using velmo::test::TestCanvas;

namespace {

// What a group announced, in order: "+mode" selected, "-mode" unselected.
void recordRadio(BtnRadioGroup& group, QStringList& log)
{
    QObject::connect(&group, &BtnRadioGroup::sigSelected,
                     [&log](QVariant mode, QAbstractButton*, QAbstractButton*) { log << "+" + mode.toString(); });
    QObject::connect(&group, &BtnRadioGroup::sigUnSelected,
                     [&log](QVariant mode, QAbstractButton*, QAbstractButton*) { log << "-" + mode.toString(); });
}

struct RadioCase
{
    const char* name;
    int members;
    bool exclusive;
    int checkedFirst; // member clicked to set up, -1 none
    int clicked;
    QStringList expected;
    int checkedAfter; // -1: none checked
};

} // namespace

TEST(BtnRadioGroup, ClicksFollowTheGroupRules)
{
    const RadioCase cases[] = {
        {"exclusive pair toggles to the other", 2, true, 0, 0, {"-a", "+b"}, 1},
        {"exclusive three keep their member", 3, true, 0, 0, {}, 0},
        {"free group may end empty", 2, false, 0, 0, {"-a"}, -1},
        {"choosing another unselects the first", 3, true, 0, 2, {"-a", "+c"}, 2},
    };
    for (const RadioCase& c : cases) {
        BtnRadioGroup group;
        group.exclusive = c.exclusive;
        std::vector<std::unique_ptr<QPushButton>> buttons;
        const QStringList modes{"a", "b", "c"};
        for (int i = 0; i < c.members; ++i) {
            buttons.push_back(std::make_unique<QPushButton>());
            group.addButton(buttons.back().get(), modes.at(i));
        }
        buttons.at(c.checkedFirst)->click();
        QStringList log;
        recordRadio(group, log);
        buttons.at(c.clicked)->click();
        EXPECT_EQ(log, c.expected) << c.name;
        for (int i = 0; i < c.members; ++i) {
            EXPECT_EQ(buttons.at(i)->isChecked(), i == c.checkedAfter) << c.name << " member " << i;
        }
    }
}

TEST(BtnRadioGroup, SetModeAnnouncesTheChangeAndTheSameModeAgain)
{
    BtnRadioGroup group;
    QPushButton rect, ellipse;
    group.addButton(&rect, 2);
    group.addButton(&ellipse, 3);
    QStringList log;
    recordRadio(group, log);
    group.setMode(2);
    group.setMode(3);
    group.setMode(3);
    EXPECT_EQ(log, (QStringList{"+2", "-2", "+3", "+3"}));
    EXPECT_FALSE(rect.isChecked());
    EXPECT_TRUE(ellipse.isChecked());
}

TEST(BtnActionInfo, AreaListsSortByOrderAndReadUnknownAreasAsTheBar)
{
    BtnActionInfo a, b, c, d, e;
    a.flags = 0x100 | 5;
    b.flags = 0x000 | 3; // no area: the bar
    c.flags = 0x400 | 5; // unknown area: the bar, after a
    d.flags = 0x200 | 1;
    e.flags = 0x300 | 0;
    const QList<BtnActionInfo*> all{&a, &b, &c, &d, &e};
    EXPECT_EQ(btnActionInfosOfArea(all, BtnActionInfo::AreaBar), (QList<BtnActionInfo*>{&b, &a, &c}));
    EXPECT_EQ(btnActionInfosOfArea(all, BtnActionInfo::AreaPanel), (QList<BtnActionInfo*>{&d}));
    EXPECT_EQ(btnActionInfosOfArea(all, BtnActionInfo::AreaHidden), (QList<BtnActionInfo*>{&e}));
}

TEST(BtnActionInfo, FlagsKeptInASettingAreWrittenOnlyWhenTheyChangeAndRestored)
{
    static BtnActionInfoWithConf info("Test.ActBarFlag.MarkBar", 0xE600, 7, 0x100, 4, "Test", -1);
    if (!ConfStorage::instance()->contains(info.configKey)) {
        info.registerConf();
    }
    int writes = 0;
    ConfStorage::instance()->setConfChangedCallback(info.configKey,
                                                    [&writes](const QString&, const ConfValue*) { ++writes; });
    info.setFlag(BtnActionInfo::kPanelButtonFlag, true);
    EXPECT_EQ(info.flags, 0x100 | 4 | BtnActionInfo::kPanelButtonFlag);
    info.setFlag(BtnActionInfo::kPanelButtonFlag, true);
    EXPECT_EQ(writes, 1) << "the same flags again write nothing";
    BtnActionInfoWithConf::restoreDefaults({&info});
    EXPECT_EQ(info.flags, 0x100 | 4);
    ConfStorage::instance()->setConfChangedCallback(info.configKey, nullptr);
}

namespace {

// Descriptors of a finish-button row: `bar` on the bar, `panel` in the panel, one hidden.
struct ActionRow
{
    ActionRow(int bar, int panel)
    {
        for (int i = 0; i < bar + panel + 1; ++i) {
            auto info = std::make_unique<BtnActionInfo>();
            info->id = i;
            info->icon = QChar(0xE600 + i);
            info->flags = (i < bar ? 0x100 : i < bar + panel ? 0x200 : 0x300) | (10 - i % 10);
            list.append(info.get());
            owned.push_back(std::move(info));
        }
    }
    QList<BtnActionInfo*> list;
    std::vector<std::unique_ptr<BtnActionInfo>> owned;
};

QList<QVariant> valuesOf(const QList<QAbstractButton*>& buttons, int area)
{
    QList<QVariant> values;
    for (QAbstractButton* b : buttons) {
        if (b->property("BtnActionArea").toInt() == area) {
            values << b->property("BtnActionGroupValue");
        }
    }
    return values;
}

} // namespace

TEST(BtnActionGroup, WithoutOverflowPanelEntriesGetNoButton)
{
    ActionRow row(2, 3);
    ActionsBar bar;
    BtnActionGroup group(&row.list, &bar, 0, false);
    EXPECT_EQ(valuesOf(group.buttons(), 256), (QList<QVariant>{1, 0})) << "by order";
    EXPECT_TRUE(valuesOf(group.buttons(), 512).isEmpty());
    EXPECT_EQ(group.dotLabel(), nullptr);
}

TEST(BtnActionGroup, OverflowEntriesFillThePanelFiveToARowBehindTheDotLabel)
{
    ActionRow row(2, 6);
    ActionsBar bar;
    BtnActionGroup group(&row.list, &bar, 0, true);
    ASSERT_NE(group.overflowPanel(), nullptr);
    EXPECT_EQ(valuesOf(group.buttons(), 512).size(), 6);
    QGridLayout* grid = group.overflowPanel()->grid();
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 5);
    QWidget* main = bar.getLayer(0)->findChild<QWidget*>(QStringLiteral("MainWidget"));
    ASSERT_NE(main, nullptr);
    QLayout* rowLayout = main->layout();
    EXPECT_EQ(rowLayout->itemAt(rowLayout->count() - 1)->widget(), group.dotLabel()) << "the dot label comes last";

    QSignalSpy triggered(&group, &BtnActionGroup::sigTriggered);
    group.buttons().first()->click();
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered.at(0).at(0), QVariant(1));
}

TEST(BtnActionGroup, RefreshShowsAMovedEntryOnTheBarBeforeTheDotLabel)
{
    ActionRow row(2, 2);
    ActionsBar bar;
    BtnActionGroup group(&row.list, &bar, 0, true);
    row.list.at(3)->flags = 0x100 | 9; // the order of entry 1: after it, by list order
    group.refreshButtons();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(valuesOf(group.buttons(), 256), (QList<QVariant>{1, 3, 0}));
    EXPECT_EQ(valuesOf(group.buttons(), 512), (QList<QVariant>{2}));
    QLayout* rowLayout = bar.getLayer(0)->findChild<QWidget*>(QStringLiteral("MainWidget"))->layout();
    EXPECT_EQ(rowLayout->itemAt(rowLayout->count() - 1)->widget(), group.dotLabel());
}

TEST(BtnActionGroup, SelectionModeTargetStandsForTheLastChosenPanelButton)
{
    ActionRow row(1, 3);
    row.list.at(2)->flags |= BtnActionInfo::kPanelButtonFlag;
    ActionsBar bar;
    BtnActionGroup group(&row.list, &bar, 1, true);
    ASSERT_NE(group.targetButton(), nullptr);
    QList<QAbstractButton*> panel;
    for (QAbstractButton* b : group.buttons()) {
        if (b->property("BtnActionArea").toInt() == 512) {
            panel << b;
        }
    }
    ASSERT_EQ(panel.size(), 3);
    EXPECT_EQ(group.targetButton()->property("TargetBtn").value<QObject*>(), panel.at(1)) << "the marked one";
    panel.at(2)->click();
    EXPECT_EQ(group.targetButton()->property("TargetBtn").value<QObject*>(), panel.at(2));
    EXPECT_TRUE(group.targetButton()->isChecked());
    EXPECT_TRUE(row.list.at(1)->flags & BtnActionInfo::kPanelButtonFlag) << "the chosen one is marked";
    EXPECT_FALSE(row.list.at(2)->flags & BtnActionInfo::kPanelButtonFlag);
    group.targetButton()->click();
    EXPECT_FALSE(panel.at(2)->isChecked()) << "the target works the button it stands for";
}

namespace {

class MarkBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        TestBoxItem::ensureRegistered();
        ConfStorage::instance()->setToDefault(EditItemMeta::kOrderKey, false);
        resetEditItemOrderUpgradeForTest();
    }
    void TearDown() override
    {
        ConfStorage::instance()->setToDefault(EditItemMeta::kOrderKey, false);
        resetEditItemOrderUpgradeForTest();
        LocalStorage.remove(QStringLiteral("EditTypeName"));
    }
    static QJsonObject group(const QString& value, const QStringList& list)
    {
        return QJsonObject{{"value", value}, {"list", QJsonArray::fromStringList(list)}};
    }
    // The stored order as loading the configuration file would leave it (upgrade already run).
    static void storeOrder(const QJsonArray& valid)
    {
        setEditItemOrder(valid, QJsonArray());
    }
    static QStringList shown(const BtnEditItemGroup& tools)
    {
        QStringList values;
        for (JuxPopupButton* b : tools.buttons()) {
            values << b->getCurrentValue();
        }
        return values;
    }

    velmo::test::StoreFolder storeDir;
};

} // namespace

TEST_F(MarkBarTest, ToolButtonsFollowTheStoredOrderWithKnownMakeableKindsOnly)
{
    // Unbuilt is a known kind whose factories have not landed: it gets no tool.
    velmo::test::ensureUnbuiltKindRegistered();
    LogCapture log;
    storeOrder(QJsonArray{group("Nope", {"Nope", "Ghost"}), group("Unbuilt", {"Unbuilt"}),
                          group("TestBox", {"Geometry", "TestBox", "TestBox"}),
                          group("Geometry", {"Geometry", "AutoMosaic"})});
    ActionsBar bar;
    BtnEditItemGroup tools(&bar, false, true);
    EXPECT_EQ(shown(tools), (QStringList{"TestBox", "Geometry"}));
    EXPECT_EQ(tools.groupIndexes(), (QList<int>{2, 3}));
    EXPECT_TRUE(log.contains("invalid edit item value in config: Nope"));
    EXPECT_TRUE(log.contains("no valid items for button, config value: Nope"));

    // The remembered tool of the third group, by its own index, not the button's.
    emit tools.buttons().at(0)->sigValueChanged(QStringLiteral("Geometry"));
    EXPECT_EQ(getEditItemOrderValid().at(2).toObject().value("value").toString(), QStringLiteral("Geometry"));
}

TEST_F(MarkBarTest, DefaultOrderShowsTheLandedKindsInOrder)
{
    ActionsBar bar;
    BtnEditItemGroup tools(&bar, false, true);
    QStringList expected;
    for (const QStringList& kinds : EditItemMeta::toolGroups()) {
        for (const QString& kind : kinds) {
            if (EditItemMeta::get(kind)->canCreate()) {
                expected << kind;
                break;
            }
        }
    }
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(expected.first(), QStringLiteral("Geometry"));
    EXPECT_EQ(tools.buttons().size(), expected.size());
    QWidget* main = bar.getLayer(0)->findChild<QWidget*>(QStringLiteral("MainWidget"));
    for (int i = 0; i + 1 < tools.buttons().size(); ++i) {
        EXPECT_LT(main->layout()->indexOf(tools.buttons().at(i)), main->layout()->indexOf(tools.buttons().at(i + 1)));
    }
}

TEST_F(MarkBarTest, OneToolAtATimeAndItsSignals)
{
    storeOrder(QJsonArray{group("Geometry", {"Geometry"}), group("TestBox", {"TestBox"})});
    ActionsBar bar;
    BtnEditItemGroup tools(&bar, false, true);
    QStringList log;
    QObject::connect(&tools, &BtnEditItemGroup::sigSelected, [&log](QString v) { log << "+" + v; });
    QObject::connect(&tools, &BtnEditItemGroup::sigUnSelected,
                     [&log](QString v, QString next) { log << "-" + v + ">" + next; });
    tools.buttons().at(0)->mainButton()->click();
    tools.buttons().at(1)->mainButton()->click();
    EXPECT_FALSE(tools.buttons().at(0)->isSelected());
    tools.buttons().at(1)->mainButton()->click();
    tools.unSelectAll();
    EXPECT_EQ(log, (QStringList{"+Geometry", "-Geometry>TestBox", "+TestBox", "-TestBox>", "->"}));

    log.clear();
    tools.selectValue(QStringLiteral("TestBox"));
    tools.selectValue(QStringLiteral("Unknown"));
    EXPECT_EQ(log, (QStringList{"+TestBox"}));
    EXPECT_EQ(getEditItemOrderValid().at(1).toObject().value("value").toString(), QStringLiteral("TestBox"));
    tools.rebuildButtons();
    EXPECT_EQ(log, (QStringList{"+TestBox", "+TestBox"})) << "the selection survives a rebuild";
    EXPECT_TRUE(tools.buttons().at(1)->isSelected());
}

TEST_F(MarkBarTest, RecordingBlocksKindsNotAvailableWhileRecording)
{
    EditItemMeta* box = EditItemMeta::get(QStringLiteral("TestBox"));
    box->unavailableWhileRecording = true;
    storeOrder(QJsonArray{group("TestBox", {"TestBox"})});
    ActionsBar bar;
    BtnEditItemGroup tools(&bar, true, true);
    QSignalSpy selected(&tools, &BtnEditItemGroup::sigSelected);
    tools.buttons().at(0)->mainButton()->click();
    EXPECT_EQ(selected.count(), 0);
    EXPECT_TRUE(tools.currentValue().isEmpty());
    const QList<JuxToastsMessage*> toasts = bar.getLayer(0)->findChildren<JuxToastsMessage*>();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_TRUE(toasts.first()->findChild<QLabel*>() != nullptr);
    box->unavailableWhileRecording = false;
}

TEST_F(MarkBarTest, RecordingBarPutsTheToolsBeforeTheSecondGapLineAfterTheKeyboardSwitch)
{
    storeOrder(QJsonArray{group("Geometry", {"Geometry", "AutoMosaic"})});
    for (int gapLines : {1, 2, 3}) {
        ActionsBar bar;
        bar.addGapLine(0);
        auto* keys = new QLabel(bar.getLayer(0));
        keys->setObjectName(QStringLiteral("KeyboardMouseCtrlLabel"));
        bar.addWidget(keys, 0);
        QList<QWidget*> lines;
        for (int i = 0; i < gapLines; ++i) {
            bar.addWidget(new QLabel(bar.getLayer(0)), 0);
            lines << bar.addGapLine(0);
        }
        BtnEditItemGroup tools(&bar, true, true);
        ASSERT_EQ(tools.buttons().size(), 1);
        QLayout* row = bar.getLayer(0)->findChild<QWidget*>(QStringLiteral("MainWidget"))->layout();
        const int at = row->indexOf(tools.buttons().first());
        if (gapLines < 2) {
            EXPECT_EQ(at, row->count() - 1) << "appended";
        } else {
            EXPECT_EQ(at + 1, row->indexOf(lines.at(1))) << gapLines;
        }
    }
}

TEST_F(MarkBarTest, ManagerBarUndoButtonAndToolOptionLayer)
{
    TestCanvas canvas;
    ActionsBar bar;
    canvas.manage->setEditEnable(true);
    canvas.manage->initMarkBar(&bar, 0, true);
    QAbstractButton* undo = canvas.manage->undoButton();
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    ASSERT_NE(canvas.manage->toolGroup(), nullptr);
    EXPECT_EQ(bar.getLayerCount(), 1);

    canvas.manage->switchEditTypeTo(QStringLiteral("Geometry"));
    EXPECT_EQ(canvas.manage->currentEditTypeName(), QStringLiteral("Geometry"));
    EXPECT_EQ(canvas.manage->toolGroup()->currentValue(), QStringLiteral("Geometry"));
    ASSERT_EQ(bar.getLayerCount(), 2) << "the tool's options on a layer of their own";
    auto* options = qobject_cast<GeometryActions*>(canvas.manage->currentActions());
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options->penSizeCtrl(), nullptr);
    EXPECT_TRUE(bar.getLayer(1)->isAncestorOf(options->penSizeCtrl()));

    EditItem* item = EditItemMeta::get(QStringLiteral("Geometry"))->createInRect(QRectF(10, 10, 50, 40), canvas.manage);
    canvas.manage->setupNewItem(item);
    canvas.manage->unredo()->commitAdd(item);
    EXPECT_TRUE(undo->isEnabled());
    emit canvas.view->sigUndo();
    EXPECT_TRUE(canvas.manage->editItems().isEmpty()) << "the view's undo key works the button";
    EXPECT_FALSE(undo->isEnabled());
    emit canvas.view->sigRedo();
    EXPECT_EQ(canvas.manage->editItems().size(), 1);

    // A corner drag shows its radius on the bar at once; the default waits for the release.
    const double storedRadius = MarkGeometryConfig::instance().rectRoundRadius;
    static_cast<EditItemCustomShape*>(canvas.manage->editItems().first())->onRoundRadiusChanged(7);
    EXPECT_EQ(options->roundedSizeCtrl()->value(), 7);
    EXPECT_EQ(MarkGeometryConfig::instance().rectRoundRadius, storedRadius);

    canvas.manage->switchEditTypeTo(QStringLiteral("Geometry"));
    EXPECT_FALSE(canvas.manage->isEditMode()) << "the same tool again leaves edit mode";
    EXPECT_EQ(bar.getLayerCount(), 1);
}
