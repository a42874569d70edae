// The formula list over a fake typesetting engine: rows, numbers and the first selection, clicks
// inside and outside the rounded card, the delete menu, removal, the cached previews and their
// scaling, and rows that follow the list's width.
#include "formularec/FormulaListItem.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRender.h"
#include "support/fakes/FakeTypesetEngine.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using velmo::kits::TypesetEngine;
using velmo::test::FakeTypesetEngine;

namespace {

class FormulaList : public ::testing::Test
{
protected:
    void SetUp() override { TypesetEngine::setBackendForTest(&engine); }
    void TearDown() override
    {
        list.reset();
        renders.clear();
        TypesetEngine::setBackendForTest(nullptr);
    }

    QList<JuxFormulaRender*> make(const QStringList& formulas)
    {
        QList<JuxFormulaRender*> made;
        for (const QString& latex : formulas) {
            renders.push_back(std::make_unique<JuxFormulaRender>(nullptr, QString()));
            EXPECT_TRUE(renders.back()->setLatexFormula(latex)) << latex.toStdString();
            made << renders.back().get();
        }
        return made;
    }

    JuxFormulaListWidget* shownList(const QStringList& formulas)
    {
        list = std::make_unique<JuxFormulaListWidget>();
        list->resize(300, 600);
        list->show();
        list->setFormulas(make(formulas));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        return list.get();
    }

    QList<int> numbers() const
    {
        QList<int> shown;
        for (int r = 1; r < list->count(); ++r) {
            shown << list->rowWidget(r)->number();
        }
        return shown;
    }

    // The rectangle that holds the preview's drawn pixels.
    static QRect drawnRect(const QPixmap& pixmap)
    {
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QRect drawn;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 0) {
                    drawn |= QRect(x, y, 1, 1);
                }
            }
        }
        return drawn;
    }

    FakeTypesetEngine engine;
    std::vector<std::unique_ptr<JuxFormulaRender>> renders;
    std::unique_ptr<JuxFormulaListWidget> list;
};

TEST_F(FormulaList, FirstSelectionDependsOnHowManyFormulas)
{
    struct Case
    {
        QStringList formulas;
        int selectedRow;
        int emitted;
    };
    const Case cases[] = {
        {{}, 0, -1},
        {{"x^2"}, 1, 0},
        {{"a", "b", "c"}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formulas.join(',').toStdString());
        JuxFormulaListWidget widget;
        QSignalSpy clicked(&widget, &JuxFormulaListWidget::formulaItemClicked);
        widget.setFormulas(make(c.formulas));
        ASSERT_EQ(widget.count(), c.formulas.size() + 1);
        EXPECT_EQ(widget.rowWidget(0)->rowKind(), FormulaListItem::AllFormulasRow);
        EXPECT_EQ(widget.rowWidget(0)->title(), QStringLiteral("All Formula"));
        for (int r = 0; r < widget.count(); ++r) {
            EXPECT_EQ(widget.rowWidget(r)->isSelected(), r == c.selectedRow) << "row " << r;
            if (r > 0) {
                EXPECT_EQ(widget.rowWidget(r)->number(), r);
            }
        }
        ASSERT_EQ(clicked.count(), 1);
        EXPECT_EQ(clicked.first().first().toInt(), c.emitted);
    }
}

TEST_F(FormulaList, NullRenderersGetNoRowButKeepTheirNumber)
{
    QList<JuxFormulaRender*> formulas = make({"a", "c"});
    formulas.insert(1, nullptr);
    JuxFormulaListWidget widget;
    widget.setFormulas(formulas);
    ASSERT_EQ(widget.count(), 3);
    EXPECT_EQ(widget.rowWidget(1)->number(), 1);
    EXPECT_EQ(widget.rowWidget(2)->number(), 3);
}

