// The close confirmation: the choice it reports, the one usage event per dialog, one dialog at
// a time, and where it stands.
#include "desktopbar/JuxDesktopBarCloseConfirmDialog.h"
#include "platform/kits/JuxIconButton.h"
#include "support/TrackRecorder.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace CloseConfirmDialogTest {

using Dialog = JuxDesktopBarCloseConfirmDialog;
using velmo::test::TrackRecorder;

const QString kEvent = QStringLiteral("DesktopBarCloseConfirmDialogAction");

struct EndCase
{
    const char* what;
    int mode;
    std::function<void(Dialog*)> end;
    bool accepted;
    QJsonObject event;
};

QJsonObject props(const char* mode, const char* action, const char* source = nullptr)
{
    QJsonObject o{{"Mode", mode}, {"Action", action}};
    if (source) {
        o.insert("Source", source);
    }
    return o;
}

void click(Dialog* dialog, const char* name)
{
    auto* button = dialog->findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST(CloseConfirmEnds, EveryWayOutRecordsOneEvent)
{
    const EndCase cases[] = {
        {"Esc", 1, [](Dialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, false,
         props("CloseConfirm", "CloseDialog", "EscKey")},
        {"close button", 1, [](Dialog* d) { click(d, "closeBtn"); }, false,
         props("CloseConfirm", "CloseDialog", "CloseButton")},
        {"primary button", 1, [](Dialog* d) { click(d, "closeConfirmBtnClose"); }, true,
         props("CloseConfirm", "PermanentClose", "PrimaryButton")},
        {"secondary button", 0, [](Dialog* d) { click(d, "closeConfirmBtnGoBack"); }, false,
         props("UpgradePrompt", "Keep", "SecondaryButton")},
        {"window closed", 0, [](Dialog* d) { d->close(); }, false,
         props("UpgradePrompt", "CloseDialog", "WindowClose")},
        {"accept from code", 1, [](Dialog* d) { d->accept(); }, true,
         props("CloseConfirm", "PermanentClose")},
        {"reject from code", 7, [](Dialog* d) { d->reject(); }, false,
         props("Unknown", "CloseDialog", "Programmatic")},
    };
    for (const EndCase& c : cases) {
        TrackRecorder recorder;
        Dialog dialog(1.0, c.mode, nullptr);
        dialog.showAt(QRect());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << c.what;
        c.end(&dialog);
        EXPECT_FALSE(dialog.isVisible()) << c.what;
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.what;
        // Ending it once more (as a closing owner might) records nothing further.
        dialog.reject();
        const QList<JuxTrackRecord> events = recorder.events(kEvent);
        ASSERT_EQ(events.size(), 1) << c.what;
        EXPECT_EQ(events.first().properties, c.event) << c.what;
    }
}

TEST(CloseConfirmEnds, ExecAtReturnsTheChoice)
{
    const struct
    {
        const char* button;
        bool want;
    } cases[] = {{"closeConfirmBtnClose", true}, {"closeConfirmBtnGoBack", false}};
    for (const auto& c : cases) {
        Dialog dialog(1.0, Dialog::CloseConfirm, nullptr);
        QTimer::singleShot(50, &dialog, [&dialog, &c]() { click(&dialog, c.button); });
        EXPECT_EQ(dialog.execAt(QRect(300, 300, 104, 104)), c.want) << c.button;
    }
}

TEST(CloseConfirmEnds, TheUpgradePromptReportsAcceptedAndIsNotModal)
{
    auto* dialog = new Dialog(1.0, Dialog::UpgradePrompt, nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Dialog> alive(dialog);
    bool accepted = false;
    QObject::connect(dialog, &QDialog::accepted, [&accepted]() { accepted = true; });
    dialog->showAt(QRect());
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    click(dialog, "closeConfirmBtnClose");
    EXPECT_TRUE(accepted);
    QTRY_VERIFY(alive.isNull());
}

TEST(OneAtATime, ASecondDialogClosesTheFirstWithoutAnEvent)
{
    TrackRecorder recorder;
    Dialog first(1.0, Dialog::UpgradePrompt, nullptr);
    first.showAt(QRect());
    Dialog second(1.0, Dialog::CloseConfirm, nullptr);
    second.showAt(QRect());
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
    EXPECT_EQ(Dialog::current(), &second);
    QTest::keyClick(&second, Qt::Key_Escape);
    const QList<JuxTrackRecord> events = recorder.events(kEvent);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().properties.value("Mode").toString(), "CloseConfirm");
}

TEST(OneAtATime, TheCurrentDialogIsForgottenWhenDestroyed)
{
    {
        Dialog dialog(1.0, Dialog::CloseConfirm, nullptr);
        dialog.showAt(QRect());
        EXPECT_EQ(Dialog::current(), &dialog);
    }
    EXPECT_EQ(Dialog::current(), nullptr);
}

TEST(Placement, AboveTheAnchorWhenThereIsRoomElseBelowAndAlwaysInside)
{
    const QRect area(0, 0, 1920, 1040);
    const QSize size(360, 300);
    const struct
    {
        const char* what;
        QRect anchor;
        double ratio;
        QPoint want;
    } cases[] = {
        {"null anchor: centred", QRect(), 1.0, QPoint(959 - 180, 519 - 150)},
        {"room above", QRect(800, 600, 104, 104), 1.0, QPoint(851 - 180, 600 - 8 - 300)},
        {"near the top: below, 8r away", QRect(800, 100, 104, 104), 1.5, QPoint(851 - 180, 203 + 12)},
        {"near the right edge", QRect(1850, 600, 60, 60), 1.0, QPoint(1919 - 360, 292)},
        {"near the left edge", QRect(0, 600, 60, 60), 1.0, QPoint(0, 292)},
        {"no room above or below", QRect(800, 10, 104, 1000), 1.0, QPoint(851 - 180, 1039 - 300)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Dialog::placement(c.anchor, QPoint(5, 5), area, size, c.ratio), c.want) << c.what;
    }
}

TEST(Look, ThePictureFollowsTheRatio)
{
    const struct
    {
        double ratio;
        const char* picture;
        QSize size;
    } cases[] = {
        {1.0, "representationx1.webp", {328, 122}},   {1.0999, "representationx1.webp", {328, 122}},
        {1.1, "representationx1.5.webp", {492, 183}}, {1.25, "representationx1.5.webp", {492, 183}},
        {1.6, "representationx2.webp", {656, 244}},   {2.0, "representationx2.webp", {656, 244}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Dialog::picturePath(c.ratio).endsWith(c.picture)) << c.ratio;
        Dialog dialog(c.ratio, Dialog::CloseConfirm, nullptr);
        auto* picture = dialog.findChild<QLabel*>("closeConfirmImage");
        ASSERT_NE(picture, nullptr);
        ASSERT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull()) << c.ratio;
        EXPECT_EQ(picture->size(), c.size) << c.ratio;
        const int w = c.size.width();
        EXPECT_EQ(dialog.width(), w + 2 * int(16 * c.ratio)) << c.ratio;
        auto* primary = dialog.findChild<QPushButton*>("closeConfirmBtnClose");
        EXPECT_EQ(primary->size(), QSize(int((w - int(12 * c.ratio)) * 0.5), int(36 * c.ratio))) << c.ratio;
    }
}

TEST(Look, TheTextsFollowTheMode)
{
    const struct
    {
        int mode;
        const char* secondary;
        Qt::WindowModality modality;
    } cases[] = {{0, "Try it out!", Qt::NonModal},
                 {1, "Keep", Qt::ApplicationModal},
                 {3, "Keep", Qt::ApplicationModal}};
    for (const auto& c : cases) {
        Dialog dialog(1.0, c.mode, nullptr);
        EXPECT_EQ(dialog.findChild<QPushButton*>("closeConfirmBtnGoBack")->text(), c.secondary);
        EXPECT_EQ(dialog.findChild<QPushButton*>("closeConfirmBtnClose")->text(), "Close Permanently");
        EXPECT_FALSE(dialog.findChild<QLabel*>("closeConfirmMessage")->text().isEmpty());
        EXPECT_EQ(dialog.windowModality(), c.modality) << c.mode;
    }
}

TEST(MovingTheDialog, ALeftDragMovesIt)
{
    Dialog dialog(1.0, Dialog::CloseConfirm, nullptr);
    dialog.showAt(QRect());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    auto* hint = dialog.findChild<QLabel*>("closeConfirmHint");
    const QPoint local = hint->mapTo(&dialog, QPoint(5, 5));
    const QPoint global = dialog.mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
    QMouseEvent move(QEvent::MouseMove, local + QPoint(40, 30), global + QPoint(40, 30), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + QPoint(40, 30), global + QPoint(40, 30),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &release);
    EXPECT_EQ(dialog.pos(), start + QPoint(40, 30));
    // Moving with no button held after the release leaves it where it is.
    QMouseEvent loose(QEvent::MouseMove, local, global + QPoint(100, 100), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&dialog, &loose);
    EXPECT_EQ(dialog.pos(), start + QPoint(40, 30));
}

} // namespace CloseConfirmDialogTest
