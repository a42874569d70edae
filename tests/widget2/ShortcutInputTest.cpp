#include "widget2/ShortcutInput.h"

#include "platform/desktop/RegistryStore.h"
#include "support/LogCapture.h"

#include "InputTestSupport.h"
#include "ShortcutTestSupport.h"
#include "ScreenRatio.h"

#include <QAction>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using JuxWidget2::ShortcutInput;
using velmo::platform::RegistryStore;
using widget2test::ActiveHost;
using widget2test::AnimationSwitch;
using widget2test::MessageBoxAnswer;
using widget2test::ShortcutLog;
using widget2test::TemporaryRegistry;

namespace {

void sendKey(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool autoRepeat = false)
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

// One press of Print Screen. Qt sends a press that does not come from the window system after a
// shortcut override of its own, as it does for the window system's presses.
void pressPrint(QWidget* widget, bool autoRepeat = false)
{
    sendKey(widget, QEvent::KeyPress, Qt::Key_Print, Qt::NoModifier, autoRepeat);
}

// A listening control in an active window.
struct Listening
{
    Listening()
    {
        input = new ShortcutInput(&host.window);
        input->show();
        input->setFocus(Qt::TabFocusReason);
    }
    ActiveHost host;
    ShortcutInput* input;
};

} // namespace

TEST(ShortcutInput, ShowsSequencesAsDisplayTexts)
{
    const struct
    {
        QKeySequence sequence;
        const char* text;
    } rows[] = {
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), "Ctrl + Shift + A"},
        {QKeySequence(Qt::CTRL | Qt::KeypadModifier | Qt::Key_5), "Ctrl + Num + 5"},
        {QKeySequence(Qt::Key_Meta), "Win"},
        {QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_C), "Ctrl+K, Ctrl+C"},
        {QKeySequence(), "Set shortcut"},
    };
    for (const auto& row : rows) {
        ShortcutInput input(row.sequence, nullptr);
        EXPECT_EQ(input.displayedText(), QString::fromLatin1(row.text)) << row.text;
    }
}

