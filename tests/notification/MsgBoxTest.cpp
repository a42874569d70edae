#include "notification/JuxMsgBox.h"
#include "support/ScreenDpi.h"
#include "support/ScreenOverride.h"
#include "support/WindowFit.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// Runs `action` on the box once its modal loop is running.
void whenShown(JuxMsgBox* box, std::function<void(JuxMsgBox*)> action)
{
    QTimer::singleShot(0, box,
                       [box, action] { QTimer::singleShot(10, box, [box, action] { action(box); }); });
}

// Runs the action on whatever message box is modal next (for the static one-call forms).
void onNextBox(std::function<void(JuxMsgBox*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* box = qobject_cast<JuxMsgBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            timer->stop();
            timer->deleteLater();
            QTimer::singleShot(10, box, [box, action] { action(box); });
        }
    });
    timer->start();
}

void pressEscape(JuxMsgBox* box)
{
    QTest::keyClick(box, Qt::Key_Escape);
}

} // namespace

TEST(JuxMsgBox, FreshBoxShowsNoButtonsAndSetButtonAppliesRole)
{
    JuxMsgBox box;
    EXPECT_TRUE(box.button(JuxMsgBox::ButtonConfirm)->isHidden());
    EXPECT_TRUE(box.button(JuxMsgBox::ButtonCancel)->isHidden());
    EXPECT_TRUE(box.notAskAgainBox()->isHidden());
    box.setButton(JuxMsgBox::ButtonConfirm, QStringLiteral("Crop"), JuxMsgBox::ButtonColorMain);
    QPushButton* confirm = box.button(JuxMsgBox::ButtonConfirm);
    EXPECT_FALSE(confirm->isHidden());
    EXPECT_EQ(confirm->text(), QStringLiteral("Crop"));
    EXPECT_EQ(confirm->property("MainButton").toInt(), 1);
    EXPECT_TRUE(confirm->isDefault());
    box.setButton(JuxMsgBox::ButtonConfirm, QStringLiteral("Delete"), JuxMsgBox::ButtonColorDanger);
    EXPECT_FALSE(confirm->property("MainButton").isValid());
    EXPECT_EQ(confirm->property("DangerButton").toInt(), 1);
}

TEST(JuxMsgBox, ModalityAndTopmostFollowTheParent)
{
    QWidget parent;
    JuxMsgBox child(&parent);
    EXPECT_EQ(child.windowModality(), Qt::WindowModal);
    JuxMsgBox top;
    EXPECT_EQ(top.windowModality(), Qt::ApplicationModal);
}

TEST(JuxMsgBox, ResultsByWayOfClosing)
{
    struct Row
    {
        const char* name;
        bool autoClose0;
        std::function<void(JuxMsgBox*)> close;
        int result;
        bool closedByCancel;
    };
    const Row rows[] = {
        {"confirm button", true, [](JuxMsgBox* b) { b->button(JuxMsgBox::ButtonConfirm)->click(); }, 1,
         false},
        {"cancel button", true, [](JuxMsgBox* b) { b->button(JuxMsgBox::ButtonCancel)->click(); }, 0, true},
        {"cancel button without auto close", false,
         [](JuxMsgBox* b) { b->button(JuxMsgBox::ButtonCancel)->click(); }, 0, true},
        {"close glyph", true, [](JuxMsgBox* b) { b->closeGlyph()->click(); }, 0, false},
        {"escape", true, pressEscape, 0, false},
    };
    for (const Row& row : rows) {
        JuxMsgBox box;
        box.setButton(JuxMsgBox::ButtonConfirm, QStringLiteral("OK"), JuxMsgBox::ButtonColorMain);
        box.setButton(JuxMsgBox::ButtonCancel, QStringLiteral("Cancel"), JuxMsgBox::ButtonColorNone);
        box.setButtonAutoClose(JuxMsgBox::ButtonCancel, row.autoClose0);
        whenShown(&box, row.close);
        EXPECT_EQ(box.exec(), row.result) << row.name;
        EXPECT_EQ(box.isClosedByCancel(), row.closedByCancel) << row.name;
    }
}

