// The table window's context menu entries as the selection allows them, its zoom with its
// limits, where the picture goes and how large the window asks to be, its rescale when it
// reaches a screen of another pixel ratio, and the spreadsheet program's name in its texts.
#include "TableRecTestSupport.h"

#include "support/EventCount.h"
#include "support/fakes/FakeDesktopShell.h"
#include "tablerec/JuxTableRecDialog.h"
#include "tablerec/JuxTableRecExcelTableView.h"
#include "tablerec/JuxTableRecWorkbook.h"

#include <QAction>
#include <QFontInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace tablerectest;

namespace {

// A four by four table with B2:C3 merged.
QByteArray fourByFour()
{
    SheetSpec spec;
    spec.sheetData = numberGrid(4, 4);
    spec.tail = QStringLiteral("<mergeCells><mergeCell ref=\"B2:C3\"/></mergeCells>");
    return sheetPackage(spec);
}

QImage pictureOf(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QAction* findAction(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
        if (action->menu()) {
            if (QAction* inner = findAction(action->menu(), text)) {
                return inner;
            }
        }
    }
    return nullptr;
}

class TableWindowLayout : public ::testing::Test
{
protected:
    void TearDown() override { JuxTableRecDialog::setScreenRatioLookup({}); }

    TableRecParams params(const QSize& picture = QSize(320, 200))
    {
        TableRecParams p;
        p.image = pictureOf(picture);
        p.tableData = fourByFour();
        p.tableFilePath = dir.filePath(QStringLiteral("kept.xlsx"));
        return p;
    }

