// The formula item and the display view over a fake engine: geometry, layout, zoom, modes and
// the pictures they copy.
#include "formularec/JuxDividerItem.h"
#include "formularec/JuxFormulaDisplayWidget.h"
#include "formularec/JuxFormulaRender.h"
#include "formularec/JuxLatexGraphicsItem.h"
#include "platform/kits/TeXRender.h"
#include "support/fakes/FakeTypesetEngine.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsScene>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

using velmo::kits::TypesetEngine;
using velmo::test::FakeTypesetEngine;

namespace {

class FormulaViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TypesetEngine::setBackendForTest(&engine);
        QApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void TearDown() override
    {
        renders.clear();
        TypesetEngine::setBackendForTest(nullptr);
    }

    JuxFormulaRender* make(const QString& latex, double ratio = 1.0)
    {
        auto r = std::make_unique<JuxFormulaRender>();
        r->setPixelRatio(ratio);
        r->setLatexFormula(latex);
        renders.push_back(std::move(r));
        return renders.back().get();
    }

    static bool clipboardUntouched()
    {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        return data && data->text() == QStringLiteral("before") && !data->hasImage();
    }

    FakeTypesetEngine engine;
    std::vector<std::unique_ptr<JuxFormulaRender>> renders;
};

void wheel(QWidget* w, int dy)
{
    QWheelEvent e(QPointF(50, 50), w->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, dy), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(FormulaViews, ItemIsPaddedByItsShorterSide)
{
    for (double ratio : {1.0, 2.0}) {
        JuxFormulaRender* render = make(QStringLiteral("abcdefghij"), ratio);
        JuxLatexGraphicsItem item(render, ratio);
        const int w = render->getTeXRender()->getWidth();
        const int h = render->getTeXRender()->getHeight();
        const double p = float(qMin(w, h)) * float(0.15 * ratio);
        EXPECT_NEAR(item.boundingRect().width(), w + 2 * p, 1e-4);
        EXPECT_NEAR(item.boundingRect().height(), h + 2 * p, 1e-4);
        EXPECT_DOUBLE_EQ(item.styleFormulaDistance(), 10 * ratio);
        EXPECT_EQ(item.type(), QGraphicsItem::UserType + 1);
    }
}

TEST_F(FormulaViews, ItemFollowsItsRendersChanges)
{
    JuxFormulaRender* render = make(QStringLiteral("ab"));
    QGraphicsScene scene;
    auto* item = new JuxLatexGraphicsItem(render, 1.0);
    scene.addItem(item);
    const double before = item->boundingRect().width();
    ASSERT_TRUE(render->setLatexFormula(QStringLiteral("abcdefgh")));
    EXPECT_GT(item->boundingRect().width(), before);
    EXPECT_EQ(item->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
}

TEST_F(FormulaViews, ItemPictureIsBlackOnWhiteAtTwoAndAHalf)
{
    JuxFormulaRender* render = make(QStringLiteral("abcdefghij"));
    JuxLatexGraphicsItem item(render, 1.0);
    item.copyImage();
    const QImage image = QApplication::clipboard()->image();
    const QRectF b = item.boundingRect();
    EXPECT_EQ(image.size(), QSize(int(b.width() * 2.5), int(b.height() * 2.5)));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::black));
}

TEST_F(FormulaViews, ItemWithoutFormulaIsPlaceholderAndCopiesNothing)
{
    JuxFormulaRender* empty = make(QString());
    JuxLatexGraphicsItem item(empty, 1.0);
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 100, 30));
    item.copyImage();
    EXPECT_TRUE(clipboardUntouched());
    JuxLatexGraphicsItem orphan(nullptr, 1.0);
    orphan.copyImage();
    EXPECT_TRUE(clipboardUntouched());
}

TEST_F(FormulaViews, OneFormulaStandsCentredWithoutDivider)
{
    JuxFormulaDisplayWidget view;
    view.resize(600, 400);
    view.show();
    view.NewDisplayWidget({make(QStringLiteral("abc"))});
    ASSERT_EQ(view.formulaItems().size(), 1);
    EXPECT_TRUE(view.dividerItems().isEmpty());
    const JuxLatexGraphicsItem* item = view.formulaItems().first();
    const double W = view.mapToScene(view.viewport()->rect()).boundingRect().width();
    EXPECT_DOUBLE_EQ(item->pos().y(), 25.0);
    EXPECT_NEAR(item->pos().x(), qMax((W - item->boundingRect().width()) / 2, 25.0), 1e-6);
}

TEST_F(FormulaViews, DividersSitBetweenFormulasWithinTheirBounds)
{
    JuxFormulaDisplayWidget view;
    view.resize(600, 400);
    view.show();
    // A narrow formula, one wider than 80 % of the view (but inside it), a middle one.
    view.NewDisplayWidget({make(QStringLiteral("a")), make(QStringLiteral("x").repeated(52)), make(QStringLiteral("abcdefghijklmnop"))});
    ASSERT_EQ(view.dividerItems().size(), 2);
    const double W = view.mapToScene(view.viewport()->rect()).boundingRect().width();
    const auto& items = view.formulaItems();
    ASSERT_GT(items[1]->boundingRect().width(), 0.8 * W);
    ASSERT_LT(items[1]->boundingRect().width(), W - 50);
    EXPECT_DOUBLE_EQ(view.dividerItems()[0]->length(), 100.0);
    EXPECT_DOUBLE_EQ(view.dividerItems()[1]->length(), 0.8 * W);
    EXPECT_DOUBLE_EQ(view.dividerItems()[1]->pos().x(), (W - 0.8 * W) / 2);
    for (int i = 0; i < 2; ++i) {
        const double bottom = items[i]->pos().y() + items[i]->boundingRect().height();
        const double d = items[i]->styleFormulaDistance();
        EXPECT_DOUBLE_EQ(view.dividerItems()[i]->pos().y(), bottom + d);
        EXPECT_DOUBLE_EQ(items[i + 1]->pos().y(), bottom + 2 * d);
    }
}