// Answered, a question gives the keyboard to the window it belongs to, also when another window
// still had it as it was asked (a window that asks at once as it opens, before it was given the
// keyboard); a question of no window gives it back to the window that had it.
TEST(JuxMsgBox, TheKeyboardGoesBackToTheWindowTheQuestionBelongsTo)
{
    for (const bool ofAWindow : {true, false}) {
        SCOPED_TRACE(ofAWindow ? "a question of a window" : "a question of none");
        QWidget owner;
        owner.resize(300, 200);
        owner.show();
        QWidget before;
        before.resize(200, 100);
        before.show();
        before.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&before));
        JuxMsgBox box(ofAWindow ? &owner : nullptr);
        box.setButton(JuxMsgBox::ButtonConfirm, QStringLiteral("OK"), JuxMsgBox::ButtonColorMain);
        whenShown(&box, [](JuxMsgBox* b) { b->button(JuxMsgBox::ButtonConfirm)->click(); });
        EXPECT_EQ(box.exec(), 1);
        QWidget* expected = ofAWindow ? &owner : &before;
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == expected; }, 5000))
            << "the keyboard is in "
            << (QApplication::activeWindow() == &owner    ? "the window it belongs to"
                : QApplication::activeWindow() == &before ? "the window that had it"
                                                          : "another window");
    }
}

TEST(JuxMsgBox, ConfirmWithoutAutoCloseStaysOpenUntilDone)
{
    JuxMsgBox box;
    box.setButton(JuxMsgBox::ButtonConfirm, QStringLiteral("Test"), JuxMsgBox::ButtonColorMain);
    box.setButtonAutoClose(JuxMsgBox::ButtonConfirm, false);
    QSignalSpy clicked(&box, &JuxMsgBox::sigButtonClicked);
    bool stillOpen = false;
    whenShown(&box, [&](JuxMsgBox* b) {
        b->button(JuxMsgBox::ButtonConfirm)->click();
        QTimer::singleShot(20, b, [&, b] {
            stillOpen = b->isVisible();
            b->done(1);
        });
    });
    EXPECT_EQ(box.exec(), 1);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(JuxMsgBox, NotAskAgainReportsTheCheckBoxAndCallersPersistIt)
{
    JuxMsgBox box;
    box.setNotAskAgainVisible(true);
    box.setButton(JuxMsgBox::ButtonConfirm, QStringLiteral("OK"), JuxMsgBox::ButtonColorMain);
    whenShown(&box, [](JuxMsgBox* b) {
        b->notAskAgainBox()->click();
        b->button(JuxMsgBox::ButtonConfirm)->click();
    });
    EXPECT_EQ(box.exec(), 1);
    EXPECT_TRUE(box.isNotAskAgain());
    // The box stores nothing itself; a caller keeps the answer under its own key.
    const QString key = QStringLiteral("ImageEditWindow.StripDeleteConfirmDontAsk");
    EXPECT_FALSE(LocalStorage.contains(key));
}

TEST(JuxMsgBox, StaticFormsMapResults)
{
    struct Row
    {
        const char* name;
        std::function<int()> call;
        std::function<void(JuxMsgBox*)> close;
        int expected;
    };
    const Row rows[] = {
        {"question closed by glyph gives No",
         [] { return int(JuxMsgBox::question(nullptr, "t", "m", QMessageBox::Yes | QMessageBox::No)); },
         [](JuxMsgBox* b) { b->closeGlyph()->click(); }, QMessageBox::No},
        {"question confirmed gives Yes",
         [] { return int(JuxMsgBox::question(nullptr, "t", "m", QMessageBox::Yes | QMessageBox::No)); },
         [](JuxMsgBox* b) { b->button(JuxMsgBox::ButtonConfirm)->click(); }, QMessageBox::Yes},
        {"information with only Cancel, Escape",
         [] { return int(JuxMsgBox::information(nullptr, "t", "m", QMessageBox::Cancel)); }, pressEscape,
         QMessageBox::Cancel},
        {"warning Ok|Cancel confirmed",
         [] { return int(JuxMsgBox::warning(nullptr, "t", "m", QMessageBox::Ok | QMessageBox::Cancel)); },
         [](JuxMsgBox* b) { b->button(JuxMsgBox::ButtonConfirm)->click(); }, QMessageBox::Ok},
        {"critical cancelled",
         [] { return int(JuxMsgBox::critical(nullptr, "t", "m", QMessageBox::Ok | QMessageBox::Cancel)); },
         [](JuxMsgBox* b) { b->button(JuxMsgBox::ButtonCancel)->click(); }, QMessageBox::Cancel},
        {"two-button warning, button 0",
         [] { return JuxMsgBox::warning(nullptr, "t", "m", QMessageBox::Retry, QMessageBox::Abort); },
         [](JuxMsgBox* b) { b->button(JuxMsgBox::ButtonCancel)->click(); }, QMessageBox::Abort},
        {"two-button warning, Escape without button 0",
         [] { return JuxMsgBox::warning(nullptr, "t", "m", QMessageBox::Retry, QMessageBox::NoButton); },
         pressEscape, QMessageBox::Retry},
    };
    for (const Row& row : rows) {
        onNextBox(row.close);
        EXPECT_EQ(row.call(), row.expected) << row.name;
    }
}

TEST(JuxMsgBox, TabAlternatesBetweenEnabledButtons)
{
    JuxMsgBox box;
    box.setButton(JuxMsgBox::ButtonConfirm, QStringLiteral("OK"), JuxMsgBox::ButtonColorMain);
    box.setButton(JuxMsgBox::ButtonCancel, QStringLiteral("Cancel"), JuxMsgBox::ButtonColorNone);
    QStringList focus;
    whenShown(&box, [&](JuxMsgBox* b) {
        QPushButton* confirm = b->button(JuxMsgBox::ButtonConfirm);
        QPushButton* cancel = b->button(JuxMsgBox::ButtonCancel);
        confirm->setFocus();
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Left}) {
            QTest::keyClick(b->focusWidget(), key);
            focus << b->focusWidget()->objectName();
        }
        cancel->setEnabled(false);
        confirm->setFocus();
        QTest::keyClick(confirm, Qt::Key_Tab);
        focus << b->focusWidget()->objectName();
        b->done(0);
    });
    box.exec();
    EXPECT_EQ(focus, (QStringList{"btnClose", "btnConfirm", "btnClose", "btnConfirm"}));
}

