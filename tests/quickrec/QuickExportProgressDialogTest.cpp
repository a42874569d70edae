// The export progress dialog: its fixed look, the percentage clamped into bar and label, and
// Minimize taking down the window it belongs to.
#include "recording/QuickExportProgressDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(QuickExportProgressDialog, StartsAtZeroWithItsTitleAndButton)
{
    QuickExportProgressDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Exporting..."));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog.size(), QSize(523, 118));
    auto* bar = dialog.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isTextVisible());
    auto* label = dialog.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Finalizing recording (0%)"));
    auto* button = dialog.findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Minimize"));
}

TEST(QuickExportProgressDialog, ThePercentageIsClampedIntoBarAndLabel)
{
    struct Case
    {
        int percent;
        QString text;
        int shown;
        QString label;
    };
    const Case cases[] = {
        {-20, QStringLiteral("Finalizing recording"), 0, QStringLiteral("Finalizing recording (0%)")},
        {62, QStringLiteral("Copying video"), 62, QStringLiteral("Copying video (62%)")},
        {100, QStringLiteral("Merging video and audio"), 100, QStringLiteral("Merging video and audio (100%)")},
        {250, QStringLiteral("Copying video"), 100, QStringLiteral("Copying video (100%)")},
    };
    QuickExportProgressDialog dialog;
    for (const Case& c : cases) {
        dialog.setProgress(c.percent, c.text);
        EXPECT_EQ(dialog.findChild<QProgressBar*>()->value(), c.shown) << c.percent;
        EXPECT_EQ(dialog.findChild<QLabel*>()->text(), c.label) << c.percent;
    }
}

TEST(QuickExportProgressDialog, MinimizeMinimisesTheWindowItBelongsTo)
{
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    auto* dialog = new QuickExportProgressDialog(&owner);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_TRUE(owner.windowState().testFlag(Qt::WindowMinimized));
}

} // namespace
