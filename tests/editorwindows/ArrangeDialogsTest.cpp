#include "actions/ActionBarButtons.h"
#include "actions/BtnActionInfoWithConf.h"
#include "actions/ScreenShotActBarConf.h"
#include "configuration/ConfStorage.h"
#include "editor/EditItemMeta.h"
#include "editor/EditItemOrder.h"
#include "editor/InitMarkEdit.h"
#include "editor/arrange/ActionItemWidget.h"
#include "editor/arrange/BtnEditItemGroupConfigWidget.h"
#include "editor/arrange/EditButtonsDialog.h"
#include "editor/arrange/EditItemColumn.h"
#include "editor/arrange/EditItemIconLabel.h"
#include "editor/arrange/EditItemOrderNotifier.h"
#include "support/ScopedCatalogue.h"
#include "support/StoreFolder.h"
#include "support/WindowFit.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxStyledComboBox.h"
#include "widget/WidgetTextFit.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QMimeData>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// --- the feature-area dialog ---------------------------------------------------------------------

TEST(EditButtonsDialogRules, AChangedModeMovesTheRowBehindItsGroup)
{
    struct Case
    {
        QList<int> modes; // the row's new mode already in place
        int row;
        int target;
    };
    const Case cases[] = {
        {{0, 0, 0, 1}, 3, 3},    // last row to "In More Menu" stays
        {{0, 2, 0, 0}, 1, 3},    // middle row to "Always Hide" goes below all
        {{0, 0, 1, 1, 0}, 4, 2}, // back to "Always Show": behind the last shown row
        {{1, 1, 0, 2}, 2, 0},    // the only shown row goes to the top
        {{0, 1, 2, 1}, 3, 2},    // behind the last "In More Menu" row
        {{2}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EditButtonsDialog::targetForMode(c.modes, c.row), c.target) << c.row;
    }
}

TEST(EditButtonsDialogRules, ADroppedRowTakesItsModeFromItsNeighbours)
{
    struct Case
    {
        QList<int> modes; // after the drop; the dropped row at `target`
        int target;
        int expected;
    };
    const Case cases[] = {
        {{2, 0, 0}, 0, 0}, // at the top: the row below decides
        {{0, 0, 1}, 2, 1}, // at the end: keeps its mode
        {{2, 0, 2}, 1, 2}, // between two hidden rows
        {{0, 0, 1}, 1, 0}, // between shown and "more": keeps "Always Show"
        {{0, 2, 1}, 1, 0}, // a mode neither neighbour has: the upper one
        {{1}, 0, 0},       // alone
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EditButtonsDialog::modeFromNeighbours(c.modes, c.target), c.expected) << c.target;
    }
}

TEST(EditButtonsDialogRules, ConfirmNumbersEachGroupAndKeepsTheHighBits)
{
    const QList<int> oldFlags{0x10000 | 0x100 | 30, 0x400 | 5, 0x200 | 9, 0x300 | 1, 0x100 | 7};
    const QList<int> modes{0, 0, 1, 2, 0};
    const QList<int> expected{0x10000 | 0x100 | 0, 0x100 | 1, 0x200 | 0, 0x300 | 0, 0x100 | 2};
    EXPECT_EQ(EditButtonsDialog::appliedFlags(oldFlags, modes), expected);
}

TEST(EditButtonsDialogRules, UnknownAreasAreShownAndSortedWithTheBar)
{
    BtnActionInfo a;
    a.flags = 0x200 | 1;
    BtnActionInfo b;
    b.flags = 0x400 | 5;
    BtnActionInfo c;
    c.flags = 0x100 | 3;
    EXPECT_EQ(EditButtonsDialog::displayOrder({&a, &b, &c}), (QList<BtnActionInfo*>{&c, &b, &a}));
    EXPECT_EQ(ActionItemWidget::modeOfArea(b.area()), ActionItemWidget::AlwaysShow);
}

class EditButtonsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        infos = ActionBarButtons::registerImageEditButtons();
        BtnActionInfoWithConf::restoreDefaults(infos);
    }
    void TearDown() override { BtnActionInfoWithConf::restoreDefaults(infos); }

    QList<BtnActionInfo*> infos;
};

