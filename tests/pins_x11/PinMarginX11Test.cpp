// A pin over a desktop of one colour under openbox, with and without xcompmgr, light and dark: its
// glow's margin shows the desktop (blended by the compositor, or cut away without one), its border
// stands round the picture, the picture stands where it was cut from, and the border band around
// it still takes the pointer and resizes the pin.
#include "PinTestSupport.h"

#include "XTestInput.h"
#include "pins/PinGlowLayer.h"
#include "pins/PinGraphicView.h"
#include "pins/PinWindowAnimation.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "support/Backdrop.h"
#include "support/DesktopLook.h"
#include "support/PointerSeen.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"
#include "utils/ClipMetaData.h"

#include <QDir>
#include <QMimeData>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace pin_margin_x11_test {

const QColor kDesktop(40, 160, 90);
const QRgb kPicture = qRgb(200, 70, 60);
const QPoint kCutFrom(400, 300);

int difference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// What the screen shows of a pin and around it.
struct PinLook
{
    QImage shot;
    // The picture's place on the screen (the window's place and the view in it).
    QRect picture;
    double desktopInOuterBand = 0;
    double pictureShown = 0;
    // The pixel two pixels left of the picture's middle, where the border stands, and the glow's
    // colour then.
    QRgb border = 0;
    QRgb glow = 0;
    // Pixels darker than anything the pin or the desktop paints: black margin.
    int black = 0;

    std::string describe() const
    {
        return QStringLiteral("picture at %1,%2 %3x%4, desktop in the margin's outer band %5, picture shown %6, "
                              "border %7 (glow %8), black pixels %9")
            .arg(picture.x())
            .arg(picture.y())
            .arg(picture.width())
            .arg(picture.height())
            .arg(desktopInOuterBand)
            .arg(pictureShown)
            .arg(QColor(border).name(), QColor(glow).name())
            .arg(black)
            .toStdString();
    }
};

class PinMarginX11 : public PinFixture, public ::testing::WithParamInterface<velmo::test::DesktopLook>
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        QString error;
        ASSERT_TRUE(m_look.start(GetParam(), &error)) << error.toStdString();
        m_desktop = std::make_unique<velmo::test::Backdrop>(kDesktop);
        ASSERT_TRUE(m_desktop->showOnScreen());
    }

    // A one-coloured picture of 240 x 160 pinned where it was cut from, shown once its glow has
    // faded in and the window manager has placed it.
    PinWindowPixmap* shownPin()
    {
        QImage image(240, 160, QImage::Format_RGB32);
        image.fill(kPicture);
        QMimeData mime;
        mime.setImageData(image);
        ClipMetaData meta;
        meta.pastePos = kCutFrom;
        SetClipMetaDataToMimeData(&mime, &meta);
        auto* pin = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, nullptr));
        if (!pin) {
            return nullptr;
        }
        pin->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pin));
        EXPECT_TRUE(waitFor([pin] { return pin->animation() && !pin->animation()->isFading(); }, 5000));
        m_place = velmo::test::waitForStillPlace(
            [pin] { return velmo::test::xwininfoGeometry(QString::number(pin->winId())); }, 200, 5000);
        return pin;
    }

    PinLook lookAt(PinWindowPixmap* pin) const
    {
        PinLook look;
        look.shot = velmo::test::rootArea(m_place);
        if (look.shot.isNull()) {
            return look;
        }
        const QRect picture(pin->view()->pos(), pin->view()->size());
        look.picture = picture.translated(m_place.topLeft());
        const int margin = pin->windowMargin();
        const int band = margin / 4;
        const QRect all = look.shot.rect();
        look.desktopInOuterBand = velmo::test::shareShowing(
            look.shot, QRegion(all).subtracted(all.adjusted(band, band, -band, -band)), kDesktop);
        look.pictureShown = velmo::test::shareShowing(look.shot, picture.adjusted(2, 2, -2, -2), QColor(kPicture));
        look.border = look.shot.pixel(picture.left() - 2, picture.center().y());
        PinGlowLayer* glow = pin->animation() ? pin->animation()->glow() : nullptr;
        look.glow = glow ? glow->color().rgb() : 0;
        for (int y = 0; y < look.shot.height(); ++y) {
            for (int x = 0; x < look.shot.width(); ++x) {
                const QRgb p = look.shot.pixel(x, y);
                look.black += qRed(p) + qGreen(p) + qBlue(p) < 60 ? 1 : 0;
            }
        }
        return look;
    }

    void keep(const QImage& shot, const char* name) const
    {
        const QString review = qEnvironmentVariable("VELMO_PIN_SHOTS");
        if (!review.isEmpty()) {
            shot.save(QDir(review).filePath(GetParam().fileName(QLatin1String(name))));
        }
    }

    QRect m_place;
    velmo::test::DesktopLookSession m_look;
    std::unique_ptr<velmo::test::Backdrop> m_desktop;
};

