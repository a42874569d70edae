// What a pin shows around its content (the mouse-through bar, the zoom and opacity note, the
// title, the thumbnail, the region frame, the cursor, the window's margin and the glow in it) and
// the shake distance follow the ratio of the pin's screen at 96, 144 and 192 dpi; the window
// system's device ratio stays 1 there. A wider margin leaves the picture where it was cut from.
#include "PinTestSupport.h"

#include "actionsbar/ActionsBar.h"
#include "base/GlobalSettings.h"
#include "pins/MouseThroughCtrl.h"
#include "pins/PinGlowLayer.h"
#include "pins/PinGraphicView.h"
#include "pins/PinWindowAnimation.h"
#include "pins/PinTitle.h"
#include "pins/PinWindowRoute.h"
#include "pins/RoiRegionSelectItem.h"
#include "pins/ScaleOpacityIndicateItem.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/ScreenDpi.h"
#include "support/fakes/FakeWindowStateService.h"
#include "utils/ClipMetaData.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxSlider.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QGraphicsScene>
#include <QMap>
#include <QMimeData>
#include <QMouseEvent>

#include <climits>
#include <functional>
#include <ostream>

namespace {

const QString kNoGuide = QStringLiteral("MouseThroughCtrl.NoShowGuide");

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    const QPoint local = target->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

class PinScreenRatioFixture : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mSavedPin = GlobalSettings::instance().pin;
        GlobalSettings::instance().pin.showMouseThroughToolBar = true;
        LocalStorage.set(kNoGuide, true);
    }
    void TearDown() override
    {
        LocalStorage.remove(kNoGuide);
        GlobalSettings::instance().pin = mSavedPin;
        PinFixture::TearDown();
    }
    PinWindowPixmap* pin()
    {
        QMimeData mime;
        mime.setImageData(makeTestImage(200, 150, qRgb(70, 80, mSeed++)));
        auto* made = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
        if (made) {
            made->show();
        }
        return made;
    }
    int mSeed = 10;
    GlobalSettings::Pin mSavedPin;
};

// One size around a pin, measured on a new pin shown at the screen's ratio; -1 when the part
// could not be found.
struct RatioCase
{
    const char* name;
    std::function<double(PinWindowPixmap* pin)> measure;
    double tolerance;
};

void PrintTo(const RatioCase& c, std::ostream* os)
{
    *os << c.name;
}

class PinPartAtTheScreensRatio : public PinScreenRatioFixture, public ::testing::WithParamInterface<RatioCase>
{
};

double mouseThroughButtonHeight(PinWindowPixmap* p)
{
    p->setMousePenetration(true);
    ActionsBar* bar = p->mouseThroughCtrl() ? p->mouseThroughCtrl()->bar() : nullptr;
    if (!bar) {
        return -1;
    }
    for (QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
        if (button->toolTip() == QLatin1String("Exit mouse penetration")) {
            return button->height();
        }
    }
    return -1;
}

double noteHeight(PinWindowPixmap* p)
{
    p->setWindowOpacity(0.5, true);
    return p->indicator() ? p->indicator()->boundingRect().height() : -1;
}

double titleHeight(PinWindowPixmap* p)
{
    p->enterChangeTitleState();
    if (!p->title()) {
        return -1;
    }
    p->title()->setTitle(QStringLiteral("Notes"));
    return p->title()->height();
}

double thumbnailSide(PinWindowPixmap* p)
{
    p->setDisplayMode(1, QPoint(INT_MIN, 0));
    return p->isDisplayRoiMode() ? p->contentRect().width() : -1;
}

