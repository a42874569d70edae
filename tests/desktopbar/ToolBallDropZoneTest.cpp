// The drop zone offscreen: which drags it takes, what a drop reports and in which order, and
// when it hides.
#include "DesktopBarTestSupport.h"

#include "desktopbar/ToolBallDropZone.h"

#include <QApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace desktopbartest;

namespace {

struct DragCase
{
    const char* name;
    std::function<void(QMimeData*)> fill;
    bool accepted;
};

class DropZoneDrag : public ::testing::TestWithParam<DragCase>
{
};

TEST_P(DropZoneDrag, TakesFilesImagesAndTextAndRefusesEverythingElse)
{
    const DragCase& c = GetParam();
    ScopedLocalStore store;
    ToolBallDropZone zone;
    zone.showForBall(QRect(200, 200, 104, 104), QRect(228, 228, 48, 48), 1.0);
    QMimeData data;
    c.fill(&data);
    QDragEnterEvent enter(QPoint(52, 52), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&zone, &enter);
    EXPECT_EQ(enter.isAccepted(), c.accepted) << c.name;
    EXPECT_EQ(ToolBallDropZone::acceptsMimeData(&data), c.accepted) << c.name;
    zone.hideZone();
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, DropZoneDrag,
    ::testing::Values(
        DragCase{"png_file", [](QMimeData* d) { d->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))}); }, true},
        DragCase{"many_urls",
                 [](QMimeData* d) {
                     QList<QUrl> urls;
                     for (int i = 0; i < 2000; ++i) {
                         urls << QUrl(QStringLiteral("https://example.invalid/%1").arg(i));
                     }
                     d->setUrls(urls);
                 },
                 true},
        DragCase{"text", [](QMimeData* d) { d->setText(QStringLiteral("hello")); }, true},
        DragCase{"image",
                 [](QMimeData* d) {
                     QImage image(4, 4, QImage::Format_ARGB32);
                     image.fill(Qt::red);
                     d->setImageData(image);
                 },
                 true},
        DragCase{"unknown_type", [](QMimeData* d) { d->setData(QStringLiteral("application/x-other"), "x"); }, false},
        DragCase{"nothing", [](QMimeData*) {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class BarDropZone : public ::testing::Test
{
protected:
    ScopedLocalStore store;
    ToolBallDropZone zone;
};

TEST_F(BarDropZone, ADropIsReportedBeforeTheZoneHides)
{
    zone.showForToolbar(QRect(100, 100, 300, 60), 12, 1.0);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"))});
    QStringList order;
    QObject::connect(&zone, &ToolBallDropZone::sigDropReceived, [&order](const QMimeData* mime) {
        order << QStringLiteral("drop ") + mime->urls().value(0).fileName();
    });
    QObject::connect(&zone, &ToolBallDropZone::sigZoneHidden, [&order] { order << QStringLiteral("hidden"); });
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&zone, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&zone, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(order, (QStringList{QStringLiteral("drop picture.png"), QStringLiteral("hidden")}));
    EXPECT_FALSE(zone.isVisible());
}

TEST_F(BarDropZone, HidingTwiceReportsOnce)
{
    zone.showForBall(QRect(200, 200, 104, 104), QRect(228, 228, 48, 48), 1.0);
    int hidden = 0;
    QObject::connect(&zone, &ToolBallDropZone::sigZoneHidden, [&hidden] { ++hidden; });
    zone.hideZone();
    zone.hideZone();
    EXPECT_EQ(hidden, 1);
}

TEST_F(BarDropZone, ADragThatComesBackWithin150MillisecondsKeepsItShown)
{
    zone.showForBall(QRect(200, 200, 104, 104), QRect(228, 228, 48, 48), 1.0);
    QMimeData data;
    data.setText(QStringLiteral("x"));
    zone.scheduleHide();
    QTest::qWait(60);
    QDragEnterEvent enter(QPoint(52, 52), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&zone, &enter);
    QTest::qWait(200);
    EXPECT_TRUE(zone.isVisible());
    zone.scheduleHide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !zone.isVisible(); }, 1000));
}

TEST_F(BarDropZone, FramesOnlyTheBodyOfTheBallButTakesTheWholeWindow)
{
    zone.showForBall(QRect(200, 200, 104, 104), QRect(228, 228, 48, 48), 1.0);
    EXPECT_EQ(zone.anchorRect(), QRect(28, 28, 48, 48));
    const QImage picture = zone.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Outside the frame only the invisible hit area (alpha 1); inside the tinted fill.
    EXPECT_EQ(qAlpha(picture.pixel(5, 5)), 1);
    EXPECT_GT(qAlpha(picture.pixel(52, 35)), 1);
    zone.hideZone();
}

TEST_F(BarDropZone, AnotherRatioRestylesTheZoneBeforeItShows)
{
    zone.showForBall(QRect(200, 200, 104, 104), QRect(228, 228, 48, 48), 1.0);
    zone.showForBall(QRect(200, 200, 208, 208), QRect(256, 256, 96, 96), 2.0);
    EXPECT_DOUBLE_EQ(zone.pixelRatio(), 2.0);
    EXPECT_EQ(zone.size(), QSize(208, 208));
    zone.hideZone();
}

} // namespace
