// The formula window moving to a screen of another pixel ratio with formulas typeset by the real
// worker: the views keep showing what they showed.
#include "LoopbackFormulaService.h"
#include "formularec/JuxFormulaDisplayWidget.h"
#include "formularec/JuxFormulaListWidget.h"
#include "formularec/JuxFormulaRecDialog.h"
#include "formularec/JuxFormulaRender.h"
#include "support/ImportedParts.h"
#include "support/PointerSeen.h"

#include <QCursor>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class FormulaWindowRatioX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VELMO_SKIP_WITHOUT_MATHJAX();
        ASSERT_TRUE(service.isReady());
        JuxFormulaRecDialog::setScreenRatioLookup([this](const QPoint&) { return screenRatio; });
    }
    void TearDown() override
    {
        dialog.reset();
        JuxFormulaRecDialog::setScreenRatioLookup({});
    }

    void recognise(const QJsonArray& formulas)
    {
        service.answer(formulas);
        dialog = std::make_unique<JuxFormulaRecDialog>(JuxFormulaRecDialog::Params{});
        dialog->show();
        QImage picture(200, 80, QImage::Format_RGB32);
        picture.fill(Qt::white);
        dialog->recognize(picture);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QWidget*>(QStringLiteral("mainWidget"))->isVisible(), 20000);
        ASSERT_TRUE(waitLaidOut());
    }

    void moveOnto(double ratio)
    {
        screenRatio = ratio;
        dialog->move(dialog->pos() + QPoint(3, 3));
        ASSERT_TRUE(waitLaidOut());
    }

    // The window's layouts and the view's relayout after a resize run from the event loop, one
    // after the other: the formulas are in place once laid out at one size twice in a row.
    bool waitLaidOut()
    {
        auto* view = dialog->findChild<JuxFormulaDisplayWidget*>();
        QSize before;
        return view && QTest::qWaitFor(
                           [&] {
                               const QSize now = view->viewport()->size();
                               const bool still = view->isLaidOut() && now == before;
                               before = now;
                               return still;
                           },
                           20000);
    }

    double screenRatio = 1.0;
    formulaservicetest::LoopbackFormulaService service;
    std::unique_ptr<JuxFormulaRecDialog> dialog;
};

// The rebuild at the new ratio replaces every formula item and resizes both views; the part of
// the formulas in view, and the editor's first line, must be the same afterwards wherever the
// pointer rests (the view's resize follows the pointer's last place over the old items).
TEST_F(FormulaWindowRatioX11, AllFormulasStayScrolledWhereTheyWere)
{
    QJsonArray formulas;
    for (int i = 0; i < 14; ++i) {
        formulas << QStringLiteral("\\frac{a_{%1}}{b_{%1}} + \\sqrt{x_{%1}}").arg(i);
    }
    recognise(formulas);
    auto* view = dialog->findChild<JuxFormulaDisplayWidget*>();
    auto* editor = dialog->findChild<QPlainTextEdit*>(QStringLiteral("edtLatexText"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(dialog->findChild<JuxFormulaListWidget*>(QStringLiteral("listFormula"))->currentRow(), 0);
    QScrollBar* viewBar = view->verticalScrollBar();
    QScrollBar* editorBar = editor->verticalScrollBar();
    ASSERT_GT(viewBar->maximum(), viewBar->minimum() + viewBar->pageStep()) << "the formulas fit in the view";
    ASSERT_GT(editorBar->maximum(), 4) << "the formulas' text fits in the editor";
    const auto viewTop = [&] { return view->mapToScene(QPoint(0, 0)).y(); };

    struct Pointer
    {
        const char* name;
        std::function<QPoint()> at;
    };
    const Pointer pointers[] = {
        {"outside the window", [&] { return dialog->geometry().topLeft() - QPoint(5, 5); }},
        {"over the view's top", [&] { return view->viewport()->mapToGlobal(QPoint(50, 10)); }},
        {"over the view's centre", [&] { return view->viewport()->mapToGlobal(view->viewport()->rect().center()); }},
    };
    for (const Pointer& pointer : pointers) {
        for (const bool middle : {false, true}) {
            SCOPED_TRACE(std::string(pointer.name) + (middle ? ", scrolled halfway" : ", at the top"));
            moveOnto(1.0);
            // The view's resize follows the last place it heard of the pointer.
            const QPoint at = pointer.at();
            if (QCursor::pos() != at) {
                velmo::test::PointerSeen seen;
                QCursor::setPos(at);
                const bool overView = view->viewport()->rect().contains(view->viewport()->mapFromGlobal(at));
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        return overView ? view->viewport()->underMouse() && seen.last() == QEvent::MouseMove &&
                                              seen.at() == at
                                        : !view->viewport()->underMouse();
                    },
                    10000));
            }
            viewBar->setValue(middle ? (viewBar->minimum() + viewBar->maximum()) / 2 : viewBar->minimum());
            editorBar->setValue(middle ? editorBar->maximum() / 2 : 0);
            const double topBefore = viewTop();
            const int editorLineBefore = editorBar->value();

            moveOnto(1.5);
            ASSERT_DOUBLE_EQ(dialog->pixelRatio(), 1.5);
            EXPECT_NEAR(viewTop(), topBefore * 1.5, 2.0);
            EXPECT_EQ(editorBar->value(), editorLineBefore);
        }
    }
}

} // namespace
