#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/ScreenDpi.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QMouseEvent>

namespace {

class PinPointerExtrasTest : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mSaved = GlobalSettings::instance().pin;
    }
    void TearDown() override
    {
        GlobalSettings::instance().pin = mSaved;
        PinFixture::TearDown();
    }
    PinWindowPixmap* pin(int width = 200, int height = 100)
    {
        QMimeData mime;
        mime.setImageData(makeTestImage(width, height, qRgb(1, 2, 3)));
        bool handled = false;
        auto* made = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, &handled));
        if (made) {
            made->show();
        }
        return made;
    }
    static Qt::CursorShape hover(PinWindowPixmap* p, const QPoint& global)
    {
        const QPoint local = p->mapFromGlobal(global);
        QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p, &move);
        return p->cursor().shape();
    }
    GlobalSettings::Pin mSaved;
};

TEST_F(PinPointerExtrasTest, BorderBandShowsResizeArrowsInsideAnArrow)
{
    GlobalSettings::instance().pin.resizeByMouseOnBorder = true;
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    const QRect c = p->geometryRect();
    struct Case
    {
        QPoint at;
        Qt::CursorShape shape;
    };
    // The glow prefers the inside, so the band is tested just outside the content.
    const Case cases[] = {
        {QPoint(c.left() - 3, c.center().y()), Qt::SizeHorCursor},
        {QPoint(c.right() + 3, c.center().y()), Qt::SizeHorCursor},
        {QPoint(c.center().x(), c.top() - 3), Qt::SizeVerCursor},
        {QPoint(c.center().x(), c.bottom() + 3), Qt::SizeVerCursor},
        {QPoint(c.left() - 3, c.top() - 3), Qt::SizeFDiagCursor},
        {QPoint(c.right() + 3, c.top() - 3), Qt::SizeBDiagCursor},
        {c.center(), Qt::ArrowCursor},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(hover(p, each.at), each.shape) << each.at.x() << "," << each.at.y();
    }
    GlobalSettings::instance().pin.resizeByMouseOnBorder = false;
    hover(p, c.center());
    EXPECT_EQ(hover(p, QPoint(c.left() - 3, c.center().y())), Qt::BitmapCursor)
        << "without resizing on the border the band is outside";
}

TEST_F(PinPointerExtrasTest, ALockedPinKeepsItsCursor)
{
    GlobalSettings::instance().pin.resizeByMouseOnBorder = true;
    GlobalSettings::instance().pin.lockType = 1;
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->setLockedDirect(true);
    const QRect c = p->geometryRect();
    EXPECT_NE(hover(p, QPoint(c.left() - 3, c.center().y())), Qt::SizeHorCursor);
}

TEST_F(PinPointerExtrasTest, ThumbnailContentZoomKeepsTheThumbnailAndItsPoint)
{
    // The thumbnail's 60 pixels are those at 96 dpi; the offscreen screen has 100.
    const velmo::test::ScopedScreenDpi dpi(96);
    GlobalSettings::instance().pin.thumbnailZoomMode = 1;
    PinWindowPixmap* p = pin(400, 300);
    ASSERT_NE(p, nullptr);
    p->setDisplayMode(1, (p->contentRect().topLeft() + QPointF(200, 150)).toPoint());
    const QRectF thumb = p->contentRect();
    ASSERT_EQ(p->roiRect(), QRectF(170, 120, 60, 60));

    p->zoomAt(thumb.center(), 2.0);
    EXPECT_DOUBLE_EQ(p->scale(), 2.0);
    EXPECT_EQ(p->contentRect(), thumb) << "the thumbnail keeps its place and size";
    EXPECT_EQ(p->roiRect(), QRectF(185, 135, 30, 30)) << "less content, around the same point";

    // Zooming out stops once the content no longer covers the thumbnail.
    p->zoomAt(thumb.center(), 0.05);
    EXPECT_EQ(p->contentRect().size(), thumb.size());
    EXPECT_DOUBLE_EQ(p->roiRect().height(), 300.0);
    EXPECT_TRUE(QRectF(0, 0, 400, 300).contains(p->roiRect()));

    GlobalSettings::instance().pin.thumbnailZoomMode = 0;
    p->zoomAt(p->contentRect().center(), p->scale() * 2);
    EXPECT_EQ(p->contentRect().size(), thumb.size() * 2) << "mode 0 scales thumbnail and content";
}

} // namespace
