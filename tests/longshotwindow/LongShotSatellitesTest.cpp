#include "longshot/CropFloatPanel.h"
#include "longshot/LongImagePreview.h"
#include "longshot/LongShotDirCtrl.h"
#include "longshot/LongShotMaskOverlay.h"
#include "longshot/LongShotSaveProgressDialog.h"

#include "platform/kits/JuxIconButton.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>

namespace {

QRect screenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

// The captured area must never be covered: the overlay's shape has a hole exactly there.
TEST(LongShotMaskOverlay, HoleFollowsTheCaptureRectangle)
{
    const QRect capture(200, 150, 400, 300);
    LongShotMaskOverlay overlay(capture, 3);
    const QPoint origin = overlay.geometry().topLeft();
    const QRegion mask = overlay.mask();
    EXPECT_FALSE(mask.intersects(capture.translated(-origin)));
    EXPECT_TRUE(mask.contains(capture.topLeft() - origin - QPoint(1, 1)));
    EXPECT_TRUE(mask.contains(capture.bottomRight() - origin + QPoint(1, 1)));

    const QRect moved = capture.translated(50, 20);
    overlay.setCaptureRect(moved);
    EXPECT_FALSE(overlay.mask().intersects(moved.translated(-origin)));
    EXPECT_TRUE(overlay.mask().contains(capture.topLeft() - origin));
}

TEST(LongShotMaskOverlay, RectangleOffTheWindowKeepsAWholeMask)
{
    LongShotMaskOverlay overlay(QRect(-5000, -5000, 100, 100), 3);
    const QRect window(QPoint(0, 0), overlay.size());
    EXPECT_EQ(overlay.mask(), QRegion(window));
}

TEST(LongShotDirCtrl, ReportsOnlyAChangeOfDirection)
{
    LongShotDirCtrl ctrl(LongShotDir::Horizontal, nullptr);
    EXPECT_EQ(ctrl.currentIndex(), 1);
    QSignalSpy changed(&ctrl, &LongShotDirCtrl::sigDirChanged);
    ctrl.setCurrentIndex(1);
    EXPECT_EQ(changed.count(), 0);
    ctrl.setCurrentIndex(0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).value<LongShotDir>(), LongShotDir::Vertical);
    ctrl.setCurrentIndex(0);
    EXPECT_EQ(changed.count(), 1);
}

TEST(CropFloatPanel, ButtonsFollowTheDirection)
{
    QWidget anchor;
    CropFloatPanel panel(&anchor, 1.0, LongShotDir::Vertical);
    QSignalSpy top(&panel, &CropFloatPanel::sigCropTop);
    QSignalSpy bottom(&panel, &CropFloatPanel::sigCropBottom);
    QSignalSpy left(&panel, &CropFloatPanel::sigCropLeft);
    QSignalSpy right(&panel, &CropFloatPanel::sigCropRight);
    EXPECT_EQ(panel.startButton()->toolTip(), QStringLiteral("Crop top"));
    panel.startButton()->click();
    panel.endButton()->click();
    EXPECT_EQ(top.count(), 1);
    EXPECT_EQ(bottom.count(), 1);

    panel.setDirection(LongShotDir::Horizontal);
    EXPECT_EQ(panel.startButton()->toolTip(), QStringLiteral("Crop left"));
    EXPECT_EQ(panel.endButton()->toolTip(), QStringLiteral("Crop right"));
    panel.startButton()->click();
    panel.endButton()->click();
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(right.count(), 1);
    EXPECT_EQ(top.count(), 1);
    EXPECT_EQ(bottom.count(), 1);
}