// The frame drawn while the right button picks a thumbnail region, before the release.
double regionFramePen(PinWindowPixmap* p)
{
    const QPoint from = p->geometryRect().topLeft() + QPoint(20, 20);
    sendMouse(p, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    for (int step = 1; step <= 4; ++step) {
        sendMouse(p, QEvent::MouseMove, from + QPoint(20, 15) * step, Qt::NoButton, Qt::RightButton);
    }
    double pen = -1;
    for (QGraphicsItem* item : p->scene()->items()) {
        if (auto* frame = dynamic_cast<RoiRegionSelectItem*>(item)) {
            pen = frame->penWidth();
        }
    }
    sendMouse(p, QEvent::MouseButtonRelease, from + QPoint(80, 60), Qt::RightButton, Qt::NoButton);
    return pen;
}

// The cross over the glow band, where the border does not resize.
double crossCursorWidth(PinWindowPixmap* p)
{
    GlobalSettings::instance().pin.resizeByMouseOnBorder = false;
    const QRect c = p->geometryRect();
    sendMouse(p, QEvent::MouseMove, c.center(), Qt::NoButton, Qt::NoButton);
    sendMouse(p, QEvent::MouseMove, QPoint(c.left() - 3, c.center().y()), Qt::NoButton, Qt::NoButton);
    return p->cursor().shape() == Qt::BitmapCursor ? p->cursor().pixmap().width() : -1;
}

double windowMargin(PinWindowPixmap* p)
{
    return p->windowMargin();
}

double glowReach(PinWindowPixmap* p)
{
    PinGlowLayer* glow = p->animation() ? p->animation()->glow() : nullptr;
    return glow ? glow->blurRadius() : -1;
}

TEST_P(PinPartAtTheScreensRatio, GrowsWithTheRatio)
{
    const RatioCase& c = GetParam();
    QMap<double, double> size;
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const velmo::test::ScopedScreenDpi dpi(96 * ratio);
        PinWindowPixmap* p = pin();
        ASSERT_NE(p, nullptr);
        size[ratio] = c.measure(p);
        ASSERT_GT(size[ratio], 0) << "the part was not there";
        p->closePinNoConfirm();
        settle();
    }
    EXPECT_NEAR(size[1.5], 1.5 * size[1.0], c.tolerance);
    EXPECT_NEAR(size[2.0], 2 * size[1.0], c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, PinPartAtTheScreensRatio,
    ::testing::Values(RatioCase{"MouseThroughBarButton", mouseThroughButtonHeight, 1.0},
                      RatioCase{"ZoomOpacityNote", noteHeight, 2.0},
                      // Its font is in points and grew already, its padding did not; the line
                      // edit's own margins of a few pixels stay.
                      RatioCase{"Title", titleHeight, 5.0},
                      RatioCase{"ThumbnailSide", thumbnailSide, 0.5},
                      RatioCase{"RegionFramePen", regionFramePen, 0.01},
                      RatioCase{"CrossCursor", crossCursorWidth, 1.5},
                      // 22.5 at 144 dpi is rounded to whole pixels.
                      RatioCase{"WindowMargin", windowMargin, 0.5},
                      RatioCase{"GlowReach", glowReach, 0.5}),
    [](const ::testing::TestParamInfo<RatioCase>& info) { return std::string(info.param.name); });

using PinScreenRatio = PinScreenRatioFixture;

// The title measures itself again when its pin comes to a screen of another ratio.
TEST_F(PinScreenRatio, TitleTakesTheNewRatioOfItsScreen)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->enterChangeTitleState();
    ASSERT_NE(p->title(), nullptr);
    p->title()->setTitle(QStringLiteral("Notes"));
    const int before = p->title()->height();
    {
        const velmo::test::ScopedScreenDpi dpi(192);
        p->title()->updatePosition();
        EXPECT_DOUBLE_EQ(p->title()->styleRatio(), 2.0);
        EXPECT_NEAR(p->title()->height(), 2 * before, 5);
        EXPECT_EQ(p->title()->height(), p->title()->sizeHint().height());
    }
    p->title()->updatePosition();
    EXPECT_EQ(p->title()->height(), before);
}