TEST_F(EditButtonsDialogTest, ConfirmingTheDefaultsUnchangedStoresTheOrdersZeroToFive)
{
    EditButtonsDialog dialog(&infos, nullptr);
    ASSERT_EQ(dialog.rows().size(), 6);
    EXPECT_EQ(dialog.rows().first()->info()->id.toInt(), 1001);
    dialog.onApplyChanges();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QList<int> stored;
    for (BtnActionInfo* info : infos) {
        stored.append(
            ConfStorage::instance()->get<int>(static_cast<BtnActionInfoWithConf*>(info)->configKey));
    }
    EXPECT_EQ(stored, (QList<int>{256, 257, 258, 259, 260, 261}));
}

// The tip below the rows ran past the dialog's fixed width ("...to change v").
TEST_F(EditButtonsDialogTest, EveryTextShowsWholeAtTheDialogsSize)
{
    EditButtonsDialog dialog(&infos, nullptr);
    dialog.fitToScreen();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QList<velmo::test::FitFault> faults = velmo::test::windowFitFaults(&dialog);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(velmo::test::describeFaults(faults));
}

// The rows' lists widen to their entries once shown, after the dialog took its width: in German
// the rows then scrolled sideways under the cut lists.
struct ButtonsDialogCase
{
    const char* language;
    bool screenshotBar;
};

class EditButtonsDialogInLanguage : public ::testing::TestWithParam<ButtonsDialogCase>
{
};

TEST_P(EditButtonsDialogInLanguage, TheRowsShowWholeWithoutScrollingSideways)
{
    const velmo::test::ScopedCatalogue catalogue(GetParam().language);
    ASSERT_TRUE(catalogue.ok());
    QList<BtnActionInfo*> infos;
    if (GetParam().screenshotBar) {
        for (BtnActionInfoWithConf* info : GetScreenShotActBarButtons()) {
            infos.append(info);
        }
    } else {
        infos = ActionBarButtons::registerImageEditButtons();
    }
    EditButtonsDialog dialog(&infos, nullptr);
    dialog.fitToScreen();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* rows = dialog.findChild<QScrollArea*>(QStringLiteral("ActionItemsScroll"));
    ASSERT_NE(rows, nullptr);
    // The refit follows the lists' widening by one turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !WidgetTextFit::scrollsSideways(rows); }, 5000))
        << "rows need " << rows->widget()->minimumSizeHint().width() << " px in a view of "
        << rows->viewport()->width();
    const QList<velmo::test::FitFault> faults = velmo::test::windowFitFaults(&dialog);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(velmo::test::describeFaults(faults));
}

INSTANTIATE_TEST_SUITE_P(
    EveryBarAndLanguage, EditButtonsDialogInLanguage,
    ::testing::Values(ButtonsDialogCase{nullptr, true}, ButtonsDialogCase{"de-de", true},
                      ButtonsDialogCase{"zh-cn", true}, ButtonsDialogCase{nullptr, false},
                      ButtonsDialogCase{"de-de", false}, ButtonsDialogCase{"zh-cn", false}),
    [](const ::testing::TestParamInfo<ButtonsDialogCase>& info) {
        const std::string language = info.param.language ? std::string(info.param.language) : "en";
        return std::string(info.param.screenshotBar ? "Screenshot_" : "ImageEdit_") +
               (language == "de-de"   ? "de"
                : language == "zh-cn" ? "zh"
                                      : "en");
    });

TEST_F(EditButtonsDialogTest, AHiddenRowMovesDownAndIsStoredHidden)
{
    EditButtonsDialog dialog(&infos, nullptr);
    ActionItemWidget* save = dialog.rows().at(3);
    ASSERT_EQ(save->info()->id.toInt(), 1004);
    save->setVisibilityMode(ActionItemWidget::AlwaysHide);
    EXPECT_EQ(dialog.rows().last(), save);
    dialog.onApplyChanges();
    EXPECT_EQ(save->info()->flags, 0x300);
    EXPECT_EQ(infos.at(5)->flags, 0x100 | 4); // "Copy and close" moved up to order 4
}

