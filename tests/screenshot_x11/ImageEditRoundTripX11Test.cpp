// From the overlay to the image edit window and on to the clipboard in the real program: the
// overlay's Edit button (put on its bar by the user's settings) opens the selection with its
// annotation flattened in; a pencil stroke there is undone and redone; "Copy and close" leaves
// the picture for xclip.
#include "VelmoX11Session.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using namespace shotx11;


// The bar area and order the feature-area dialog stores for a button put last on the bar.
constexpr int kOnTheBarLast = 256 | 90;
const QColor kTripRectangle(216, 74, 47);

int brightnessOf(QRgb c)
{
    return (qRed(c) + qGreen(c) + qBlue(c)) / 3;
}

struct InkRun
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    QPoint centre() const { return QPoint((left + right) / 2, (top + bottom) / 2); }
};

// The icons along a light bar: columns of dark pixels between `top` and `bottom`, neighbours
// joined, each with its height.
std::vector<InkRun> iconsAlong(const QImage& screen, int left, int right, int top, int bottom)
{
    std::vector<InkRun> runs;
    for (int x = left; x <= right; ++x) {
        int inkTop = -1;
        int inkBottom = -1;
        for (int y = top; y <= bottom; ++y) {
            if (brightnessOf(screen.pixel(x, y)) < 140) {
                inkTop = inkTop < 0 ? y : inkTop;
                inkBottom = y;
            }
        }
        if (inkTop < 0) {
            continue;
        }
        if (!runs.empty() && x - runs.back().right <= 3) {
            InkRun& run = runs.back();
            run.right = x;
            run.top = std::min(run.top, inkTop);
            run.bottom = std::max(run.bottom, inkBottom);
        } else {
            runs.push_back({x, x, inkTop, inkBottom});
        }
    }
    return runs;
}

