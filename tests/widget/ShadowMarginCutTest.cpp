// Windows with a see-through shadow margin: cut to their body and marked square only where no
// compositing manager runs, the cut following the window's size and margins.
#include "widget/JuxDialog.h"
#include "widget/ShadowMarginCut.h"

#include "support/fakes/FakeWindowStateService.h"

#include <QRegion>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class ProbeDialog : public JuxDialog
{
public:
    using JuxDialog::refreshStyleSheet;
};

// Shown at ratio 1 and 400 x 300.
void showAtRatio1(ProbeDialog& dialog)
{
    dialog.refreshStyleSheet(1.0);
    dialog.resize(400, 300);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
}

// The body inside the margins where the window is cut, none where it is not.
QRegion expectedMask(bool cut, const QRect& body)
{
    return cut ? QRegion(body) : QRegion();
}

} // namespace

TEST(ShadowMarginCut, CutToTheBodyOnlyWithoutACompositor)
{
    velmo::test::FakeWindowStateService windows;
    for (const bool compositor : {false, true}) {
        SCOPED_TRACE(compositor ? "compositor" : "none");
        windows.setCompositorRunning(compositor);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setAttribute(Qt::WA_TranslucentBackground);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(24, 24, 24, 24);
        EXPECT_EQ(ShadowMarginCut::setUp(&window), !compositor);
        EXPECT_EQ(ShadowMarginCut::isCut(&window), !compositor);
        EXPECT_EQ(window.property("squareWindow").toBool(), !compositor);

        // Sized while hidden, as a dialog is before it shows.
        window.resize(300, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.mask(), expectedMask(!compositor, QRect(24, 24, 252, 152)));
        window.resize(400, 300);
        EXPECT_EQ(window.mask(), expectedMask(!compositor, QRect(24, 24, 352, 252)));
        layout->setContentsMargins(36, 36, 36, 36);
        ShadowMarginCut::apply(&window);
        EXPECT_EQ(window.mask(), expectedMask(!compositor, QRect(36, 36, 328, 228)));
    }
}

TEST(ShadowMarginCut, DialogIsCutToItsContainerAtEachRatio)
{
    velmo::test::FakeWindowStateService windows;
    for (const bool compositor : {false, true}) {
        SCOPED_TRACE(compositor ? "compositor" : "none");
        windows.setCompositorRunning(compositor);
        ProbeDialog dialog;
        EXPECT_EQ(dialog.isCutToBody(), !compositor);
        ASSERT_NO_FATAL_FAILURE(showAtRatio1(dialog));
        EXPECT_EQ(dialog.mask(), expectedMask(!compositor, dialog.container()->geometry()));
        // The margin grows with the ratio at the same window size.
        dialog.refreshStyleSheet(2.0);
        EXPECT_EQ(dialog.mask(), expectedMask(!compositor, QRect(48, 48, dialog.width() - 96, dialog.height() - 96)));
    }
}

// Cut to its body, the body's corners are its own background: a rounded body would leave the
// pixels outside its curve unpainted, black on a screen without a compositing manager.
TEST(ShadowMarginCut, CutDialogsBodyHasSquareCorners)
{
    velmo::test::FakeWindowStateService windows;
    for (const bool compositor : {false, true}) {
        SCOPED_TRACE(compositor ? "compositor" : "none");
        windows.setCompositorRunning(compositor);
        ProbeDialog dialog;
        ASSERT_NO_FATAL_FAILURE(showAtRatio1(dialog));
        const QImage body = dialog.container()->grab().toImage();
        const QColor background = body.pixelColor(body.width() / 2, 2);
        ASSERT_EQ(background.alpha(), 255);
        const QPoint corners[] = {{1, 1}, {body.width() - 2, 1}, {1, body.height() - 2},
                                  {body.width() - 2, body.height() - 2}};
        for (const QPoint& corner : corners) {
            EXPECT_EQ(body.pixelColor(corner) == background, !compositor) << corner.x() << "," << corner.y();
        }
    }
}