TEST_F(EditButtonsDialogTest, RestoreDefaultsStaysEvenWhenCancelled)
{
    infos.at(0)->setFlags(0x300 | 2);
    {
        EditButtonsDialog dialog(&infos, nullptr);
        EXPECT_EQ(dialog.rows().last()->info(), infos.at(0));
        dialog.onRestoreDefaults();
        EXPECT_EQ(dialog.rows().first()->info(), infos.at(0));
        dialog.reject();
    }
    EXPECT_EQ(infos.at(0)->flags, 0x100 | 10);
}

TEST_F(EditButtonsDialogTest, AnUnknownStoredAreaShowsAsAlwaysShowAndConfirmRewritesIt)
{
    infos.at(2)->setFlags(0x20000 | 0x400 | 25);
    EditButtonsDialog dialog(&infos, nullptr);
    ActionItemWidget* row = nullptr;
    for (ActionItemWidget* candidate : dialog.rows()) {
        if (candidate->info() == infos.at(2)) {
            row = candidate;
        }
    }
    ASSERT_TRUE(row);
    EXPECT_EQ(row->visibilityCombo()->currentIndex(), 0);
    dialog.onApplyChanges();
    EXPECT_EQ(infos.at(2)->flags & 0xFF00, 0x100);
    EXPECT_EQ(infos.at(2)->flags & ~0xFFFF, 0x20000);
}

// --- the tool-bar dialog -------------------------------------------------------------------------

class ToolBarDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
        LocalStorage.set(QString::fromLatin1(BtnEditItemGroupConfigWidget::kSingleColumnTipKey), true);
        ConfStorage::instance()->setToDefault(EditItemMeta::kOrderKey, false);
        dialog = BtnEditItemGroupConfigWidget::open(false, nullptr);
    }
    void TearDown() override
    {
        if (dialog) {
            dialog->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ConfStorage::instance()->setToDefault(EditItemMeta::kOrderKey, false);
    }

    static QList<QStringList> columnNames(BtnEditItemGroupConfigWidget* widget)
    {
        QList<QStringList> names;
        for (EditItemColumn* column : widget->columns()) {
            names.append(column->editItemNames());
        }
        return names;
    }
    static QList<QStringList> storedLists()
    {
        QList<QStringList> lists;
        for (const QJsonValue& group : getEditItemOrderValid()) {
            QStringList list;
            for (const QJsonValue& name : group.toObject().value(QStringLiteral("list")).toArray()) {
                list.append(name.toString());
            }
            lists.append(list);
        }
        return lists;
    }

    velmo::test::StoreFolder dir;
    QPointer<BtnEditItemGroupConfigWidget> dialog;
};

TEST_F(ToolBarDialogTest, TheDefaultOrderShowsSevenColumnsAndNoRecycledTools)
{
    ASSERT_TRUE(dialog);
    QList<int> sizes;
    for (const QStringList& names : columnNames(dialog)) {
        sizes.append(names.size());
    }
    EXPECT_EQ(sizes, (QList<int>{2, 2, 3, 2, 1, 2, 1}));
    EXPECT_TRUE(dialog->recycleNames().isEmpty());
    // 72 per column and 96 besides: 600 pixels at ratio 1.
    const double r = dialog->pixelRatio();
    EXPECT_EQ(dialog->width(), int(64 * 7 * r + 56 * r + 64 * r + 32 * r));
    if (qFuzzyCompare(r, 1.0)) {
        EXPECT_EQ(dialog->width(), 600);
    }
    // Only one dialog at a time.
    EXPECT_EQ(BtnEditItemGroupConfigWidget::open(true, nullptr), dialog.data());
}

TEST_F(ToolBarDialogTest, ATrashedToolIsStoredUnderRecycleAndTheBarsAreTold)
{
    QSignalSpy told(EditItemOrderNotifier::instance(), &EditItemOrderNotifier::sigOrderChanged);
    dialog->moveEditItemToRecycle(QStringLiteral("Magnifier"));
    EXPECT_EQ(storedLists().at(2), (QStringList{QStringLiteral("Arrow"), QStringLiteral("BrokenLine")}));
    EXPECT_EQ(getEditItemOrderRecycle(), QJsonArray{QStringLiteral("Magnifier")});
    EXPECT_EQ(told.count(), 1);
    // Trashing it again changes nothing.
    dialog->moveEditItemToRecycle(QStringLiteral("Magnifier"));
    EXPECT_EQ(told.count(), 1);
}

