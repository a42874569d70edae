// The formula view's pictures as another program reads them from the X11 clipboard.
#include "formularec/JuxFormulaDisplayWidget.h"
#include "formularec/JuxFormulaRender.h"
#include "formularec/JuxLatexGraphicsItem.h"
#include "support/ImportedParts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// xclip's copy of the clipboard picture while this process, its owner, keeps answering.
QImage xclipImage()
{
    QProcess process;
    process.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                            QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o")});
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) {
        process.kill();
        process.waitForFinished();
    }
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

// Share of pixels that are near white and near black; nothing else but their blend.
void inkShares(const QImage& image, double* white, double* black)
{
    int w = 0;
    int b = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int g = qGray(p);
            w += g > 240 ? 1 : 0;
            b += g < 15 ? 1 : 0;
            EXPECT_LE(qAbs(qRed(p) - qBlue(p)), 8) << "not grey at " << x << "," << y;
        }
    }
    const double n = double(image.width()) * image.height();
    *white = w / n;
    *black = b / n;
}

class FormulaViewX11 : public ::testing::Test
{
protected:
    // The real worker: absent from a build made while the npm registry was out of reach.
    void SetUp() override { VELMO_SKIP_WITHOUT_MATHJAX(); }
    JuxFormulaRender* make(const QString& latex)
    {
        auto r = std::make_unique<JuxFormulaRender>();
        EXPECT_TRUE(r->setLatexFormula(latex)) << latex.toStdString();
        renders.push_back(std::move(r));
        return renders.back().get();
    }
    std::vector<std::unique_ptr<JuxFormulaRender>> renders;
};

} // namespace

TEST_F(FormulaViewX11, ItemMenuCopiesABlackOnWhitePictureTwoAndAHalfTimesItsSize)
{
    JuxFormulaDisplayWidget view;
    view.resize(700, 500);
    view.NewDisplayWidget({make(QStringLiteral("\\frac{a}{b}+\\sqrt{x^2+1}")), make(QStringLiteral("\\sum_{i=1}^n i"))});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    JuxLatexGraphicsItem* item = view.formulaItems().at(1);
    const QPoint at = view.mapFromScene(item->sceneBoundingRect().center());

    bool triggered = false;
    QTimer::singleShot(300, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Copy LaTeX image")) {
                triggered = true;
                action->trigger();
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    ASSERT_TRUE(triggered);

    const QImage image = xclipImage();
    ASSERT_FALSE(image.isNull());
    const QRectF b = item->boundingRect();
    EXPECT_EQ(image.size(), QSize(int(b.width() * 2.5), int(b.height() * 2.5)));
    double white = 0;
    double black = 0;
    inkShares(image, &white, &black);
    EXPECT_GT(white, 0.5);
    EXPECT_GT(black, 0.02);
}

TEST_F(FormulaViewX11, CopyOfAllFormulasReachesOtherPrograms)
{
    JuxFormulaDisplayWidget view;
    view.resize(700, 500);
    view.NewDisplayWidget({make(QStringLiteral("E=mc^2")), make(QStringLiteral("\\int_0^1 x\\,dx=\\frac12")),
                           make(QStringLiteral("\\begin{pmatrix}1&0\\\\0&1\\end{pmatrix}"))});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.copyAllFormulasImageToClipboard();
    const QImage ours = QApplication::clipboard()->image();
    const QImage theirs = xclipImage();
    ASSERT_FALSE(theirs.isNull());
    EXPECT_EQ(theirs.size(), ours.size());
    const auto& items = view.formulaItems();
    double H = 0;
    double wMax = 0;
    for (int i = 0; i < items.size(); ++i) {
        H += items[i]->boundingRect().height() + (i + 1 < items.size() ? items[i]->styleFormulaDistance() : 0);
        wMax = qMax(wMax, items[i]->boundingRect().width());
    }
    EXPECT_EQ(theirs.size(), QSize(int(2.5f * wMax) + 40, int(2.5f * H) + 40));
    double white = 0;
    double black = 0;
    inkShares(theirs, &white, &black);
    EXPECT_GT(white, 0.5);
    EXPECT_GT(black, 0.01);
}