TEST_F(FormulaList, APressInsideACardSelectsItsFormula)
{
    shownList({"a", "b", "c"});
    struct Case
    {
        int row;
        QPoint at; // from the row's top-left; negative x: from its right edge
        int expected; // -2: no signal
    };
    const Case cases[] = {
        {0, {40, 23}, -1},
        {2, {60, 60}, 1},
        {3, {1, 4}, -2},   // the corner the radius cuts off
        {1, {-2, 4}, -2},  // the right corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        QSignalSpy clicked(list.get(), &JuxFormulaListWidget::formulaItemClicked);
        QSignalSpy current(list.get(), &JuxFormulaListWidget::currentIndexChanged);
        FormulaListItem* row = list->rowWidget(c.row);
        const QPoint at(c.at.x() < 0 ? row->width() + c.at.x() : c.at.x(), c.at.y());
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, at);
        if (c.expected == -2) {
            EXPECT_EQ(clicked.count(), 0);
            EXPECT_EQ(current.count(), 0);
            continue;
        }
        ASSERT_EQ(clicked.count(), 1);
        ASSERT_EQ(current.count(), 1);
        EXPECT_EQ(clicked.first().first().toInt(), c.expected);
        EXPECT_EQ(current.first().first().toInt(), c.expected);
        for (int r = 0; r < list->count(); ++r) {
            EXPECT_EQ(list->rowWidget(r)->isSelected(), r == c.expected + 1);
        }
    }
}

TEST_F(FormulaList, TheDeleteMenuAsksToDeleteThatFormula)
{
    shownList({"a", "b", "c"});
    QSignalSpy deletes(list.get(), &JuxFormulaListWidget::deleteFormulaRequested);
    QStringList menus;
    // The menu runs modally: a timer finds it, notes its entries and chooses the first.
    auto answerMenu = [&menus] {
        QTimer::singleShot(100, [&menus] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* menu = qobject_cast<QMenu*>(widget);
                if (menu && menu->isVisible()) {
                    for (QAction* action : menu->actions()) {
                        menus << action->text();
                    }
                    menu->actions().first()->trigger();
                    menu->close();
                }
            }
        });
    };
    for (int row : {3, 0}) {
        answerMenu();
        FormulaListItem* item = list->rowWidget(row);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(30, 30), item->mapToGlobal(QPoint(30, 30)));
        QApplication::sendEvent(item, &event);
        QTest::qWait(200);
    }
    EXPECT_EQ(menus, QStringList{"Delete Formula"});
    ASSERT_EQ(deletes.count(), 1);
    EXPECT_EQ(deletes.first().first().toInt(), 2);
}

TEST_F(FormulaList, RemovingAFormulaRenumbersTheRest)
{
    const QList<JuxFormulaRender*> formulas = make({"a", "b", "c"});
    JuxFormulaListWidget widget;
    widget.setFormulas(formulas);
    for (int outside : {-1, 3}) {
        widget.removeFormulaAt(outside);
    }
    ASSERT_EQ(widget.count(), 4);
    widget.removeFormulaAt(0);
    ASSERT_EQ(widget.count(), 3);
    EXPECT_EQ(widget.rowWidget(1)->number(), 1);
    EXPECT_EQ(widget.rowWidget(2)->number(), 2);
    EXPECT_EQ(widget.rowWidget(1)->formulaRender(), formulas.at(1));
    EXPECT_EQ(widget.rowWidget(2)->formulaRender(), formulas.at(2));
}