// Without a compositor the glow's see-through margin showed black around every pin. Now the
// margin's outer band shows the desktop, the picture shows whole where it was cut from, and its
// border stands round it: the glow's own colour, opaque, without a compositor; blended over the
// desktop with one.
TEST_P(PinMarginX11, MarginShowsTheDesktopAndTheBorderStandsRoundThePicture)
{
    PinWindowPixmap* pin = shownPin();
    ASSERT_NE(pin, nullptr);
    ASSERT_FALSE(m_place.isEmpty());
    const bool composited = GetParam().compositor;
    PinLook look;
    const bool expected = QTest::qWaitFor(
        [&] {
            look = lookAt(pin);
            const bool border = composited ? difference(look.border, kDesktop.rgb()) > 24 : look.border == look.glow;
            return look.desktopInOuterBand > 0.99 && look.pictureShown > 0.99 && border && look.black == 0;
        },
        5000);
    keep(look.shot, "pin-margin");
    EXPECT_TRUE(expected) << look.describe();
    EXPECT_EQ(look.picture.topLeft(), kCutFrom) << look.describe();
    pin->closePinNoConfirm();
}

// The pointer over the border band, four pixels outside the picture, reaches the pin (it shows
// the resize cursor), and a drag from there makes the picture wider.
TEST_P(PinMarginX11, BorderBandStillResizesThePin)
{
    PinWindowPixmap* pin = shownPin();
    ASSERT_NE(pin, nullptr);
    ASSERT_FALSE(m_place.isEmpty());
    const QRect picture(m_place.topLeft() + pin->view()->pos(), pin->view()->size());
    const QPoint onBand(picture.right() + 4, picture.center().y());
    XTestInput input;
    ASSERT_TRUE(input.isOpen());
    velmo::test::PointerSeen seen;
    input.moveTo(onBand - QPoint(1, 0));
    input.moveTo(onBand);
    input.sync();
    ASSERT_TRUE(seen.waitFor(QEvent::MouseMove, onBand));
    EXPECT_TRUE(waitFor([pin] { return pin->cursor().shape() == Qt::SizeHorCursor; }, 3000))
        << "cursor " << pin->cursor().shape();
    const int before = pin->view()->width();
    ASSERT_TRUE(input.pressAndDrag(onBand, onBand + QPoint(60, 0), 6, [&] {
        return seen.last() == QEvent::MouseButtonPress && seen.at() == onBand;
    })) << "the pin never had the press";
    input.button(1, false);
    input.sync();
    EXPECT_TRUE(waitFor([&] { return pin->view()->width() >= before + 40; }, 5000))
        << "width " << pin->view()->width() << " from " << before;
    pin->closePinNoConfirm();
}

INSTANTIATE_TEST_SUITE_P(Looks, PinMarginX11, velmo::test::allDesktopLooks(), velmo::test::desktopLookTestName);

} // namespace pin_margin_x11_test