// A pin pasted where its picture was cut from shows the picture exactly there, with the margin of
// its screen's ratio around it, and comes back there after a restart.
TEST_F(PinScreenRatio, PictureStandsWhereItWasCutFromWithTheWiderMargin)
{
    const QPoint cut(300, 200);
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const velmo::test::ScopedScreenDpi dpi(96 * ratio);
        QMimeData mime;
        mime.setImageData(makeTestImage(200, 150, qRgb(20, 30, mSeed++)));
        ClipMetaData meta;
        meta.pastePos = cut;
        SetClipMetaDataToMimeData(&mime, &meta);
        auto* p = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
        ASSERT_NE(p, nullptr);
        p->show();
        const int m = qRound(15 * ratio);
        EXPECT_EQ(p->windowMargin(), m);
        EXPECT_EQ(QRect(p->view()->mapToGlobal(QPoint(0, 0)), p->view()->size()), QRect(cut, QSize(200, 150)));
        EXPECT_EQ(p->geometry(), QRect(cut, QSize(200, 150)).adjusted(-m, -m, m, m));

        restart();
        ASSERT_EQ(route()->pins().size(), 1);
        auto* back = qobject_cast<PinWindowPixmap*>(route()->pins().first());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->windowMargin(), m);
        EXPECT_EQ(QRect(back->view()->mapToGlobal(QPoint(0, 0)), back->view()->size()), QRect(cut, QSize(200, 150)));
        back->closePinNoConfirm();
        settle();
    }
}

// A pin laid out again on a screen of another ratio takes that screen's margin and glow; its
// picture keeps its place.
TEST_F(PinScreenRatio, MarginAndGlowFollowANewRatio)
{
    const velmo::test::ScopedScreenDpi dpi(96);
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->windowMargin(), 15);
    const QRect picture(p->view()->mapToGlobal(QPoint(0, 0)), p->view()->size());
    // Under the pointer the pin would zoom about it (below).
    QCursor::setPos(p->geometry().bottomRight() + QPoint(40, 40));
    {
        const velmo::test::ScopedScreenDpi twice(192);
        p->setCenterPos(p->centerPos());
        EXPECT_EQ(p->windowMargin(), 30);
        EXPECT_DOUBLE_EQ(glowReach(p), 30);
        EXPECT_EQ(QRect(p->view()->mapToGlobal(QPoint(0, 0)), p->view()->size()), picture);
    }
    p->setCenterPos(p->centerPos());
    EXPECT_EQ(p->windowMargin(), 15);
    EXPECT_DOUBLE_EQ(glowReach(p), 15);
}

// Under the pointer a pin meeting another ratio zooms about it, and its picture fills the window
// the zoom gave it: the zoom lays the pin out inside the move of the layout that met the ratio,
// which then sized the picture for the old scale.
TEST_F(PinScreenRatio, PinUnderThePointerZoomsAboutItOnANewRatio)
{
    const velmo::test::ScopedScreenDpi dpi(96);
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    const QPoint pointer = p->view()->mapToGlobal(QPoint(50, 40));
    QCursor::setPos(pointer);
    const QPointF under = p->view()->mapToScene(p->view()->mapFromGlobal(pointer));
    const auto expectPictureFillsItsWindow = [&](double scale) {
        const int m = p->windowMargin();
        EXPECT_NEAR(p->scale(), scale, 1e-9);
        EXPECT_EQ(p->view()->geometry(), QRect(QPoint(m, m), p->contentRect().size().toSize()));
        EXPECT_EQ(p->geometry().size(), p->view()->size() + QSize(2 * m, 2 * m));
        const QPointF now = p->view()->mapToScene(p->view()->mapFromGlobal(pointer));
        EXPECT_NEAR(now.x(), under.x(), 1.0);
        EXPECT_NEAR(now.y(), under.y(), 1.0);
    };
    {
        const velmo::test::ScopedScreenDpi twice(192);
        p->setCenterPos(p->centerPos());
        EXPECT_EQ(p->windowMargin(), 30);
        expectPictureFillsItsWindow(1 / 0.6);
    }
    p->setCenterPos(p->centerPos());
    EXPECT_EQ(p->windowMargin(), 15);
    expectPictureFillsItsWindow(1.0);
}