TEST(ShortcutInput, CapturesACombinationAndKeepsListening)
{
    Listening l;
    ASSERT_TRUE(l.input->isListening());
    EXPECT_EQ(l.input->displayedText(), QStringLiteral("Press shortcut"));
    ShortcutLog log(l.input);
    QTest::keyPress(l.input, Qt::Key_Control);
    EXPECT_EQ(l.input->displayedText(), QStringLiteral("Ctrl"));
    QTest::keyPress(l.input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyRelease(l.input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyRelease(l.input, Qt::Key_Control);
    EXPECT_EQ(log.entries, QStringList({"changed Ctrl+A", "edited Ctrl+A"}));
    EXPECT_TRUE(l.input->isListening());
    EXPECT_EQ(l.input->displayedText(), QStringLiteral("Ctrl + A"));

    QTest::keyClick(l.input, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(log.entries, QStringList({"changed Ctrl+A", "edited Ctrl+A", "changed Ctrl+B", "edited Ctrl+B"}));
    QTest::keyClick(l.input, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(log.entries.last(), QStringLiteral("edited Ctrl+B")) << "the same sequence again is edited, not changed";
    EXPECT_EQ(log.entries.size(), 5);

    QTest::keyClick(l.input, Qt::Key_Escape);
    EXPECT_EQ(l.input->keySequence(), QKeySequence(Qt::Key_Escape)) << "Escape is a key like any other";
    EXPECT_TRUE(l.input->isListening());
}

TEST(ShortcutInput, KeysThatCommitNothing)
{
    const struct
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
    } rows[] = {
        {"unknown key", Qt::Key_unknown, Qt::NoModifier, false},
        {"dead key", Qt::Key_Dead_Acute, Qt::NoModifier, false},
        {"key code 0", 0, Qt::ControlModifier, false},
        {"auto-repeat", Qt::Key_A, Qt::NoModifier, true},
    };
    for (const auto& row : rows) {
        Listening l;
        QSignalSpy edited(l.input, &ShortcutInput::sigKeySequenceEdited);
        sendKey(l.input, QEvent::KeyPress, row.key, row.modifiers, row.autoRepeat);
        sendKey(l.input, QEvent::KeyRelease, row.key, row.modifiers, row.autoRepeat);
        EXPECT_EQ(edited.count(), 0) << row.name;
        EXPECT_TRUE(l.input->keySequence().isEmpty()) << row.name;
    }
}

TEST(ShortcutInput, LoneModifierNeedsTheAuxiliarySwitch)
{
    const struct
    {
        const char* name;
        bool accept;
        std::vector<std::pair<QEvent::Type, int>> keys;
        QKeySequence expected;
    } rows[] = {
        {"Ctrl alone", true, {{QEvent::KeyPress, Qt::Key_Control}, {QEvent::KeyRelease, Qt::Key_Control}},
         QKeySequence(Qt::Key_Control)},
        {"Ctrl alone, switch off", false,
         {{QEvent::KeyPress, Qt::Key_Control}, {QEvent::KeyRelease, Qt::Key_Control}}, QKeySequence()},
        {"Ctrl and Shift released together", true,
         {{QEvent::KeyPress, Qt::Key_Control},
          {QEvent::KeyPress, Qt::Key_Shift},
          {QEvent::KeyRelease, Qt::Key_Shift},
          {QEvent::KeyRelease, Qt::Key_Control}},
         QKeySequence()},
        {"the Windows key as X11 names it", true,
         {{QEvent::KeyPress, Qt::Key_Super_L}, {QEvent::KeyRelease, Qt::Key_Super_L}}, QKeySequence(Qt::Key_Meta)},
    };
    for (const auto& row : rows) {
        Listening l;
        l.input->setAccpetAuxiliaryKey(row.accept);
        EXPECT_EQ(l.input->acceptAuxiliaryKey(), row.accept);
        for (const auto& key : row.keys) {
            sendKey(l.input, key.first, key.second);
        }
        EXPECT_EQ(l.input->keySequence(), row.expected) << row.name;
    }
    Listening l;
    l.input->setAcceptAuxiliaryKey(true);
    QTest::keyPress(l.input, Qt::Key_Meta);
    QTest::keyRelease(l.input, Qt::Key_Meta);
    EXPECT_EQ(l.input->displayedText(), QStringLiteral("Win"));
}

TEST(ShortcutInput, SimpleKeysAskFirstWhenRefused)
{
    const struct
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QMessageBox::StandardButton answer;
        int asked;
        QKeySequence expected;
        QStringList signalSequence;
    } rows[] = {
        {"letter, Cancel", Qt::Key_A, Qt::NoModifier, QMessageBox::Cancel, 1, QKeySequence(Qt::Key_F1), {"idle"}},
        {"letter, Yes", Qt::Key_A, Qt::NoModifier, QMessageBox::Yes, 1, QKeySequence(Qt::Key_A),
         {"idle", "changed A", "listening", "edited A"}},
        {"function key", Qt::Key_F5, Qt::NoModifier, QMessageBox::Cancel, 0, QKeySequence(Qt::Key_F5),
         {"changed F5", "edited F5"}},
        {"with a modifier", Qt::Key_A, Qt::ControlModifier, QMessageBox::Cancel, 0,
         QKeySequence(Qt::CTRL | Qt::Key_A), {"changed Ctrl+A", "edited Ctrl+A"}},
    };
    for (const auto& row : rows) {
        Listening l;
        l.input->setKeySequence(QKeySequence(Qt::Key_F1));
        l.input->setAllowSimpleKey(false);
        ShortcutLog log(l.input);
        MessageBoxAnswer answer(row.answer);
        QTest::keyClick(l.input, Qt::Key(row.key), row.modifiers);
        EXPECT_EQ(answer.asked, row.asked) << row.name;
        EXPECT_EQ(l.input->keySequence(), row.expected) << row.name;
        EXPECT_EQ(log.entries, row.signalSequence) << row.name;
        EXPECT_EQ(l.input->isListening(), row.signalSequence.last() != QStringLiteral("idle")) << row.name;
    }
}

TEST(ShortcutInput, ListeningSignalFollowsEveryRealChange)
{
    Listening l;
    ShortcutLog log(l.input);
    l.input->setKeySequencePreCheckFunc([](ShortcutInput*, const QKeySequence& s) { return s != QKeySequence(Qt::Key_B); });
    QTest::keyClick(l.input, Qt::Key_B);
    EXPECT_TRUE(log.entries.isEmpty()) << "a pre-check refusal goes on listening quietly";
    EXPECT_TRUE(l.input->isListening());
    EXPECT_TRUE(l.input->keySequence().isEmpty());

    auto* other = new QWidget(&l.host.window);
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    other->setFocus();
    EXPECT_EQ(log.entries, QStringList({"idle"}));
    l.input->finishListening();
    EXPECT_EQ(log.entries, QStringList({"idle"})) << "ending twice is one change";
    l.input->beginListening();
    l.input->beginListening();
    EXPECT_EQ(log.entries, QStringList({"idle", "listening"}));
}

TEST(ShortcutInput, ShortcutsOfTheWindowDoNotFireWhileListening)
{
    Listening l;
    QAction action(&l.host.window);
    action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    l.host.window.addAction(&action);
    QSignalSpy triggered(&action, &QAction::triggered);
    QTest::keyClick(l.input, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_EQ(l.input->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_S));
    l.input->finishListening();
    QTest::keyClick(l.input, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 1);
}

TEST(ShortcutInput, PrintScreenAsksOnceAndRemembersTheAnswer)
{
    const struct
    {
        const char* name;
        int storedValue; // -1: absent
        bool setupEnabled;
        QMessageBox::StandardButton answer;
        int asked;
        bool committed;
        int valueAfter;
    } rows[] = {
        {"absent, Yes", -1, true, QMessageBox::Yes, 1, true, 0},
        {"absent, No", -1, true, QMessageBox::No, 1, false, -1},
        {"on, Yes", 1, true, QMessageBox::Yes, 1, true, 0},
        {"already off", 0, true, QMessageBox::No, 0, true, 0},
        {"setup switched off", 1, false, QMessageBox::No, 0, true, 1},
    };
    for (const auto& row : rows) {
        TemporaryRegistry registry;
        if (row.storedValue >= 0) {
            registry.setPrintScreenValue(row.storedValue);
        }
        Listening l;
        l.input->setSystemShortcutSetupEnabled(row.setupEnabled);
        QSignalSpy edited(l.input, &ShortcutInput::sigKeySequenceEdited);
        MessageBoxAnswer answer(row.answer);
        pressPrint(l.input);
        sendKey(l.input, QEvent::KeyRelease, Qt::Key_Print);
        EXPECT_EQ(answer.asked, row.asked) << row.name;
        EXPECT_EQ(edited.count(), row.committed ? 1 : 0) << row.name;
        EXPECT_EQ(l.input->keySequence(), row.committed ? QKeySequence(Qt::Key_Print) : QKeySequence()) << row.name;
        EXPECT_EQ(l.input->isListening(), row.committed) << row.name;
        const QVariant value = registry.printScreenValue();
        EXPECT_EQ(value.isValid() ? value.toInt() : -1, row.valueAfter) << row.name;
    }
}

TEST(ShortcutInput, PrintScreenCommitsOncePerPress)
{
    TemporaryRegistry registry;
    registry.setPrintScreenValue(0);
    const struct
    {
        const char* name;
        std::function<void(QWidget*)> keys;
        int commits;
    } rows[] = {
        {"press and release",
         [](QWidget* w) {
             pressPrint(w);
             sendKey(w, QEvent::KeyRelease, Qt::Key_Print);
         },
         1},
        {"held with auto-repeats",
         [](QWidget* w) {
             pressPrint(w);
             for (int i = 0; i < 3; ++i) {
                 sendKey(w, QEvent::KeyRelease, Qt::Key_Print, Qt::NoModifier, true);
                 pressPrint(w, true);
             }
             sendKey(w, QEvent::KeyRelease, Qt::Key_Print);
         },
         1},
        {"release without a press", [](QWidget* w) { sendKey(w, QEvent::KeyRelease, Qt::Key_Print); }, 1},
        {"two presses",
         [](QWidget* w) {
             for (int i = 0; i < 2; ++i) {
                 pressPrint(w);
                 sendKey(w, QEvent::KeyRelease, Qt::Key_Print);
             }
         },
         2},
    };
    for (const auto& row : rows) {
        Listening l;
        QSignalSpy edited(l.input, &ShortcutInput::sigKeySequenceEdited);
        row.keys(l.input);
        EXPECT_EQ(edited.count(), row.commits) << row.name;
    }
}

TEST(ShortcutInput, PrintScreenQuestionYesCommitsOnceAndResumesListening)
{
    TemporaryRegistry registry;
    Listening l;
    ShortcutLog log(l.input);
    MessageBoxAnswer answer(QMessageBox::Yes);
    pressPrint(l.input);
    sendKey(l.input, QEvent::KeyRelease, Qt::Key_Print);
    EXPECT_EQ(answer.asked, 1);
    EXPECT_EQ(log.entries, QStringList({"idle", "changed Print", "listening", "edited Print"}));
}

TEST(ShortcutInput, FailedRegistryWriteRefusesPrintScreen)
{
    QTemporaryDir dir;
    const QString blocked = dir.filePath(QStringLiteral("not-a-folder"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    RegistryStore store(blocked);
    RegistryStore::setBackendForTest(&store);
    velmo::test::LogCapture capture;
    {
        Listening l;
        MessageBoxAnswer answer(QMessageBox::Yes);
        pressPrint(l.input);
        EXPECT_EQ(answer.asked, 1);
        EXPECT_TRUE(l.input->keySequence().isEmpty());
    }
    RegistryStore::setBackendForTest(nullptr);
    EXPECT_TRUE(capture.contains(QStringLiteral(
        "[ShortcutInput::preparePrintScreenShortcut] Failed to disable the Windows Print Screen snipping shortcut")));
}

TEST(ShortcutInput, IconsClearResetAndReportConflicts)
{
    ScreenRatio ratio(1.0);
    AnimationSwitch animations(false);
    ActiveHost host;
    auto* input = new ShortcutInput(QKeySequence(Qt::CTRL | Qt::Key_K), &host.window);
    input->resize(200, input->height());
    input->show();
    const QPoint left = input->leftIconRect().center().toPoint();
    const QPoint right = input->rightIconRect().center().toPoint();
    EXPECT_EQ(input->actionAt(left), ShortcutInput::None) << "no mark without a conflict";
    input->setConflict(true);
    EXPECT_EQ(input->actionAt(left), ShortcutInput::Conflict);
    QSignalSpy conflictClicks(input, &ShortcutInput::sigConflictClicked);
    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, left);
    ASSERT_EQ(conflictClicks.count(), 1);
    EXPECT_EQ(conflictClicks.at(0).at(0).value<QKeySequence>(), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_FALSE(input->isListening()) << "the mark is not a place to start listening";

    input->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_J));
    EXPECT_FALSE(input->hasConflict()) << "a new sequence clears the mark";

    ShortcutLog log(input);
    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, right);
    EXPECT_EQ(log.entries, QStringList({"changed "}));
    input->setConflict(true);
    EXPECT_EQ(input->actionAt(left), ShortcutInput::None) << "an empty sequence has no conflict mark";

    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, QPoint(100, input->height() / 2));
    ASSERT_TRUE(input->isListening());
    QTest::keyClick(input, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(input->isCapturing());
    EXPECT_EQ(input->actionAt(right), ShortcutInput::Reset);
    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, right);
    EXPECT_FALSE(input->isCapturing());
    EXPECT_EQ(input->displayedText(), QStringLiteral("Press shortcut"));
    EXPECT_EQ(input->keySequence(), QKeySequence(Qt::ALT | Qt::Key_A)) << "reset keeps the stored sequence";
}