TEST_F(FormulaList, PreviewsShrinkToFitAndNeverGrow)
{
    const QList<JuxFormulaRender*> formulas = make({QString(300, QLatin1Char('x')), "y"});
    const QSize area(200, 70);
    const int padding = 10;
    // The formula's own drawing at scale 1, margins of the typesetting included.
    auto inkWidth = [](JuxFormulaRender* renderer) {
        QPixmap pixmap(renderer->renderSize());
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(Qt::black);
        renderer->render(&painter);
        painter.end();
        return drawnRect(pixmap).width();
    };

    FormulaListItem wide(formulas.at(0), FormulaListItem::FormulaRow, 1.0);
    const double scale = double(area.width() - 2 * padding) / formulas.at(0)->renderSize().width();
    ASSERT_LT(scale, 1.0);
    EXPECT_NEAR(drawnRect(wide.previewPixmap(area)).width(), inkWidth(formulas.at(0)) * scale, 2);

    FormulaListItem small(formulas.at(1), FormulaListItem::FormulaRow, 1.0);
    const QRect smallDrawn = drawnRect(small.previewPixmap(area));
    EXPECT_NEAR(smallDrawn.width(), inkWidth(formulas.at(1)), 1);
    EXPECT_NEAR(smallDrawn.center().x(), area.width() / 2, 2);

    EXPECT_TRUE(small.previewPixmap(QSize(0, 70)).isNull());
    EXPECT_TRUE(small.previewPixmap(QSize(2 * padding, 70)).isNull());
    FormulaListItem none(nullptr, FormulaListItem::FormulaRow, 1.0);
    EXPECT_TRUE(none.previewPixmap(area).isNull());
}

TEST_F(FormulaList, PreviewsAreRebuiltOnlyWhenTheirInputsChange)
{
    const QList<JuxFormulaRender*> formulas = make({"ab"});
    FormulaListItem item(formulas.first(), FormulaListItem::FormulaRow, 1.0);
    const QSize area(200, 70);
    const qint64 first = item.previewPixmap(area).cacheKey();
    EXPECT_EQ(item.previewPixmap(area).cacheKey(), first);

    ASSERT_TRUE(formulas.first()->setLatexFormula(QStringLiteral("abcd")));
    const QPixmap renewed = item.previewPixmap(area);
    EXPECT_NE(renewed.cacheKey(), first);
    EXPECT_GT(drawnRect(renewed).width(), formulas.first()->renderSize().width() / 2 + 1);

    item.setForegroundColor(QColor(200, 0, 0));
    const QImage red = item.previewPixmap(area).toImage();
    const QRect drawn = drawnRect(QPixmap::fromImage(red));
    EXPECT_EQ(QColor(red.pixel(drawn.center())).red(), 200);
}

TEST_F(FormulaList, PropertiesKeepTheirLimits)
{
    FormulaListItem item(nullptr, FormulaListItem::FormulaRow, 2.0);
    EXPECT_EQ(item.itemHeight(), 248);
    EXPECT_EQ(item.height(), 248);
    item.setItemHeight(0);
    EXPECT_EQ(item.itemHeight(), 1);
    EXPECT_EQ(item.height(), 1);
    item.setRadius(-5);
    EXPECT_EQ(item.radius(), 0);
    item.setBorderWidth(-1);
    EXPECT_EQ(item.borderWidth(), 0);
    item.setBackgroundColor(QColor());
    EXPECT_EQ(item.backgroundColor(), QColor(Qt::white));
    item.setNumber(-3);
    EXPECT_EQ(item.number(), 1);

    FormulaListItem all(QStringLiteral("All"), FormulaListItem::AllFormulasRow, 1.0);
    all.setProperty("allFormulaHeight", 50);
    EXPECT_EQ(all.height(), 50);
}

TEST_F(FormulaList, RowsFollowTheListWidth)
{
    shownList({"a", "b"});
    for (int width : {260, 420}) {
        list->resize(width, 600);
        QApplication::processEvents();
        for (int r = 0; r < list->count(); ++r) {
            EXPECT_EQ(list->item(r)->sizeHint(), QSize(list->viewport()->width(), list->rowWidget(r)->rowHeight()));
            EXPECT_EQ(list->rowWidget(r)->width(), list->viewport()->width());
        }
    }
    EXPECT_EQ(list->rowWidget(0)->height(), 46);
    EXPECT_EQ(list->rowWidget(1)->height(), 124);
}

} // namespace