    // The table (first) and the picture beside it, once the content has been laid out.
    static bool tableAndPictureShown(const JuxTableRecDialog& dialog)
    {
        const QList<int> sizes = dialog.contentSplitter()->sizes();
        return dialog.contentWidget()->isVisible() && sizes.size() == 2 && sizes.at(0) > 1 && sizes.at(1) > 1;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(TableWindowLayout, TheContextMenuOffersWhatTheSelectionAllows)
{
    struct Case
    {
        const char* name;
        std::function<void(QTableView*)> select;
        bool merge;
        bool split;
        bool deleteRows;
        bool deleteColumns;
    };
    const auto rect = [](int r1, int r2, int c1, int c2) {
        return [=](QTableView* v) { JuxTableRecDialog::selectTableRange(v, r1, r2, c1, c2); };
    };
    const Case cases[] = {
        {"one cell", rect(0, 0, 0, 0), false, false, true, true},
        {"two free cells", rect(0, 0, 0, 1), true, false, true, true},
        {"a block holding the merge", rect(0, 3, 0, 3), false, true, false, false},
        {"part of the merge", rect(2, 2, 2, 2), false, true, true, true},
        {"every row of one column", rect(0, 3, 3, 3), true, false, false, true},
        {"every column of one row", rect(3, 3, 0, 3), true, false, true, false},
        // The menu works on the rectangle around both: the whole first row here.
        {"two separate cells",
         [](QTableView* v) {
             JuxTableRecDialog::selectTableRange(v, 0, 0, 0, 0);
             v->selectionModel()->select(v->model()->index(0, 3), QItemSelectionModel::Select);
         },
         false, false, true, false},
    };
    for (const Case& c : cases) {
        JuxTableRecDialog dialog(params());
        dialog.show();
        c.select(dialog.tableView());
        std::unique_ptr<QMenu> menu(dialog.buildTableContextMenu());
        ASSERT_NE(menu, nullptr) << c.name;
        const auto enabled = [&](const char* text) {
            QAction* action = findAction(menu.get(), QString::fromLatin1(text));
            EXPECT_NE(action, nullptr) << c.name << ": " << text;
            return action && action->isEnabled();
        };
        EXPECT_EQ(enabled("Merge Cells"), c.merge) << c.name;
        EXPECT_EQ(enabled("Split Cells"), c.split) << c.name;
        EXPECT_EQ(enabled("Delete Selected Rows"), c.deleteRows) << c.name;
        EXPECT_EQ(enabled("Delete Selected Columns"), c.deleteColumns) << c.name;
        for (const char* always : {"Clear Contents", "Insert Row Above", "Insert Column Right", "Copy Current Selection"}) {
            EXPECT_TRUE(enabled(always)) << c.name << ": " << always;
        }
    }

    JuxTableRecDialog dialog(params());
    dialog.show();
    dialog.tableView()->clearSelection();
    EXPECT_EQ(dialog.buildTableContextMenu(), nullptr) << "no selection, no menu";
}

TEST_F(TableWindowLayout, ZoomMultipliesWithinItsLimitsAndScalesTheFont)
{
    struct Case
    {
        double from;
        double factor;
        bool changed;
        double to;
    };
    const Case cases[] = {
        {1.0, 1.15, true, 1.15},
        {4.5, 1.15, true, 5.0},
        {5.0, 1.15, false, 5.0},
        {0.2, 1 / 1.15, false, 0.2},
        {0.22, 1 / 1.15, true, 0.2},
        {2.0, 1 / 1.15, true, 2.0 / 1.15},
        {1.0, 0.0, false, 1.0},
    };
    JuxTableRecDialog dialog(params());
    dialog.show();
    for (const Case& c : cases) {
        dialog.setTableZoom(c.from);
        dialog.applyTableZoom();
        const int before = QFontInfo(dialog.tableView()->font()).pixelSize();
        EXPECT_EQ(dialog.zoomTable(c.factor, QPoint(5, 5)), c.changed) << c.from << " x " << c.factor;
        EXPECT_DOUBLE_EQ(dialog.tableZoom(), c.to) << c.from << " x " << c.factor;
        const int after = QFontInfo(dialog.tableView()->font()).pixelSize();
        // The cells' text follows the zoom (a step at the smallest sizes may round to the same pixels).
        if (!c.changed) {
            EXPECT_EQ(after, before) << c.from << " x " << c.factor;
        } else if (c.to - c.from >= 0.1) {
            EXPECT_GT(after, before) << c.from << " x " << c.factor;
        } else if (c.from - c.to >= 0.1) {
            EXPECT_LT(after, before) << c.from << " x " << c.factor;
        }
    }
}

TEST_F(TableWindowLayout, WidePicturesGoAboveTheTableAndTheMinimumSizeFollows)
{
    struct Case
    {
        QSize picture;
        bool above;
        QSize minimum; // at ratio 1
    };
    const Case cases[] = {
        {QSize(3000, 900), true, QSize(620, 480)},
        {QSize(3000, 1000), false, QSize(620, 420)},
        {QSize(320, 200), false, QSize(620, 420)},
    };
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    for (const Case& c : cases) {
        JuxTableRecDialog dialog(params(c.picture));
        dialog.show();
        const double r = dialog.pixelRatio();
        const QSize scaled(int(std::floor(c.minimum.width() * r + 0.5)), int(std::floor(c.minimum.height() * r + 0.5)));
        EXPECT_EQ(dialog.isImageAbove(), c.above) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(dialog.minimumDialogSize(), scaled.boundedTo(available)) << c.picture.width() << "x" << c.picture.height();
        EXPECT_GE(dialog.width(), dialog.minimumDialogSize().width());
        EXPECT_GE(dialog.height(), dialog.minimumDialogSize().height());
    }
}

TEST_F(TableWindowLayout, HidingThePictureGivesTheTableTheWholeSplitter)
{
    JuxTableRecDialog dialog(params());
    dialog.show();
    QSplitter* splitter = dialog.contentSplitter();
    ASSERT_NE(splitter, nullptr);
    const auto sizesText = [splitter] {
        QStringList parts;
        for (const int size : splitter->sizes()) {
            parts << QString::number(size);
        }
        return parts.join(QLatin1Char(',')).toStdString();
    };
    const auto bothShown = [&] { return tableAndPictureShown(dialog); };
    ASSERT_TRUE(QTest::qWaitFor(bothShown, 30000)) << sizesText();
    EXPECT_GT(dialog.splitterHandleWidth(true, 1.0), 0);
    EXPECT_EQ(dialog.splitterHandleWidth(false, 1.0), 0);
    EXPECT_EQ(dialog.splitterSizes(false), (QList<int>{1, 0}));
    const QList<int> shown = dialog.splitterSizes(true);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_GT(shown.at(0), 1);
    EXPECT_GT(shown.at(1), 1);

    dialog.showOriginalCheckBox()->setChecked(false);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return splitter->handleWidth() == 0 && splitter->widget(0)->width() == splitter->width() &&
                   splitter->sizes().value(1, -1) == 0;
        },
        30000))
        << "the table beside a hidden picture: " << sizesText();
    dialog.showOriginalCheckBox()->setChecked(true);
    EXPECT_TRUE(QTest::qWaitFor(bothShown, 30000)) << "the picture does not come back: " << sizesText();
}