TEST(CropFloatPanel, AutoCropBoxReportsClicksOnly)
{
    QWidget anchor;
    CropFloatPanel panel(&anchor, 1.0, LongShotDir::Vertical);
    QSignalSpy changed(&panel, &CropFloatPanel::sigAutoCropChanged);
    panel.setAutoCropChecked(true);
    EXPECT_TRUE(panel.isAutoCropChecked());
    EXPECT_EQ(changed.count(), 0);
    panel.autoCropBox()->click();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.first().at(0).toBool());
    panel.autoCropBox()->click();
    panel.setAutoCropVisible(false);
    EXPECT_FALSE(panel.isAutoCropChecked());
    EXPECT_EQ(changed.count(), 2);
}

// The preview lies beside the frame where there is room, and never over the captured area.
TEST(LongImagePreview, PlacedOutsideWhereThereIsRoom)
{
    const QRect screen = screenRect();
    struct Case
    {
        const char* name;
        QRect frame;
        bool inside;
        bool right;
    };
    const Case cases[] = {
        {"room right", QRect(screen.left() + 100, screen.top() + 100, 400, 300), false, true},
        {"room left only", QRect(screen.right() - 500, screen.top() + 100, 500, 300), false, false},
        {"fills the screen", screen, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget frame(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        frame.setGeometry(c.frame);
        QImage image(c.frame.size(), QImage::Format_RGB32);
        image.fill(Qt::gray);
        LongImagePreview preview(image, LongShotDir::Vertical, &frame);
        EXPECT_EQ(preview.isInside(), c.inside);
        EXPECT_EQ(preview.hiddenInside, c.inside);
        if (c.inside) {
            EXPECT_EQ(preview.geometry().topLeft(), c.frame.topLeft());
            continue;
        }
        EXPECT_FALSE(preview.geometry().intersects(c.frame));
        if (c.right) {
            // The gap scales with the screen's pixel ratio.
            EXPECT_EQ(preview.geometry().left() + preview.imageRect().left(),
                      c.frame.right() + qRound(15 * preview.ratio()));
        } else {
            EXPECT_LT(preview.geometry().right(), c.frame.left());
        }
        // The newest part of the image lines up with the frame's far end.
        EXPECT_EQ(preview.geometry().top() + preview.imageRect().bottom(), c.frame.bottom() - qRound(4 * preview.ratio()));
    }
}

TEST(LongImagePreview, VisibleLengthScalesWithTheImage)
{
    const QRect screen = screenRect();
    QWidget frame(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    frame.setGeometry(screen.left() + 100, screen.top() + 100, 400, 300);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::gray);
    LongImagePreview preview(image, LongShotDir::Vertical, &frame);
    const int once = preview.visibleImageLength(1.0, QSize(400, 300));
    EXPECT_GT(once, 0);
    EXPECT_NEAR(preview.visibleImageLength(2.0, QSize(400, 300)), 2 * once, 1);
    EXPECT_EQ(preview.visibleImageLength(1.0, QSize()), 0);
}

// Every way out of the progress dialog is one cancellation request until the save has finished.
TEST(LongShotSaveProgressDialog, CancelAndCloseRequestCancellationOnce)
{
    LongShotSaveProgressDialog dialog;
    QSignalSpy cancel(&dialog, &LongShotSaveProgressDialog::sigCancelRequested);
    dialog.show();
    // Keys that would reject or press a default button do nothing.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(&dialog, key);
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(cancel.count(), 0);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(dialog.text(), QStringLiteral("Canceling..."));
    EXPECT_FALSE(dialog.cancelButton()->isEnabled());
    dialog.cancelButton()->click();
    dialog.close();
    EXPECT_EQ(cancel.count(), 1);
    dialog.setFinished();
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(LongShotSaveProgressDialog, ProgressIsClampedToPercent)
{
    LongShotSaveProgressDialog dialog;
    dialog.setProgress(150, QStringLiteral("Save progress:"));
    EXPECT_EQ(dialog.progress(), 100);
    EXPECT_EQ(dialog.text(), QStringLiteral("Save progress: (100%)"));
    dialog.setProgress(-5, QStringLiteral("Save progress:"));
    EXPECT_EQ(dialog.progress(), 0);
}