TEST_F(ToolBarDialogTest, MovingTheOnlyToolOfAColumnRemovesTheColumn)
{
    EditItemColumn* first = dialog->columns().first();
    dialog->moveEditItemToColumn(first, QStringLiteral("Serial"), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog->columns().size(), 6);
    EXPECT_EQ(storedLists().first(), (QStringList{QStringLiteral("Geometry"), QStringLiteral("Serial"),
                                                  QStringLiteral("HighLight")}));
    EXPECT_EQ(getEditItemOrderValid().first().toObject().value(QStringLiteral("value")).toString(),
              QStringLiteral("Geometry"));
}

TEST_F(ToolBarDialogTest, ADropOnThePlusMakesALastColumnOfOneTool)
{
    dialog->moveEditItemToNewColumn(QStringLiteral("Pencil"));
    const QList<QStringList> lists = storedLists();
    ASSERT_EQ(lists.size(), 8);
    EXPECT_EQ(lists.last(), QStringList{QStringLiteral("Pencil")});
    EXPECT_EQ(lists.at(1), QStringList{QStringLiteral("Marker")});
    EXPECT_EQ(getEditItemOrderValid().last().toObject().value(QStringLiteral("value")).toString(),
              QStringLiteral("Pencil"));
}

TEST_F(ToolBarDialogTest, ReorderingColumnsStoresOnlyARealChange)
{
    QSignalSpy told(EditItemOrderNotifier::instance(), &EditItemOrderNotifier::sigOrderChanged);
    dialog->moveColumn(1, 1);
    EXPECT_EQ(told.count(), 0);
    dialog->moveColumn(0, 2);
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(storedLists().at(2), (QStringList{QStringLiteral("Geometry"), QStringLiteral("HighLight")}));
}

TEST_F(ToolBarDialogTest, ADraggedColumnLeavesAGapThatSlidesWithThePointerAndLandsThere)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    QSignalSpy told(EditItemOrderNotifier::instance(), &EditItemOrderNotifier::sigOrderChanged);
    const QList<EditItemColumn*> before = dialog->columns();
    const QList<QStringList> namesBefore = columnNames(dialog);
    QList<QPoint> places;
    for (EditItemColumn* column : before) {
        places.append(column->pos());
    }
    EditItemColumn* dragged = before.at(0);
    QWidget* row = dragged->parentWidget();

    dialog->onColumnDragStarted(dragged);
    QPointer<QWidget> gap = dialog->columnPlaceholder();
    ASSERT_TRUE(gap);
    EXPECT_EQ(gap->pos(), places.at(0));
    EXPECT_EQ(gap->height(), dragged->height());
    EXPECT_FALSE(dragged->isVisible());

    // Past the middle of the third column: the second and third slide left, the gap follows them.
    // The slide's slots come from the pixel ratio, the layout rounds each column's width: they
    // may differ by a pixel or two per column.
    constexpr int kRounding = 4;
    const EditItemColumn* third = before.at(2);
    dialog->onColumnDragging(dragged,
                             row->mapToGlobal(QPoint(third->x() + third->width() / 2 + 1, third->y() + 10)));
    EXPECT_EQ(dialog->columnDragTarget(), 2);
    EXPECT_NEAR(gap->x(), places.at(2).x(), kRounding);
    // The slide takes 150 ms; a loaded machine (a sanitized build) may take longer.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::abs(before.at(1)->x() - places.at(0).x()) <= kRounding &&
                   std::abs(before.at(2)->x() - places.at(1).x()) <= kRounding;
        },
        3000));
    EXPECT_NEAR(before.at(1)->x(), places.at(0).x(), kRounding);
    EXPECT_NEAR(before.at(2)->x(), places.at(1).x(), kRounding);
    EXPECT_NEAR(before.at(3)->x(), places.at(3).x(), kRounding) << "columns behind the gap stay";
    EXPECT_EQ(told.count(), 0) << "nothing is stored while dragging";

    dialog->onColumnDragFinished(dragged);
    EXPECT_EQ(dialog->columnPlaceholder(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gap.isNull());
    EXPECT_TRUE(dragged->isVisible());
    EXPECT_EQ(told.count(), 1);
    QList<QStringList> expected = namesBefore;
    expected.move(0, 2);
    EXPECT_EQ(storedLists(), expected);
    EXPECT_EQ(columnNames(dialog), expected);
}