TEST_F(TableWindowLayout, ReachingAScreenOfAnotherRatioRescalesTheWindowOnceAndBack)
{
    double screenRatio = 1.0;
    JuxTableRecDialog::setScreenRatioLookup([&screenRatio](const QPoint&) { return screenRatio; });
    JuxTableRecDialog dialog(params());
    velmo::test::EventCount layoutRuns(QEvent::LayoutRequest);
    dialog.installEventFilter(&layoutRuns);
    dialog.show();
    // Measured once laid out: the window's first layout after the show raises its smallest size
    // to what the shown page needs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return layoutRuns.count > 0 && tableAndPictureShown(dialog); }, 30000));
    ASSERT_DOUBLE_EQ(dialog.pixelRatio(), 1.0);
    const int s = dialog.shadowMargin();
    const QSize body = dialog.frameGeometry().adjusted(s, s, -s, -s).size();
    const QSize minimum = dialog.minimumDialogSize();

    screenRatio = 1.5;
    dialog.move(dialog.pos() + QPoint(3, 3));
    EXPECT_DOUBLE_EQ(dialog.pixelRatio(), 1.5);
    const int s15 = dialog.shadowMargin();
    const QSize grown = dialog.frameGeometry().adjusted(s15, s15, -s15, -s15).size();
    EXPECT_NEAR(grown.width(), body.width() * 1.5, 2);
    EXPECT_NEAR(grown.height(), body.height() * 1.5, 2);
    EXPECT_GE(dialog.minimumDialogSize().width(), minimum.width());

    // Further moves on the same screen change nothing.
    dialog.move(dialog.pos() + QPoint(3, 3));
    const QSize again = dialog.frameGeometry().adjusted(s15, s15, -s15, -s15).size();
    EXPECT_EQ(again, grown);

    screenRatio = 1.0;
    dialog.move(dialog.pos() + QPoint(3, 3));
    EXPECT_DOUBLE_EQ(dialog.pixelRatio(), 1.0);
    const QSize back = dialog.frameGeometry().adjusted(s, s, -s, -s).size();
    EXPECT_NEAR(back.width(), body.width(), 2);
    EXPECT_NEAR(back.height(), body.height(), 2);
    EXPECT_EQ(dialog.minimumDialogSize(), minimum);
}

TEST_F(TableWindowLayout, TheSpreadsheetProgramIsNamedAsTheDesktopNamesIt)
{
    struct Case
    {
        QString desktopName;
        QString title;
    };
    const Case cases[] = {
        {QStringLiteral("LibreOffice Calc"), QStringLiteral("Open in LibreOffice Calc")},
        {QStringLiteral("  Gnumeric \n"), QStringLiteral("Open in Gnumeric")},
        {QString(), QStringLiteral("Open in Excel")},
    };
    for (const Case& c : cases) {
        velmo::test::FakeDesktopShell shell;
        shell.install();
        shell.defaultApplication = c.desktopName;
        EXPECT_EQ(JuxTableRecDialog::openInSpreadsheetTitle(), c.title) << qPrintable(c.desktopName);
        EXPECT_EQ(shell.applicationQueries,
                  QStringList{QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});

        JuxTableRecDialog dialog(params());
        dialog.show();
        JuxTableRecDialog::selectTableRange(dialog.tableView(), 0, 0, 0, 0);
        std::unique_ptr<QMenu> menu(dialog.buildTableContextMenu());
        ASSERT_NE(menu, nullptr);
        const QString program = c.title.mid(QStringLiteral("Open in ").size());
        EXPECT_NE(findAction(menu.get(), QStringLiteral("Open Current Selection in ") + program), nullptr)
            << qPrintable(program);
    }
}
