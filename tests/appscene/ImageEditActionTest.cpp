#include "OverlayTestSupport.h"

#include "base/ScriptEnums.h"
#include "editor/InitMarkEdit.h"
#include "editor/imageedit/ImageEditWindow.h"

#include <QApplication>
#include <QPointer>

namespace {

using velmo::test::OverlayFixture;

class ImageEditActionTest : public OverlayFixture
{
protected:
    static QList<ImageEditWindow*> openWindows()
    {
        QList<ImageEditWindow*> windows;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<ImageEditWindow*>(top)) {
                windows.append(window);
            }
        }
        return windows;
    }
};

TEST_F(ImageEditActionTest, EditOpensTheSelectionInTheImageWindowAndEndsTheShot)
{
    initMarkEdit();
    view->setShotRect(QRect(10, 8, 30, 20));
    view->runAction(ShotAction::ImageEdit);
    const QList<ImageEditWindow*> windows = openWindows();
    ASSERT_EQ(windows.size(), 1);
    QPointer<ImageEditWindow> window = windows.first();
    const QImage shown = window->baseImage();
    EXPECT_EQ(shown.size(), QSize(30, 20));
    EXPECT_EQ(shown.pixel(0, 0), pictureA.pixel(10, 8));
    EXPECT_EQ(view->getScreenshotStatus(), ScreenShotView::StatusEnded);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
