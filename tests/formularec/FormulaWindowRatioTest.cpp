// The formula window moving to a screen of another pixel ratio and back.
#include "FormulaWindowFixture.h"

#include "formularec/FormulaCopyMenu.h"
#include "support/ScreenOverride.h"
#include "widget/JuxFlatButton.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace formulawindowtest {
namespace {

class FormulaWindowRatio : public FormulaWindow
{
protected:
    void SetUp() override
    {
        // The screen agrees with the ratio the window is told it is at (the offscreen screen has
        // 100 dots per inch): the sheets the window applies first are those of ratio 1 too.
        mDpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        setScreenDpi(96);
        // Room for the panes at ratio 1.5 from the start: on a smaller screen they share what
        // there is.
        mScreen = std::make_unique<velmo::test::ScreenOverride>(QRect(0, 0, 1920, 1080));
        FormulaWindow::SetUp();
        JuxFormulaRecDialog::setScreenRatioLookup([this](const QPoint&) { return screenRatio; });
        answer(QJsonArray{"\\frac{a}{b}", "x^2", "\\sqrt{2}"});
        recognised();
        ASSERT_DOUBLE_EQ(dialog->pixelRatio(), 1.0);
    }
    void TearDown() override
    {
        FormulaWindow::TearDown();
        JuxFormulaRecDialog::setScreenRatioLookup({});
        mScreen.reset();
        setScreenDpi(mDpi);
    }