TEST(JuxMsgBox, LongButtonTextsWidenTheBoxInsteadOfBeingCut)
{
    struct Row
    {
        bool notAskAgain;
        QString confirm;
        QString cancel;
    };
    const Row rows[] = {
        {false, QStringLiteral("OK"), QStringLiteral("Cancel")},
        {true, QStringLiteral("Don't show again"), QStringLiteral("Continue to show")},
        {true, QStringLiteral("Replace every one of the existing files"),
         QStringLiteral("Keep all of them as they are")},
    };
    for (const Row& r : rows) {
        JuxMsgBox box;
        box.setMessage(
            QStringLiteral("Do you want to stop showing copy success notifications in the future?"));
        box.setNotAskAgainVisible(r.notAskAgain);
        box.setButton(JuxMsgBox::ButtonConfirm, r.confirm, JuxMsgBox::ButtonColorDanger);
        box.setButton(JuxMsgBox::ButtonCancel, r.cancel, JuxMsgBox::ButtonColorNone);
        int narrowest = 0;
        whenShown(&box, [&narrowest](JuxMsgBox* b) {
            narrowest = INT_MAX;
            for (QWidget* w :
                 std::initializer_list<QWidget*>{b->button(JuxMsgBox::ButtonConfirm),
                                                 b->button(JuxMsgBox::ButtonCancel), b->notAskAgainBox()}) {
                if (w->isVisible()) {
                    narrowest = qMin(narrowest, w->width() - w->sizeHint().width());
                }
            }
            b->done(0);
        });
        box.exec();
        EXPECT_GE(narrowest, 0) << qPrintable(r.confirm);
        EXPECT_GE(box.width(), int(400 * box.pixelRatio())) << "never narrower than before";
    }
}

namespace {

struct SmallScreenCase
{
    const char* name;
    QSize screen;
    double dpi;
    int paragraphs; // of the message: one short line each, else one long run of words
    bool keepsScreenRatio;
};

void PrintTo(const SmallScreenCase& c, std::ostream* out)
{
    *out << c.name;
}

QString messageOf(const SmallScreenCase& c)
{
    if (c.paragraphs > 0) {
        QStringList lines{QStringLiteral("Image matching failed. Possible reasons:")};
        for (int i = 1; i < c.paragraphs; ++i) {
            lines << QStringLiteral("%1. The scrolling speed is too fast for the window.").arg(i);
        }
        return lines.join(QLatin1Char('\n'));
    }
    QStringList words;
    for (int i = 0; i < 250; ++i) {
        words << QStringLiteral("matching");
    }
    return words.join(QLatin1Char(' '));
}

class MsgBoxOnScreen : public ::testing::TestWithParam<SmallScreenCase>
{
};

} // namespace

