// The magnifier on a pin: the loupe shows only with the cursor over the pin's content, enlarges
// the pixel under the cursor as the turned pin shows it, follows the cursor, hides while
// the cursor is outside, goes away when the pin loses activation, and no menu opens meanwhile.
#include "PinTestSupport.h"

#include "editor/CenterColorBlock.h"
#include "editor/PointInfoLoupe.h"
#include "pins/PinGraphicView.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMimeData>
#include <QMouseEvent>

namespace {

class PinMagnifierTest : public PinFixture
{
protected:
    // Every pixel of the image tells its own place: red = x, green = y.
    PinWindowPixmap* pin()
    {
        QImage image(160, 120, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, qRgb(x, y, 200));
            }
        }
        QMimeData mime;
        mime.setImageData(image);
        bool handled = false;
        auto* made = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, &handled));
        if (made) {
            made->show();
        }
        return made;
    }
    // The cursor goes to a point of the pin's view, which is told as the window system would.
    static void hoverView(PinWindowPixmap* p, QPoint viewPos)
    {
        QWidget* viewport = p->view()->viewport();
        const QPoint global = viewport->mapToGlobal(viewPos);
        QCursor::setPos(global);
        QMouseEvent move(QEvent::MouseMove, viewPos, viewPos, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
    }
    static void sendToView(PinWindowPixmap* p, QEvent::Type type)
    {
        QEvent event(type);
        QCoreApplication::sendEvent(p->view(), &event);
    }
    static PointInfoLoupe* shownLoupe(PinWindowPixmap* p)
    {
        for (PointInfoLoupe* loupe : p->findChildren<PointInfoLoupe*>()) {
            if (loupe == p->view()->pointInfoHost()->loupe()) {
                return loupe;
            }
        }
        return nullptr;
    }
};

TEST_F(PinMagnifierTest, ShowsOnlyWithTheCursorOverTheContent)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    hoverView(p, QPoint(20, 30));
    p->setMagnifierVisible(true);
    EXPECT_FALSE(p->isMagnifierVisible()) << "the cursor has not entered the view";
    EXPECT_FALSE(p->copyMagnifierColor());
    EXPECT_FALSE(p->copyMagnifierCoordinate());
    EXPECT_FALSE(p->switchMagnifierColorFormat());

    sendToView(p, QEvent::Enter);
    p->setMagnifierVisible(true);
    ASSERT_TRUE(p->isMagnifierVisible());
    PointInfoLoupe* loupe = shownLoupe(p);
    ASSERT_NE(loupe, nullptr);
    EXPECT_TRUE(loupe->isVisible());
    EXPECT_TRUE(p->copyMagnifierCoordinate());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), loupe->coordinateText());

    // No menu while the loupe is up.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), p->mapToGlobal(QPoint(5, 5)));
    request.setAccepted(true);
    p->popupMenu(&request);
    EXPECT_FALSE(request.isAccepted());

    p->setMagnifierVisible(false);
    EXPECT_FALSE(p->isMagnifierVisible());
    EXPECT_EQ(p->view()->pointInfoHost()->loupe(), nullptr);
}

TEST_F(PinMagnifierTest, EnlargesTheContentPixelUnderTheCursorAndFollowsIt)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    struct Case
    {
        int angle;
    };
    for (const Case& each : {Case{0}, Case{90}, Case{180}}) {
        SCOPED_TRACE(each.angle);
        p->setRotateAngle(each.angle, true);
        settle();
        sendToView(p, QEvent::Enter);
        hoverView(p, QPoint(10, 10));
        p->setMagnifierVisible(true);
        PointInfoLoupe* loupe = shownLoupe(p);
        ASSERT_NE(loupe, nullptr);
        for (const QPoint at : {QPoint(25, 40), QPoint(70, 15), QPoint(p->view()->viewport()->width() - 3, 5)}) {
            hoverView(p, at);
            const QImage shown = p->view()->viewport()->grab().toImage();
            const auto* swatch = loupe->findChild<CenterColorBlock*>();
            ASSERT_NE(swatch, nullptr);
            EXPECT_EQ(swatch->color().rgb(), shown.pixel(at)) << at.x() << "," << at.y()
                                                              << ": the pixel the pin shows there";
            const QPoint cursor = QCursor::pos();
            EXPECT_TRUE(QRect(cursor - QPoint(loupe->width() + 40, loupe->height() + 40),
                              QSize(2 * loupe->width() + 80, 2 * loupe->height() + 80))
                            .contains(loupe->geometry()))
                << "the loupe stays beside the cursor";
        }
        p->setMagnifierVisible(false);
    }
}

TEST_F(PinMagnifierTest, HidesOutsideTheViewAndGoesWithTheActivation)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->activateWindow();
    sendToView(p, QEvent::Enter);
    hoverView(p, QPoint(20, 20));
    p->setMagnifierVisible(true);
    PointInfoLoupe* loupe = shownLoupe(p);
    ASSERT_NE(loupe, nullptr);
    sendToView(p, QEvent::Leave);
    EXPECT_FALSE(loupe->isVisible()) << "hidden while the cursor is outside";
    EXPECT_TRUE(p->isMagnifierVisible()) << "but still on";
    sendToView(p, QEvent::Enter);
    EXPECT_TRUE(loupe->isVisible());

    // Another window takes the activation: the loupe goes.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    QEvent change(QEvent::ActivationChange);
    QCoreApplication::sendEvent(p, &change);
    EXPECT_FALSE(p->isMagnifierVisible());
    EXPECT_FALSE(p->copyMagnifierColor());
}

} // namespace
