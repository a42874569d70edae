// The question Escape asks on the overlay after an annotation, read back from the screen without
// and with a compositing manager: it stands above the overlay, its card is opaque (none of the
// desktop behind it shows through), its text stands out and reads as "Exit the
// screenshot?", and it looks as the reviewed pictures in expected/ show it.
#include "VelmoX11Session.h"

#include "support/OcrTextImage.h"
#include "support/Readability.h"
#include "support/TestEnvironment.h"
#include "support/X11Stacking.h"

#include <QDir>
#include <QTest>

namespace {

using namespace shotx11;
using velmo::test::ManagedWindow;

constexpr quint32 kKey1 = keysym::digit(1);
constexpr quint32 kReturn = 0xff0d;

// The share of the area's pixels that equal the pixels there before: what shows through.
double sameAsBefore(const QImage& screen, const QImage& before, const QRect& area)
{
    int same = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            same += (screen.pixel(x, y) | 0xff000000u) == (before.pixel(x, y) | 0xff000000u) ? 1 : 0;
        }
    }
    return same / (double(area.width()) * area.height());
}

// The mean difference per channel of two pictures of one size, 255 when the sizes differ.
double meanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return 255;
    }
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

class CloseQuestion : public ProgramOnOwnServer
{
};

TEST_F(CloseQuestion, ReadableAndAboveTheOverlayWithAndWithoutACompositor)
{
    const QSize screenSize = rootSize(input.conn(), input.root());
    setRootPicture(input.conn(), input.root(), desktopPicture(screenSize));
    struct Case
    {
        const char* name;
        bool compositor;
    };
    for (const Case c : {Case{"plain", false}, Case{"composited", true}}) {
        SCOPED_TRACE(c.name);
        velmo::test::CompositorSession compositor;
        QString error;
        if (c.compositor) {
            ASSERT_TRUE(compositor.start(&error)) << qPrintable(error);
        }
        openOverlay(QStringLiteral("Edit"), QPoint(20, 20));
        // The selection takes the middle of the screen, where the question opens.
        drag(QPoint(200, 150), QPoint(1700, 950));
        settle();
        chord(keysym::kShiftL, kKey1);
        drag(QPoint(300, 250), QPoint(600, 400));
        settle();
        // The first Escape lets go of the drawn rectangle, the second puts the tool down, the
        // third asks.
        press(keysym::kEscape);
        press(keysym::kEscape);
        const QImage before = rootImage(input.conn(), input.root());
        sendKey(keysym::kEscape);
        const ManagedWindow question = velmo::test::waitForModalWindow(15000);
        ASSERT_NE(question.id, 0u) << qPrintable(velmo.log().right(3000));

        // Above every other window (the overlay is one of them), once the window manager has
        // stacked it.
        QList<ManagedWindow> stacking;
        const auto onTop = [&] {
            stacking = velmo::test::managedWindowsBottomToTop();
            for (int i = velmo::test::stackingIndex(stacking, question.id) + 1; i < stacking.size(); ++i) {
                if (stacking.at(i).viewable && stacking.at(i).geometry.intersects(question.geometry)) {
                    return false;
                }
            }
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(onTop, 30000));
        for (int i = velmo::test::stackingIndex(stacking, question.id) + 1; i < stacking.size(); ++i) {
            EXPECT_FALSE(stacking.at(i).viewable && stacking.at(i).geometry.intersects(question.geometry))
                << "the question lies under " << qPrintable(stacking.at(i).name);
        }

        // Inside the card, clear of a see-through margin and of rounded corners. The program has
        // painted it once it answers; a compositing manager puts it on the screen a moment later.
        const QRect card = question.geometry.adjusted(14, 14, -14, -14);
        settle();
        QImage screen;
        (void)QTest::qWaitFor(
            [&] {
                screen = rootImage(input.conn(), input.root());
                return velmo::test::areaColours(screen, card).backgroundShare > 0.6 &&
                       sameAsBefore(screen, before, card) < 0.02;
            },
            30000);
        const velmo::test::AreaColours colours = velmo::test::areaColours(screen, card);
        EXPECT_GT(colours.backgroundShare, 0.6) << "no even background";
        EXPECT_LT(sameAsBefore(screen, before, card), 0.02) << "the desktop shows through";
        EXPECT_GT(colours.contrasting, 300) << "no text stands out from the background";

        const QImage shot = screen.copy(question.geometry);
        const QStringList words = velmo::test::tesseractProgramWords(
            shot.scaled(shot.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        EXPECT_TRUE(words.join(QLatin1Char(' ')).contains(QStringLiteral("Exit the screenshot?")))
            << qPrintable(words.join(QLatin1Char(' ')));

        const QString name = QStringLiteral("close-question-%1.png").arg(QLatin1String(c.name));
        const QImage expected(QStringLiteral(VELMO_SCREENSHOT_EXPECTED "/") + name);
        const QImage inner = screen.copy(card);
        const double difference = meanDifference(
            inner, expected.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(14, 14), card.size())));
        if (expected.isNull() || expected.size() != question.geometry.size() || difference > 4) {
            const QString folder =
                velmo::test::TestEnvironment::binDir() + QStringLiteral("/../test-pictures");
            QDir().mkpath(folder);
            shot.save(folder + QLatin1Char('/') + name);
            ADD_FAILURE() << "the question differs from expected/" << qPrintable(name) << " (mean difference "
                          << difference << "); this run's picture is in "
                          << qPrintable(QDir(folder).absolutePath());
        }

        // Yes closes the overlay.
        sendKey(kReturn);
        EXPECT_TRUE(overlayGone());
    }
}

} // namespace