// The first band of light rows as tall as a bar's row of buttons inside `area` (thinner ones,
// such as a window edge above, are passed over), and its light columns.
QRect lightBand(const QImage& screen, const QRect& area)
{
    const auto light = [&](int x, int y) { return brightnessOf(screen.pixel(x, y)) > 230; };
    const QRect inside = area.intersected(screen.rect());
    int top = -1;
    int bottom = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        int count = 0;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            count += light(x, y) ? 1 : 0;
        }
        if (count > 200) {
            top = top < 0 ? y : top;
            bottom = y;
        } else if (top >= 0 && bottom - top >= 16) {
            break;
        } else {
            top = -1;
        }
    }
    if (top < 0 || bottom - top < 16) {
        return {};
    }
    // Its ends, two rows in from the rounded corners.
    int left = -1;
    int right = -1;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        if (light(x, top + 2)) {
            left = left < 0 ? x : left;
            right = x;
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The last real button of a bar's first row (the dots of "More" are too flat to count).
QPoint lastButtonIn(const QImage& screen, const QRect& area)
{
    const QRect band = lightBand(screen, area);
    if (!band.isValid()) {
        return {};
    }
    QPoint last;
    for (const InkRun& run : iconsAlong(screen, band.left(), band.right(), band.top() + 2, band.bottom() - 2)) {
        if (run.bottom - run.top >= 9) {
            last = run.centre();
        }
    }
    return last;
}

class ImageEditRoundTrip : public ProgramOnOwnServer
{
protected:
    void SetUp() override
    {
        QDir().mkpath(velmo.configDir());
        QFile file(velmo.configDir() + QStringLiteral("/VelmoConfig.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QJsonObject entry{{"t", QDateTime::currentSecsSinceEpoch()}, {"v", kOnTheBarLast}};
        file.write(QJsonDocument(QJsonObject{{"ScreenShot.ActBarFlag.ImageEdit", entry}}).toJson());
        file.close();
        ProgramOnOwnServer::SetUp();
    }
    void click(QPoint at)
    {
        input.moveTo(at);
        input.sync();
        QTest::qWait(200);
        input.button(1, true);
        input.button(1, false);
        input.sync();
    }
    QRect windowGeometry(const QString& id)
    {
        const QStringList lines =
            run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
                .split(QLatin1Char('\n'));
        QRect r;
        for (const QString& line : lines) {
            const int value = line.section(QLatin1Char('='), 1).toInt();
            if (line.startsWith(QLatin1String("X="))) {
                r.moveLeft(value);
            } else if (line.startsWith(QLatin1String("Y="))) {
                r.moveTop(value);
            } else if (line.startsWith(QLatin1String("WIDTH="))) {
                r.setWidth(value);
            } else if (line.startsWith(QLatin1String("HEIGHT="))) {
                r.setHeight(value);
            }
        }
        return r;
    }
    QStringList visibleWindows(const QStringList& query)
    {
        QStringList args{QStringLiteral("search"), QStringLiteral("--onlyvisible")};
        args << query;
        return run(QStringLiteral("xdotool"), args).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The image's rectangle on screen: the picture (black, with the red rectangle) is the dark area
    // around the window's centre, the view around it is light.
    static QRect pictureAround(const QImage& screen, QPoint c)
    {
        const auto dark = [&](int x, int y) {
            return screen.rect().contains(x, y) && brightnessOf(screen.pixel(x, y)) < 150;
        };
        if (!dark(c.x(), c.y())) {
            return {};
        }
        int top = c.y();
        while (dark(c.x(), top - 1)) {
            --top;
        }
        int bottom = c.y();
        while (dark(c.x(), bottom + 1)) {
            ++bottom;
        }
        const int row = top + 5;
        int left = c.x();
        while (dark(left - 1, row)) {
            --left;
        }
        int right = c.x();
        while (dark(right + 1, row)) {
            ++right;
        }
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }
    static bool strokeAt(const QImage& image, QPoint p)
    {
        for (int dy = -4; dy <= 4; ++dy) {
            if (brightnessOf(image.pixel(p.x(), p.y() + dy)) > 60) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ImageEditRoundTrip, TheOverlaysEditButtonOpensTheSelectionWhoseStrokeIsUndoneRedoneAndCopied)
{
    setRootPicture(input.conn(), input.root(), QImage());
    openOverlay(QStringLiteral("Edit"), QPoint(20, 20));
    drag(QPoint(300, 300), QPoint(700, 700));
    QTest::qWait(500);
    chord(keysym::kShiftL, keysym::digit(1));
    drag(QPoint(400, 420), QPoint(650, 600));
    QTest::qWait(500);

    // The overlay's bar lies below the selection; the Edit button is its last.
    const QPoint edit = lastButtonIn(rootImage(input.conn(), input.root()), QRect(0, 702, 1920, 120));
    ASSERT_FALSE(edit.isNull()) << "no bar below the selection";
    click(edit);
    ASSERT_TRUE(overlayGone()) << qPrintable(velmo.log().right(3000));
    QStringList found;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            found = visibleWindows({QStringLiteral("--name"), QStringLiteral("^Image Edit")});
            return !found.isEmpty();
        },
        10000))
        << qPrintable(velmo.log().right(3000));
    const QRect window = windowGeometry(found.first());
    ASSERT_TRUE(window.isValid());
    QTest::qWait(800); // fitted on the first turn after it was shown

    const QImage shown = rootImage(input.conn(), input.root());
    const QRect picture = pictureAround(shown, window.center());
    ASSERT_TRUE(picture.isValid()) << "the selection is not in the window";
    const double scale = picture.width() / 401.0;
    EXPECT_NEAR(picture.height() / 401.0, scale, 0.02) << "the 401 x 401 selection keeps its shape";
    const auto onScreen = [&](QPointF inImage) { return picture.topLeft() + (inImage * scale).toPoint(); };
    // The annotation came along: the rectangle's left edge, 100 pixels into the selection.
    EXPECT_EQ(shown.pixelColor(onScreen(QPointF(101, 200))), kTripRectangle);

    // Space leaves dragging for the pencil; the stroke runs above the rectangle.
    input.moveTo(window.center());
    press(keysym::kSpace);
    stroke(onScreen(QPointF(30, 60)), onScreen(QPointF(370, 60)));
    const QPoint strokeMiddle = onScreen(QPointF(200, 60));
    EXPECT_TRUE(strokeAt(rootImage(input.conn(), input.root()), strokeMiddle)) << "drawn";
    chord(keysym::kControlL, keysym::letter('z'));
    EXPECT_FALSE(strokeAt(rootImage(input.conn(), input.root()), strokeMiddle)) << "undone with Ctrl+Z";
    chord(keysym::kControlL, keysym::letter('y'));
    EXPECT_TRUE(strokeAt(rootImage(input.conn(), input.root()), strokeMiddle)) << "redone with Ctrl+Y";

    // "Copy and close" is the last button of the window's own bar, just below the window.
    // Where the window stands now: a loaded window manager may have placed it again meanwhile.
    QRect bar;
    QRect editWindow;
    QString seen;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            editWindow = windowGeometry(found.first());
            seen.clear();
            for (const QString& id : visibleWindows({QStringLiteral("--class"), QStringLiteral("Velmo")})) {
                const QRect r = windowGeometry(id);
                seen += QStringLiteral(" %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
                if (r.height() < 200 && r.width() > 300 && std::abs(r.top() - editWindow.bottom()) < 80) {
                    bar = r;
                }
            }
            return bar.isValid();
        },
        10000))
        << "no bar below the image edit window at " << editWindow.bottom() << "; windows:" << qPrintable(seen);
    const QPoint copyClose = lastButtonIn(rootImage(input.conn(), input.root()), bar);
    ASSERT_FALSE(copyClose.isNull());
    clearClipboard();
    click(copyClose);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return visibleWindows({QStringLiteral("--name"), QStringLiteral("^Image Edit")}).isEmpty(); }, 5000))
        << "Copy and close leaves the window open";
    const QImage copied = waitForClipboardPng(5000);
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), QSize(401, 401));
    EXPECT_EQ(copied.pixelColor(101, 200), kTripRectangle);
    EXPECT_TRUE(strokeAt(copied, QPoint(200, 60))) << "the stroke is in the copy";
    EXPECT_FALSE(strokeAt(copied, QPoint(200, 20))) << "and only where it was drawn";
}

} // namespace