// The opacity slider on the mouse-through bar is 120 pixels at 96 dpi, as on the editor's bars;
// made without a parent it took a window's default width, 640, and at 192 dpi ran off a small
// screen.
TEST_F(PinScreenRatio, MouseThroughSliderHasTheBarsSliderWidth)
{
    const struct
    {
        double ratio;
        int width;
    } cases[] = {{1.0, 120}, {1.5, 180}, {2.0, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const velmo::test::ScopedScreenDpi dpi(96 * c.ratio);
        PinWindowPixmap* p = pin();
        ASSERT_NE(p, nullptr);
        p->setMousePenetration(true);
        ASSERT_NE(p->mouseThroughCtrl(), nullptr);
        ASSERT_NE(p->mouseThroughCtrl()->opacitySlider(), nullptr);
        EXPECT_EQ(p->mouseThroughCtrl()->opacitySlider()->width(), c.width);
        p->closePinNoConfirm();
        settle();
    }
}

// A shake is five runs sideways of at least 30 pixels at 96 dpi, as far on the desk at any ratio.
TEST_F(PinScreenRatio, ShakeDistanceFollowsTheRatio)
{
    const struct
    {
        double ratio;
        int run;
        bool hides;
    } cases[] = {
        {1.0, 40, true}, {1.5, 40, false}, {1.5, 50, true}, {2.0, 40, false}, {2.0, 70, true},
    };
    qint64 start = QDateTime::currentMSecsSinceEpoch();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << " " << c.run);
        const velmo::test::ScopedScreenDpi dpi(96 * c.ratio);
        PinWindowPixmap* shaken = pin();
        PinWindowPixmap* other = pin();
        ASSERT_NE(shaken, nullptr);
        ASSERT_NE(other, nullptr);
        bool fired = false;
        int i = 0;
        for (int x : {0, c.run, 0, c.run, 0, c.run}) {
            fired = shaken->feedShakePosition(QPoint(300 + x, 300), start + 50 * i++) || fired;
        }
        EXPECT_EQ(fired, c.hides);
        EXPECT_EQ(other->isVisible(), !c.hides);
        if (fired) {
            route()->toggleHideOtherPins(shaken);
        }
        start += 2000;
        shaken->closePinNoConfirm();
        other->closePinNoConfirm();
        settle();
    }
}

} // namespace

// Without a compositing manager the glow's margin showed black: the pin is cut to its picture and
// an opaque band standing for the glow, as wide as the frame the glow draws otherwise and no
// narrower than the resize band's reach (8 pixels). The window keeps its place and size, and the
// picture its place; with the glow off only the picture shows. A compositor cuts nothing.
TEST_F(PinScreenRatio, PinIsCutToItsPictureAndBandOnlyWithoutACompositor)
{
    velmo::test::FakeWindowStateService windows;
    const struct
    {
        double ratio;
        int band;
    } cases[] = {{1.0, 8}, {1.5, 8}, {2.0, 11}};
    for (const bool compositor : {false, true}) {
        windows.setCompositorRunning(compositor);
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(compositor ? "compositor" : "none").arg(c.ratio).toStdString());
            const velmo::test::ScopedScreenDpi dpi(96 * c.ratio);
            PinWindowPixmap* p = pin();
            ASSERT_NE(p, nullptr);
            const int m = p->windowMargin();
            const QRect picture = p->view()->geometry();
            EXPECT_EQ(p->geometry().size(), picture.size() + QSize(2 * m, 2 * m));
            ASSERT_NE(p->animation()->glow(), nullptr);
            if (compositor) {
                EXPECT_TRUE(p->mask().isEmpty());
                EXPECT_EQ(p->animation()->glow()->solidBand(), 0);
                p->closePinNoConfirm();
                settle();
                continue;
            }
            EXPECT_EQ(p->solidBandWidth(), c.band);
            EXPECT_EQ(p->animation()->glow()->solidBand(), c.band);
            EXPECT_EQ(p->mask(), QRegion(picture.adjusted(-c.band, -c.band, c.band, c.band)));

            // Zoomed, the cut follows the picture.
            p->setScale(2.0);
            p->setCenterPos(p->centerPos());
            const QRect zoomed = p->view()->geometry();
            ASSERT_NE(zoomed.size(), picture.size());
            EXPECT_EQ(p->mask(), QRegion(zoomed.adjusted(-c.band, -c.band, c.band, c.band)));

            p->animation()->skipFadeIn();
            p->storeWindowShadow(false);
            p->animation()->setShadowVisible(false);
            EXPECT_EQ(p->animation()->glow(), nullptr);
            EXPECT_EQ(p->mask(), QRegion(zoomed));
            p->animation()->setShadowVisible(true);
            EXPECT_EQ(p->mask(), QRegion(zoomed.adjusted(-c.band, -c.band, c.band, c.band)));
            p->closePinNoConfirm();
            settle();
        }
    }
}