// A long message on a small screen at a high ratio: the whole box, its title, text and buttons,
// stays in the work area; on a large screen the box keeps the screen's ratio.
TEST_P(MsgBoxOnScreen, KeepsToTheWorkAreaWithTheButtonsInReach)
{
    const SmallScreenCase& c = GetParam();
    const velmo::test::ScopedScreenDpi dpi(c.dpi);
    const velmo::test::ScreenOverride screen(QRect(QPoint(0, 0), c.screen));
    QCursor::setPos(c.screen.width() / 2, c.screen.height() / 2);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    JuxMsgBox box;
    box.setTitle(QStringLiteral("Match Failed"));
    box.setMessage(messageOf(c));
    box.setNotAskAgainVisible(true);
    box.setButton(JuxMsgBox::ButtonConfirm, QStringLiteral("OK"), JuxMsgBox::ButtonColorMain);
    box.setButton(JuxMsgBox::ButtonCancel, QStringLiteral("Cancel"), JuxMsgBox::ButtonColorNone);
    QRect geometry;
    QRect confirm;
    int textShort = 0;
    whenShown(&box, [&](JuxMsgBox* b) {
        geometry = b->geometry();
        QPushButton* ok = b->button(JuxMsgBox::ButtonConfirm);
        confirm = QRect(ok->mapTo(b, QPoint(0, 0)) + b->pos(), ok->size());
        QLabel* text = b->messageLabel();
        textShort = text->heightForWidth(text->width()) - text->height();
        b->done(0);
    });
    box.exec();
    EXPECT_TRUE(area.contains(geometry))
        << ::testing::PrintToString(geometry) << " in " << ::testing::PrintToString(area);
    EXPECT_TRUE(geometry.contains(confirm))
        << ::testing::PrintToString(confirm) << " in " << ::testing::PrintToString(geometry);
    EXPECT_LE(textShort, 0) << "the message is cut";
    if (c.keepsScreenRatio) {
        EXPECT_DOUBLE_EQ(box.pixelRatio(), c.dpi / 96);
    } else {
        EXPECT_LE(box.pixelRatio(), c.dpi / 96);
    }
}

INSTANTIATE_TEST_SUITE_P(JuxMsgBox, MsgBoxOnScreen,
                         ::testing::Values(SmallScreenCase{"Small_r1_lines", {1024, 600}, 96, 8, true},
                                           SmallScreenCase{"Small_r1_5_lines", {1024, 600}, 144, 8, false},
                                           SmallScreenCase{"Small_r2_lines", {1024, 600}, 192, 8, false},
                                           SmallScreenCase{"Small_r2_manyLines", {1024, 600}, 192, 14, false},
                                           SmallScreenCase{"Small_r1_longRun", {1024, 600}, 96, 0, true},
                                           SmallScreenCase{"Large_r2_lines", {1920, 1080}, 192, 8, true}),
                         [](const ::testing::TestParamInfo<SmallScreenCase>& info) {
                             return std::string(info.param.name);
                         });

// A failure that names its file: the MP4 export's full disk ("...the target disk..." cut at the
// box's right), on the smallest screen. The path wraps at its separators, every text shows whole.
TEST(JuxMsgBox, AFailureWithALongPathShowsWholeOnASmallScreen)
{
    velmo::test::ScreenOverride small(QRect(0, 0, 1024, 600));
    const QString file =
        QStringLiteral("/home/lena/Videos/Recordings/2026-12-30/Velmo_Recording_20261230_224512_"
                       "with_the_sound_of_the_microphone_and_the_system.mp4");
    JuxMsgBox box;
    box.setTitle(QStringLiteral("Export Error"));
    box.setMessage(QStringLiteral("Failed to mix audio and video tracks\n\n") +
                   GetSaveFileErrorMessage(QFileDevice::ResourceError, QString()) +
                   QStringLiteral("\n\nFile: ") + file);
    box.setButton(JuxMsgBox::ButtonConfirm, QStringLiteral("OK"), JuxMsgBox::ButtonColorDanger);
    box.updateQSS();
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QList<velmo::test::FitFault> faults = velmo::test::windowFitFaults(&box);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(velmo::test::describeFaults(faults));
    EXPECT_TRUE(QRect(0, 0, 1024, 600).contains(box.frameGeometry()));
}
