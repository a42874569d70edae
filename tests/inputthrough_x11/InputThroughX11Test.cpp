// Every window kind of the program that is transparent for input, shown over another window
// under openbox as the program shows it, takes no click: a real click from xdotool reaches the
// window below.

#include "core/InputTransparencyRepair.h"
#include "editor/PointInfoWidget.h"
#include "editor/TrigerGraphicScene.h"
#include "pins/PinNoteWindow.h"
#include "widget/ValueTooltip.h"
#include "widget2/DropdownSelectPreview.h"
#include "widget2/FloatingPanelTransition.h"
#include "widget2/JuxFolderDragPreview.h"

#include "support/PointerSeen.h"
#include "support/ChildProcess.h"
#include "support/WindowManagerSession.h"

#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace JuxWidget2;

namespace InputThroughX11 {

void xdotool(const QStringList& args)
{
    velmo::test::runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 10000);
}

// Counts the presses that reach a widget itself.
template <class Base> class Counted : public Base
{
public:
    using Base::Base;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

struct Case
{
    const char* name;
    // Makes the window over `below`; what counts the presses it takes itself.
    std::function<QWidget*(QWidget* below, int** presses)> make;
};

template <class W, class... Args> QWidget* counted(int** presses, Args&&... args)
{
    auto* w = new Counted<W>(std::forward<Args>(args)...);
    *presses = &w->presses;
    return w;
}

class InputThroughX11Test : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite()
    {
        velmo::test::WindowManagerSession::shared();
        // As the program does at its start.
        InputTransparencyRepair::install();
    }
};

TEST_P(InputThroughX11Test, AClickOnTheWindowReachesTheWindowBelow)
{
    ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
    Counted<QWidget> below;
    below.setGeometry(100, 100, 500, 400);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below, 10000));

    int* presses = nullptr;
    std::unique_ptr<QWidget> over(GetParam().make(&below, &presses));
    ASSERT_TRUE(over->windowFlags().testFlag(Qt::WindowTransparentForInput));
    over->setGeometry(200, 200, 200, 150);
    // Shown, hidden and shown again, as the loupe and the tips come and go with the pointer.
    for (int round = 0; round < 2; ++round) {
        over->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(over.get(), 10000)) << round;
        if (round == 0) {
            over->hide();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !over->windowHandle()->isExposed(); }, 10000));
        }
    }
    const QPoint at = over->geometry().center();
    ASSERT_TRUE(velmo::test::movePointerTo(at));
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return below.presses == 1; }, 10000))
        << "the window below got " << below.presses << " presses, the one over it " << *presses;
    EXPECT_EQ(*presses, 0);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")});
}

// The loupe's scene, gone with the window below.
TrigerGraphicScene* sceneOf(QWidget* below)
{
    auto* scene = new TrigerGraphicScene(nullptr);
    scene->setParent(below);
    return scene;
}

INSTANTIATE_TEST_SUITE_P(
    TransparentWindows, InputThroughX11Test,
    ::testing::Values(
        Case{"loupe",
             [](QWidget* below, int** p) { return counted<PointInfoWidget>(p, below, sceneOf(below)); }},
        Case{"pinNote", [](QWidget* below, int** p) { return counted<PinNoteWindow>(p, below); }},
        Case{"valueTooltip", [](QWidget*, int** p) { return counted<ValueTooltip>(p); }},
        Case{"dropdownPreview",
             [](QWidget* below, int** p) { return counted<DropdownSelectPreview>(p, below); }},
        Case{"folderDragPreview",
             [](QWidget* below, int** p) { return counted<JuxFolderDragPreview>(p, below); }},
        Case{"panelTransition",
             [](QWidget* below, int** p) { return counted<FloatingPanelTransition>(p, below); }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace InputThroughX11