TEST_F(ToolBarDialogTest, AColumnDroppedAtItsOwnPlaceStoresNothingAndReturnsToTheLayout)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    QSignalSpy told(EditItemOrderNotifier::instance(), &EditItemOrderNotifier::sigOrderChanged);
    const QList<EditItemColumn*> before = dialog->columns();
    QList<QPoint> places;
    for (EditItemColumn* column : before) {
        places.append(column->pos());
    }
    EditItemColumn* dragged = before.at(1);
    QWidget* row = dragged->parentWidget();
    dialog->onColumnDragStarted(dragged);
    const QPoint far = row->mapToGlobal(QPoint(before.last()->geometry().right() + 40, 10));
    dialog->onColumnDragging(dragged, far);
    EXPECT_EQ(dialog->columnDragTarget(), before.size() - 1);
    // Back over its own place before the release.
    dialog->onColumnDragging(dragged, row->mapToGlobal(QPoint(places.at(1).x() + 2, 10)));
    EXPECT_EQ(dialog->columnDragTarget(), 1);
    dialog->onColumnDragFinished(dragged);
    EXPECT_EQ(told.count(), 0);
    EXPECT_EQ(dialog->columns(), before);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (int i = 0; i < before.size(); ++i) {
                if (before.at(i)->pos() != places.at(i)) {
                    return false;
                }
            }
            return true;
        },
        2000));
}

TEST_F(ToolBarDialogTest, ADamagedOrderShowsEveryKnownToolOnce)
{
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QJsonArray valid{
        QJsonObject{{QStringLiteral("value"), QStringLiteral("Arrow")},
                    {QStringLiteral("list"), QJsonArray{QStringLiteral("Arrow"), QStringLiteral("NoSuchTool"),
                                                        QStringLiteral("Arrow")}}},
        QJsonObject{{QStringLiteral("value"), QStringLiteral("Arrow")},
                    {QStringLiteral("list"), QJsonArray{QStringLiteral("Arrow"), QStringLiteral("Text")}}},
        QJsonObject{{QStringLiteral("value"), QStringLiteral("Ghost")},
                    {QStringLiteral("list"), QJsonArray{QStringLiteral("Ghost")}}},
    };
    setEditItemOrder(valid, QJsonArray{QStringLiteral("Text"), QStringLiteral("Eraser")});
    dialog = BtnEditItemGroupConfigWidget::open(false, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QStringList> names = columnNames(dialog);
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(names.at(0), QStringList{QStringLiteral("Arrow")});
    EXPECT_EQ(names.at(1), QStringList{QStringLiteral("Text")});
    EXPECT_EQ(dialog->recycleNames(), QStringList{QStringLiteral("Eraser")});
}

TEST(EditItemDrops, OnlyKnownToolNamesOfSaneLengthAreTaken)
{
    initMarkEdit();
    const auto dropOf = [](const QByteArray& bytes) {
        QMimeData mime;
        mime.setData(QString::fromLatin1(EditItemIconLabel::kMimeType), bytes);
        return EditItemIconLabel::droppedName(&mime);
    };
    EXPECT_EQ(dropOf("Arrow"), QStringLiteral("Arrow"));
    EXPECT_TRUE(dropOf("NoSuchTool").isEmpty());
    EXPECT_TRUE(dropOf(QByteArray(4096, 'A')).isEmpty());
    EXPECT_TRUE(dropOf(QByteArray()).isEmpty());
    QMimeData text;
    text.setText(QStringLiteral("Arrow"));
    EXPECT_TRUE(EditItemIconLabel::droppedName(&text).isEmpty());
    std::unique_ptr<QMimeData> own(EditItemIconLabel::createMimeData(QStringLiteral("Pencil")));
    EXPECT_EQ(EditItemIconLabel::droppedName(own.get()), QStringLiteral("Pencil"));
    EXPECT_EQ(own->text(), QStringLiteral("Pencil"));
}

} // namespace