TEST(ShortcutInput, CompactAppearanceHasNoIconsAndGrowsWithItsText)
{
    ScreenRatio ratio(1.0);
    ShortcutInput input(QKeySequence(Qt::CTRL | Qt::Key_K), nullptr);
    input.setConflict(true);
    input.setAppearance(ShortcutInput::Appearance::Compact);
    input.resize(input.sizeHint());
    EXPECT_EQ(input.actionAt(input.leftIconRect().center()), ShortcutInput::None);
    EXPECT_EQ(input.actionAt(input.rightIconRect().center()), ShortcutInput::None);
    EXPECT_GE(input.minimumWidth(), 128);
    EXPECT_GE(input.height(), 34);
    const int narrow = input.minimumWidth();
    input.setKeySequence(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::META | Qt::Key_PageDown));
    EXPECT_GT(input.minimumWidth(), narrow);
}

TEST(ShortcutInput, DisabledOrNotEditableControlsDoNotListen)
{
    Listening l;
    ShortcutLog log(l.input);
    l.input->setEditingEnabled(false);
    EXPECT_EQ(log.entries, QStringList({"idle"}));
    l.input->beginListening();
    EXPECT_FALSE(l.input->isListening());
    l.input->setEditingEnabled(true);
    l.input->beginListening();
    l.input->setEnabled(false);
    EXPECT_EQ(log.entries, QStringList({"idle", "listening", "idle"}));
    EXPECT_EQ(l.input->displayedText(), QStringLiteral("Shortcut not set"));
}