TEST_F(FormulaViews, WideFormulaStartsAtThePaddingAndDividersFollowAScroll)
{
    JuxFormulaDisplayWidget view;
    view.resize(600, 400);
    view.show();
    view.NewDisplayWidget({make(QStringLiteral("a")), make(QStringLiteral("x").repeated(120))});
    const auto& items = view.formulaItems();
    EXPECT_DOUBLE_EQ(items[1]->pos().x(), 25.0);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    const QRectF visible = view.mapToScene(view.viewport()->rect()).boundingRect();
    ASSERT_EQ(view.dividerItems().size(), 1);
    EXPECT_DOUBLE_EQ(view.dividerItems()[0]->length(), visible.width());
    EXPECT_DOUBLE_EQ(view.dividerItems()[0]->pos().x(), visible.left());
}

TEST_F(FormulaViews, CopyOfAllFormulasHasTheMarginedSize)
{
    for (double ratio : {1.0, 2.0}) {
        JuxFormulaDisplayWidget view;
        view.resize(600, 400);
        view.NewDisplayWidget({make(QStringLiteral("abcdefgh"), ratio), make(QStringLiteral("xyz"), ratio)});
        view.copyAllFormulasImageToClipboard();
        const QImage image = QApplication::clipboard()->image();
        const auto& items = view.formulaItems();
        const float s = float(2.5 / ratio);
        const double H = items[0]->boundingRect().height() + items[0]->styleFormulaDistance() + items[1]->boundingRect().height();
        const double wMax = qMax(items[0]->boundingRect().width(), items[1]->boundingRect().width());
        EXPECT_EQ(image.size(), QSize(int(s * wMax) + 40, int(s * H) + 40)) << ratio;
        EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    }
    JuxFormulaDisplayWidget none;
    none.copyAllFormulasImageToClipboard();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(40, 40));
}

TEST_F(FormulaViews, SingleCopyWithBadIndexLeavesClipboard)
{
    JuxFormulaDisplayWidget view;
    view.NewDisplayWidget({make(QStringLiteral("ab"))});
    view.copySingleFormulasImageToClipboard(-1);
    view.copySingleFormulasImageToClipboard(1);
    EXPECT_TRUE(clipboardUntouched());
    view.copySingleFormulasImageToClipboard(0);
    const QRectF b = view.formulaItems().first()->boundingRect();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(int(b.width() * 2.5), int(b.height() * 2.5)));
}

TEST_F(FormulaViews, WheelZoomStopsAtItsLimits)
{
    JuxFormulaDisplayWidget view;
    view.resize(400, 300);
    view.show();
    view.NewDisplayWidget({make(QStringLiteral("ab")), make(QStringLiteral("cd"))});
    for (int i = 0; i < 60; ++i) {
        wheel(view.viewport(), 120);
    }
    EXPECT_GE(view.zoomScale(), 20.0);
    EXPECT_LT(view.zoomScale(), 20.0 * 1.15);
    EXPECT_NEAR(view.transform().m11(), view.zoomScale(), 1e-6);
    // After a zoom step the dividers span the visible width, one screen pixel thick.
    const QRectF visible = view.mapToScene(view.viewport()->rect()).boundingRect();
    EXPECT_NEAR(view.dividerItems().first()->length(), visible.width(), 1e-6);
    EXPECT_NEAR(view.dividerItems().first()->lineWidth(), 1.0 / view.zoomScale(), 1e-9);
    for (int i = 0; i < 120; ++i) {
        wheel(view.viewport(), -120);
    }
    EXPECT_LE(view.zoomScale(), 0.5);
    EXPECT_GT(view.zoomScale(), 0.5 / 1.15);
}

TEST_F(FormulaViews, SingleFormulaModeShowsOneAndBack)
{
    JuxFormulaDisplayWidget view;
    view.resize(500, 300);
    view.show();
    view.NewDisplayWidget({make(QStringLiteral("ab")), make(QStringLiteral("cdef")), make(QStringLiteral("g"))});
    view.showFormulaAtIndex(7);
    EXPECT_FALSE(view.isSingleFormulaMode());
    view.showFormulaAtIndex(1);
    ASSERT_TRUE(view.isSingleFormulaMode());
    const auto& items = view.formulaItems();
    EXPECT_FALSE(items[0]->isVisible());
    EXPECT_TRUE(items[1]->isVisible());
    for (const JuxDividerItem* d : view.dividerItems()) {
        EXPECT_FALSE(d->isVisible());
    }
    const QPointF centre = view.mapToScene(view.viewport()->rect()).boundingRect().center();
    EXPECT_NEAR((items[1]->pos() + items[1]->boundingRect().center()).x(), centre.x(), 1e-6);
    view.showAllFormulas();
    EXPECT_FALSE(view.isSingleFormulaMode());
    EXPECT_TRUE(items[0]->isVisible());
}

TEST_F(FormulaViews, DeletingAFormulaTakesItsDivider)
{
    JuxFormulaDisplayWidget view;
    view.NewDisplayWidget({make(QStringLiteral("ab")), make(QStringLiteral("cd")), make(QStringLiteral("ef"))});
    ASSERT_EQ(view.dividerItems().size(), 2);
    view.deleteFormulaItemAtIndex(0);
    EXPECT_EQ(view.formulaItems().size(), 2);
    EXPECT_EQ(view.dividerItems().size(), 1);
    view.deleteFormulaItemAtIndex(5);
    EXPECT_EQ(view.formulaItems().size(), 2);
}
