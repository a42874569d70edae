// The overlay's size label while Tab switches the detection between a hovered window and its
// element (the client area of a window without accessibility): one label, the size of what is
// offered now, and nothing left on the screen where the label stood before.
#include "VelmoX11Session.h"
#include "support/TestEnvironment.h"
#include "support/X11WindowTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace shotx11;
using velmo::test::ShownWidget;

namespace {

constexpr quint32 kTabKey = 0xff09;

// A plain window of another program, framed by the window manager.
class FramedWindow
{
public:
    explicit FramedWindow(const QRect& geometry)
    {
        mProcess.start(velmo::test::TestEnvironment::binDir() + QStringLiteral("/zoneprobe_target_window"),
                       {QString::number(geometry.x()), QString::number(geometry.y()),
                        QString::number(geometry.width()), QString::number(geometry.height()),
                        QStringLiteral("Size label target")});
        mProcess.waitForStarted(5000);
        if (!QTest::qWaitFor([this] { return mProcess.canReadLine(); }, 10000)) {
            return;
        }
        const QString id = QString::fromLatin1(mProcess.readLine().trimmed());
        // left, right, top, bottom
        static const QRegularExpression rx(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
        QRegularExpressionMatch m;
        const bool framed = QTest::qWaitFor(
            [&] {
                m = rx.match(run(QStringLiteral("xprop"),
                                 {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")}));
                return m.hasMatch();
            },
            10000);
        if (framed) {
            client = velmo::test::xwininfoGeometry(id);
            frame = client.adjusted(-m.captured(1).toInt(), -m.captured(3).toInt(), m.captured(2).toInt(),
                                    m.captured(4).toInt());
        }
    }
    ~FramedWindow()
    {
        mProcess.kill();
        mProcess.waitForFinished(3000);
    }

    QRect client;
    QRect frame;

private:
    QProcess mProcess;
};

QString sizeText(QSize size)
{
    return QStringLiteral("%1 \u00D7 %2").arg(size.width()).arg(size.height());
}

// The shown size labels: their "width × height" and where they stand.
struct Labels
{
    QStringList sizes;
    QRect place; // the last label's bar
};

class DetectionSwitch : public ProgramOnOwnServer
{
protected:
    Labels shownLabels()
    {
        Labels labels;
        const auto tree = velmo.shown().read();
        if (!tree) {
            labels.sizes << QStringLiteral("no answer");
            return labels;
        }
        static const QRegularExpression rx(QStringLiteral("(\\d+ \u00D7 \\d+)"));
        for (const ShownWidget& w : *tree) {
            if (w.className == QLatin1String("ShotInfoBar")) {
                labels.place = w.rect;
            } else if (w.objectName == QLatin1String("ShotInfoSizeButton")) {
                labels.sizes << rx.match(w.name).captured(1);
            }
        }
        return labels;
    }
    // Waits until the one label shows `size`; the last answer.
    Labels waitLabel(QSize size)
    {
        Labels last;
        // The answer tells what differs; the caller compares it.
        (void)QTest::qWaitFor(
            [&] {
                last = shownLabels();
                return last.sizes == QStringList{sizeText(size)};
            },
            30000);
        return last;
    }
};

// Light pixels in `area` outside `keep`: the desktop here is black, dimmed or not, so whatever
// is light there was painted by the overlay.
int lightPixelsOutside(const QImage& screen, const QRect& area, const QList<QRect>& keep)
{
    int light = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint p(x, y);
            const bool kept =
                std::any_of(keep.begin(), keep.end(), [&p](const QRect& r) { return r.contains(p); });
            if (!kept && screen.rect().contains(p) && brightnessOf(screen.pixel(p)) > 100) {
                ++light;
            }
        }
    }
    return light;
}

TEST_F(DetectionSwitch, TabBackAndForthLeavesOneSizeLabelAndNoTraceOfTheLastOne)
{
    FramedWindow target(QRect(350, 220, 420, 300));
    ASSERT_TRUE(target.frame.isValid());
    ASSERT_NE(target.frame.size(), target.client.size());

    openOverlay(QStringLiteral("Copy"), QPoint(20, 20));
    input.moveTo(target.client.center());
    input.moveTo(target.client.center() + QPoint(1, 1));
    input.sync();

    // Elements first (the default); each Tab switches between the whole window and its element,
    // and the label moves with the selection's top edge.
    Labels before = waitLabel(target.client.size());
    ASSERT_EQ(before.sizes, QStringList{sizeText(target.client.size())})
        << qPrintable(velmo.shown().lastTree());
    for (const QRect& offered : {target.frame, target.client, target.frame, target.client}) {
        sendKey(kTabKey);
        const Labels now = waitLabel(offered.size());
        ASSERT_EQ(now.sizes, QStringList{sizeText(offered.size())}) << qPrintable(velmo.shown().lastTree());
        ASSERT_NE(now.place.top(), before.place.top());
        // Where the last label stood, outside the selection (its frame and handles) and the new
        // label, the screen shows the dimmed desktop again.
        const QList<QRect> keep{offered.adjusted(-6, -6, 6, 6), now.place};
        int light = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                light = lightPixelsOutside(rootImage(input.conn(), input.root()), before.place, keep);
                return light == 0;
            },
            10000))
            << light << " light pixels where the label for " << qPrintable(before.sizes.value(0)) << " stood";
        before = now;
    }
}

// From a hovered window onto the bare desktop: the whole screen is offered, and a click there
// takes it (the shot copied is the screen, never a pixel).
TEST_F(DetectionSwitch, TheBareDesktopOffersTheScreenAndAClickTakesIt)
{
    FramedWindow target(QRect(350, 220, 420, 300));
    ASSERT_TRUE(target.frame.isValid());
    clearClipboard();
    openOverlay(QStringLiteral("Copy"), QPoint(20, 20));
    input.moveTo(target.client.center());
    input.moveTo(target.client.center() + QPoint(1, 1));
    input.sync();
    ASSERT_EQ(waitLabel(target.client.size()).sizes, QStringList{sizeText(target.client.size())});
    const QPoint desktop(1500, 900);
    input.moveTo(desktop);
    input.moveTo(desktop + QPoint(1, 1));
    input.sync();
    const QSize screen = rootSize(input.conn(), input.root());
    ASSERT_EQ(waitLabel(screen).sizes, QStringList{sizeText(screen)}) << qPrintable(velmo.shown().lastTree());
    click(desktop + QPoint(1, 1));
    const QImage copied = waitForClipboardPng(30000);
    EXPECT_EQ(copied.size(), screen) << qPrintable(velmo.log().right(2000));
}

} // namespace