    static void setScreenDpi(qreal dpi)
    {
        QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(QGuiApplication::primaryScreen(), dpi, dpi);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    void moveOnto(double ratio)
    {
        screenRatio = ratio;
        dialog->move(dialog->pos() + QPoint(3, 3));
        QCoreApplication::processEvents();
    }

    struct Metrics
    {
        int listPaneWidth;
        int handle;
        int handle2;
        int badge;
        int copyButtonHeight;
        int menuEntryHeight;
        int menuSidePadding;
        QSize minimum;
        bool operator==(const Metrics& o) const
        {
            return listPaneWidth == o.listPaneWidth && handle == o.handle && handle2 == o.handle2 && badge == o.badge &&
                   copyButtonHeight == o.copyButtonHeight && menuEntryHeight == o.menuEntryHeight &&
                   menuSidePadding == o.menuSidePadding && minimum == o.minimum;
        }
    };
    Metrics metrics() const
    {
        auto* copyMenu = dialog->findChild<FormulaCopyMenu*>(QStringLiteral("formulaCopyMenu"));
        return {dialog->findChild<QWidget*>(QStringLiteral("widget_4"))->width(),
                dialog->findChild<QSplitter*>(QStringLiteral("splitter"))->handleWidth(),
                dialog->findChild<QSplitter*>(QStringLiteral("splitter_2"))->handleWidth(),
                dialog->findChild<FormulaCountBadgeLabel*>()->width(),
                dialog->findChild<JuxFlatButton*>(QStringLiteral("btnFormulaCopy"))->sizeHint().height(),
                copyMenu->entryHeight(),
                copyMenu->sidePadding(),
                dialog->minimumSize()};
    }
    QSize visibleSize() const
    {
        const int m = dialog->shadowMargin();
        return dialog->frameGeometry().adjusted(m, m, -m, -m).size();
    }

    double screenRatio = 1.0;
    qreal mDpi = 96;
    std::unique_ptr<velmo::test::ScreenOverride> mScreen;
};

TEST_F(FormulaWindowRatio, EveryMetricFollowsTheRatioAndComesBackExactly)
{
    clickRow(2);
    ASSERT_EQ(selectedRow(), 2);
    const QString edited = editor()->toPlainText();
    const Metrics atOne = metrics();
    const QSize bodyAtOne = visibleSize();

    struct Case
    {
        double ratio;
        int listPane;
        int handle;
        int badge;
        int menuEntry;
        int menuSide;
    };
    // S(n) = qRound(n × ratio): 17 × 1.5 = 25.5 rounds up.
    const Case cases[] = {{1.5, 330, 26, 30, 42, 9}, {1.0, 220, 17, 20, 28, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        moveOnto(c.ratio);
        EXPECT_DOUBLE_EQ(dialog->pixelRatio(), c.ratio);
        const Metrics now = metrics();
        EXPECT_EQ(now.listPaneWidth, c.listPane);
        EXPECT_EQ(now.handle, c.handle);
        EXPECT_EQ(now.handle2, c.handle);
        EXPECT_EQ(now.badge, c.badge);
        EXPECT_EQ(now.menuEntryHeight, c.menuEntry);
        EXPECT_EQ(now.menuSidePadding, c.menuSide);
        EXPECT_NEAR(now.copyButtonHeight, atOne.copyButtonHeight * c.ratio, 2);
        EXPECT_EQ(now.minimum, dialog->minimumDialogSize(false));
        EXPECT_NEAR(visibleSize().width(), bodyAtOne.width() * c.ratio, 2);
        EXPECT_NEAR(visibleSize().height(), bodyAtOne.height() * c.ratio, 2);
        // The list is rebuilt on the same row and the editor keeps that formula.
        EXPECT_EQ(selectedRow(), 2);
        EXPECT_EQ(list()->currentRow(), 2);
        EXPECT_EQ(editor()->toPlainText(), edited);
        EXPECT_FALSE(editor()->isReadOnly());
        for (JuxFormulaRender* renderer : renderers()) {
            EXPECT_DOUBLE_EQ(renderer->pixelRatio(), c.ratio);
        }
    }
    EXPECT_TRUE(metrics() == atOne);
}

TEST_F(FormulaWindowRatio, MovesOnTheSameScreenOrTowardsAThirdRatioChangeNothing)
{
    moveOnto(1.5);
    const QSize grown = visibleSize();
    moveOnto(1.5);
    EXPECT_EQ(visibleSize(), grown);

    // The rescaled rectangle would lie on a screen of yet another ratio: stay as is.
    JuxFormulaRecDialog::setScreenRatioLookup([](const QPoint&) { return 1.25; });
    dialog->onPixelRatioChanged(2.0);
    EXPECT_DOUBLE_EQ(dialog->pixelRatio(), 1.5);
    EXPECT_EQ(visibleSize(), grown);
}

// Rescaling resizes and moves the window; a ratio notice arriving meanwhile must not start a
// second rebuild inside the first.
class NestedRatioNotice : public QObject
{
public:
    NestedRatioNotice(JuxFormulaRecDialog* dialog, double* screenRatio) : mDialog(dialog), mScreenRatio(screenRatio) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && mArmed) {
            mArmed = false;
            *mScreenRatio = 2.0;
            mDialog->onPixelRatioChanged(2.0);
        }
        return false;
    }
    bool mArmed = true;

private:
    JuxFormulaRecDialog* mDialog;
    double* mScreenRatio;
};

TEST_F(FormulaWindowRatio, ANoticeDuringTheRebuildIsIgnored)
{
    NestedRatioNotice nested(dialog.get(), &screenRatio);
    dialog->installEventFilter(&nested);
    screenRatio = 1.5;
    dialog->onPixelRatioChanged(1.5);
    dialog->removeEventFilter(&nested);
    EXPECT_FALSE(nested.mArmed);
    EXPECT_DOUBLE_EQ(dialog->pixelRatio(), 1.5);
    EXPECT_EQ(metrics().listPaneWidth, 330);
    EXPECT_EQ(metrics().badge, 30);
}

TEST_F(FormulaWindowRatio, TheNoFormulaPageStaysFixedAtTheNewLoadingSize)
{
    answer(QJsonArray{});
    recognised();
    ASSERT_TRUE(page("noFormulaWidget")->isVisible());
    moveOnto(1.5);
    EXPECT_EQ(dialog->size(), QSize(1620, 1035));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
}

} // namespace
} // namespace formulawindowtest
