// What a list, tree or table shows in its cells, measured as the window check judges it: a cell
// whose column is narrower than its text is cut (Qt elides it), unless its own tool tip holds the
// whole text; a word-wrapping table's cell is cut when its lines are higher than its row; an entry
// that draws a picture in place of its name is not measured.
#include "widget/ComboEntriesWidth.h"
#include "widget/WidgetTextFit.h"

#include <QHeaderView>
#include <QListView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace {

enum class ViewKind
{
    List,
    IconList,
    Tree,
    Table,
};

struct CellCase
{
    const char* name;
    ViewKind kind;
    int columnWidth; // the view's width for a list
    bool tipWithText;
    bool paintsPicture;
    // What the check is to find of the cell: nothing measured, measured and whole, cut, or
    // shortened with its whole text a hover away.
    enum
    {
        NotMeasured,
        Whole,
        Cut,
        ElidedWithTip
    } expected;
    bool halfShown = false; // the view lower than the row
    int rowHeight = 0;      // a row this high, when given
};

const QString kText = QStringLiteral("31 Dec 2026 16:02:30 a rather long entry");

std::unique_ptr<QAbstractItemView> viewFor(const CellCase& c, QStandardItemModel* model)
{
    auto* item = new QStandardItem(kText);
    if (c.tipWithText) {
        item->setToolTip(kText);
    }
    if (c.paintsPicture) {
        item->setData(true, ComboEntriesWidth::kEntryPaintsPictureRole);
    }
    model->appendRow({new QStandardItem(QStringLiteral("first")), item});
    std::unique_ptr<QAbstractItemView> view;
    if (c.kind == ViewKind::List || c.kind == ViewKind::IconList) {
        auto* list = new QListView;
        list->setViewMode(c.kind == ViewKind::IconList ? QListView::IconMode : QListView::ListMode);
        list->setModel(model);
        list->setModelColumn(1);
        if (c.rowHeight > 0) {
            list->setUniformItemSizes(true);
            list->setStyleSheet(QStringLiteral("QListView::item { height: %1px; }").arg(c.rowHeight));
        }
        list->resize(c.columnWidth, c.halfShown ? 14 : 120);
        view.reset(list);
    } else if (c.kind == ViewKind::Tree) {
        auto* tree = new QTreeView;
        tree->setModel(model);
        tree->header()->setStretchLastSection(false);
        tree->setColumnWidth(1, c.columnWidth);
        tree->resize(500, 120);
        view.reset(tree);
    } else {
        auto* table = new QTableView;
        table->setModel(model);
        table->horizontalHeader()->setStretchLastSection(false);
        table->setColumnWidth(1, c.columnWidth);
        table->resize(500, 120);
        view.reset(table);
    }
    return view;
}

TEST(CellTextFit, ACellNarrowerThanItsTextIsCutUnlessItsTipHoldsIt)
{
    const CellCase cases[] = {
        {"list wide enough", ViewKind::List, 480, false, false, CellCase::Whole},
        {"list too narrow", ViewKind::List, 80, false, false, CellCase::Cut},
        {"list with its row half shown", ViewKind::List, 480, false, false, CellCase::Whole, true},
        {"list with rows lower than its font's line", ViewKind::List, 480, false, false, CellCase::Whole,
         false, 8},
        {"list too narrow with its tip", ViewKind::List, 80, true, false, CellCase::ElidedWithTip},
        {"icon list wraps its texts", ViewKind::IconList, 80, false, false, CellCase::NotMeasured},
        {"tree column wide enough", ViewKind::Tree, 400, false, false, CellCase::Whole},
        {"tree column too narrow", ViewKind::Tree, 90, false, false, CellCase::Cut},
        {"tree column too narrow with its tip", ViewKind::Tree, 90, true, false, CellCase::ElidedWithTip},
        {"table column too narrow", ViewKind::Table, 90, false, false, CellCase::Cut},
        {"table column wide enough", ViewKind::Table, 400, false, false, CellCase::Whole},
        {"table entry drawing a picture", ViewKind::Table, 90, false, true, CellCase::NotMeasured},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStandardItemModel model;
        const std::unique_ptr<QAbstractItemView> view = viewFor(c, &model);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // A list lays its entries out after it shows.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->visualRect(model.index(0, 1)).isValid(); }));
        QList<WidgetTextFit::Piece> cells;
        for (const WidgetTextFit::Piece& p : WidgetTextFit::piecesOf(view.get())) {
            if (p.kind == QLatin1String("cell") && p.text == kText) {
                cells << p;
            }
        }
        if (c.expected == CellCase::NotMeasured) {
            EXPECT_TRUE(cells.isEmpty());
            continue;
        }
        ASSERT_EQ(cells.size(), 1);
        const WidgetTextFit::Piece& cell = cells.first();
        const bool cut = cell.needWidth > cell.haveWidth || cell.needHeight > cell.haveHeight;
        EXPECT_EQ(cut, c.expected != CellCase::Whole)
            << cell.needWidth << "x" << cell.needHeight << " needed, " << cell.haveWidth << "x"
            << cell.haveHeight << " had";
        EXPECT_EQ(cell.elided, c.expected == CellCase::ElidedWithTip);
        if (c.expected == CellCase::ElidedWithTip) {
            EXPECT_TRUE(cell.toolTip.contains(kText));
        }
    }
}

} // namespace
