// The key-sequence recorder and its hotkey row, and the mouse-action row with its conflicts.
#include "ConfTestSupport.h"

#include "configuration/ConfDefWidgetQKeySequence.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfWidgetMouseAction.h"
#include "configuration/KeySequenceEdit.h"
#include "configuration/ZuvConfManage.h"
#include "platform/desktop/QxtGlobalShortcut.h"
#include "platform/desktop/RegistryStore.h"
#include "widget/MultiSelectComboBox.h"

#include "support/TestEnvironment.h"
#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeHotkeyService.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ZuvConf;
using conftest::lasting;
using conftest::ScriptedDialogs;

namespace {

// ---- the recorder ----------------------------------------------------------------------------

class Recorder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(registryFolder.isValid());
        velmo::platform::RegistryStore::setBackendForTest(&registry);
    }
    void TearDown() override { velmo::platform::RegistryStore::setBackendForTest(nullptr); }

    void setPrintScreenValue(const QVariant& value)
    {
        registry.setValue(QString::fromLatin1(KeySequenceEdit::kPrintScreenRegistryKey),
                          QString::fromLatin1(KeySequenceEdit::kPrintScreenRegistryValue), value);
    }
    QVariant printScreenValue() const
    {
        return registry.value(QString::fromLatin1(KeySequenceEdit::kPrintScreenRegistryKey),
                              QString::fromLatin1(KeySequenceEdit::kPrintScreenRegistryValue));
    }

    QTemporaryDir registryFolder;
    velmo::platform::RegistryStore registry{registryFolder.path()};
    ScriptedDialogs dialogs;
    KeySequenceEdit edit{QKeySequence(), nullptr};
};

TEST_F(Recorder, RecordsPressedKeysAndShowsThem)
{
    QSignalSpy changed(&edit, &KeySequenceEdit::sigKeySequenceChanged);
    EXPECT_FALSE(edit.clearAction()->isVisible());
    EXPECT_EQ(edit.property("class").toString(), QStringLiteral("KeySequenceEdit"));

    QTest::keyClick(&edit, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(edit.getKeySequence().isEmpty()); // a lone modifier is not recorded by default

    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(edit.getKeySequence(), QKeySequence(Qt::Key_Tab));

    QTest::keyClick(&edit, Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("Ctrl+Num 5"));
    EXPECT_TRUE(edit.clearAction()->isVisible());
    EXPECT_EQ(changed.count(), 2);

    QTest::keyClick(&edit, Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier); // the same chord again
    EXPECT_EQ(changed.count(), 2);

    edit.clearAction()->trigger();
    EXPECT_TRUE(edit.getKeySequence().isEmpty());
    EXPECT_FALSE(edit.clearAction()->isVisible());
    ASSERT_EQ(changed.count(), 3);
    EXPECT_TRUE(changed.last().at(0).value<QKeySequence>().isEmpty());
}

// At the smallest width a layout may give it, the recorder shows its whole sequence beside its
// state icon and clear button: a grid of hotkey rows squeezed by long row names cut "Ctrl+1" to
// "l+1".
TEST(RecorderWidth, TheWholeSequenceShowsAtTheSmallestWidth)
{
    const char* const sequences[] = {"Ctrl+1", "Ctrl+Alt+1", "Ctrl+Shift+Alt+F12", "Ctrl+Num+5"};
    for (const char* text : sequences) {
        KeySequenceEdit edit{QKeySequence(QString::fromLatin1(text)), nullptr};
        edit.addAction(QIcon(), QLineEdit::LeadingPosition); // the hotkey row's state icon
        edit.resize(edit.minimumSizeHint());
        const auto cursorX = [&edit] { return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(); };
        edit.setCursorPosition(edit.text().size());
        (void)edit.grab(); // the line edit scrolls its text as it paints
        const int end = cursorX();
        edit.setCursorPosition(0);
        (void)edit.grab();
        const int start = cursorX();
        // Scrolled text would put the start left of where it stands with the end in view.
        const int advance = QFontMetrics(edit.font()).horizontalAdvance(edit.text());
        EXPECT_GE(end - start, advance - 1) << text << ": " << advance - (end - start) << " px out of sight";
    }
}

// Raw key events: QTest would add presses and releases of the modifiers around them.
void send(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers mods)
{
    QKeyEvent event(type, key, mods);
    QApplication::sendEvent(w, &event);
}

TEST_F(Recorder, LoneModifierOnRelease)
{
    send(&edit, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    send(&edit, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_TRUE(edit.getKeySequence().isEmpty()); // not taken unless asked for

    edit.setAccpetAuxiliaryKey(true);
    send(&edit, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    send(&edit, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier);
    send(&edit, QEvent::KeyRelease, Qt::Key_Shift,
         Qt::ShiftModifier | Qt::ControlModifier); // Ctrl still held
    EXPECT_TRUE(edit.getKeySequence().isEmpty());
    send(&edit, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier); // not the last key pressed
    EXPECT_TRUE(edit.getKeySequence().isEmpty());

    send(&edit, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    send(&edit, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier); // X11 still reports Shift itself
    EXPECT_EQ(edit.getKeySequence(), QKeySequence(Qt::Key_Shift));
    EXPECT_EQ(edit.text(), QStringLiteral("Shift"));
}

TEST_F(Recorder, MenuKeyIsRecordedWithoutAMenu)
{
    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(1, 1));
    QApplication::sendEvent(&edit, &fromKeyboard);
    EXPECT_TRUE(fromKeyboard.isAccepted());
    QTest::keyClick(&edit, Qt::Key_Menu);
    EXPECT_EQ(edit.getKeySequence(), QKeySequence(Qt::Key_Menu));
}

struct SimpleCase
{
    QKeySequence sequence;
    bool asks;
};

TEST_F(Recorder, TooSimpleKeysAskFirst)
{
    const SimpleCase cases[] = {
        {QKeySequence(Qt::Key_A), true},
        {QKeySequence(Qt::Key_Left), true},
        {QKeySequence(Qt::Key_Escape), true},
        {QKeySequence(Qt::Key_CapsLock), true},
        {QKeySequence(int(Qt::KeypadModifier) | Qt::Key_5), true},
        {QKeySequence(int(Qt::ControlModifier) | Qt::Key_A), false},
        {QKeySequence(Qt::Key_F5), false},
        {QKeySequence(Qt::Key_Home), false},
        {QKeySequence(Qt::Key_Print), false},
        {QKeySequence(Qt::Key_Pause), false},
    };
    edit.setAllowSimpleKey(false);
    for (const SimpleCase& c : cases) {
        edit.cleanSetting();
        dialogs.titles.clear();
        dialogs.messages.clear();
        dialogs.answers = {0}; // "Cancel" when asked
        edit.setKeySequence(c.sequence);
        EXPECT_EQ(!dialogs.titles.isEmpty(), c.asks) << c.sequence.toString().toStdString();
        EXPECT_EQ(edit.getKeySequence(), c.asks ? QKeySequence() : c.sequence)
            << c.sequence.toString().toStdString();
    }
    dialogs.titles.clear();
    dialogs.messages.clear();
    dialogs.answers = {1}; // "OK"
    edit.setKeySequence(QKeySequence(Qt::Key_A));
    EXPECT_EQ(edit.getKeySequence(), QKeySequence(Qt::Key_A));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("The shortcut [A] is too simple.")));
    EXPECT_EQ(dialogs.buttonTexts.last(), (QStringList{"Cancel", "OK"}));

    // Without an answer (no message box available) nothing is taken.
    edit.cleanSetting();
    dialogs.answers.clear();
    edit.setKeySequence(QKeySequence(Qt::Key_B));
    EXPECT_TRUE(edit.getKeySequence().isEmpty());
}

TEST_F(Recorder, PrintScreenAsksUnlessTheSystemLeftTheKey)
{
    struct Case
    {
        QVariant stored;
        bool asks;
    } cases[] = {{QVariant(0), false}, {QVariant(1), true}, {QVariant(), true}};
    for (const Case& c : cases) {
        registry.removeValue(QString::fromLatin1(KeySequenceEdit::kPrintScreenRegistryKey),
                             QString::fromLatin1(KeySequenceEdit::kPrintScreenRegistryValue));
        if (c.stored.isValid()) {
            setPrintScreenValue(c.stored);
        }
        edit.cleanSetting();
        dialogs.titles.clear();
        dialogs.answers = {0}; // "No"
        QTest::keyClick(&edit, Qt::Key_Print);
        EXPECT_EQ(dialogs.titles.contains(QStringLiteral("Print Screen")), c.asks)
            << c.stored.toString().toStdString();
        EXPECT_EQ(edit.getKeySequence().isEmpty(), c.asks);
    }

    dialogs.answers = {1}; // "Yes"
    QTest::keyClick(&edit, Qt::Key_Print);
    EXPECT_EQ(edit.getKeySequence(), QKeySequence(Qt::Key_Print));
    EXPECT_EQ(printScreenValue().toInt(), 0);
}

TEST_F(Recorder, PreCheckCanRefuseAPressedKey)
{
    edit.setKeySequencePreCheckFunc(
        [](KeySequenceEdit*, const QKeySequence& s) { return s != QKeySequence("Ctrl+B"); });
    QTest::keyClick(&edit, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(edit.getKeySequence().isEmpty());
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(edit.getKeySequence(), QKeySequence("Ctrl+C"));
}

// ---- the hotkey row --------------------------------------------------------------------------

class HotkeyRow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hotkeys.install();
        desktop.install();
        store->setLocalSaveFile(velmo::test::TestEnvironment::home() + QStringLiteral("/VelmoConfig.json"));
        major = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    ConfItem* hotkeyItem(const QKeySequence& initial)
    {
        QKeySequence& var = lasting(initial);
        ConfItem* item = manage.addConfQKeySequence("Screenshot", &var, major, "shot");
        shortcut = std::make_unique<QxtGlobalShortcut>(initial, true);
        item->properties.insert(QStringLiteral("Shortcut"), QVariant::fromValue(shortcut.get()));
        return item;
    }
    static QString stateGlyph(ConfDefWidgetQKeySequence& row) { return row.stateButton()->text(); }

    velmo::test::FakeHotkeyService hotkeys;
    velmo::test::FakeDesktopModel desktop;
    ConfStorage* store = ConfStorage::instance();
    ZuvConfManage manage;
    QString major;
    std::unique_ptr<QxtGlobalShortcut> shortcut;
    QWidget host;
};

TEST_F(HotkeyRow, StatesFollowTheHotkey)
{
    const QKeySequence ctrl1("Ctrl+1");
    ConfItem* item = hotkeyItem(ctrl1);
    ConfDefWidgetQKeySequence row(item, &host);
    EXPECT_EQ(stateGlyph(row), QString(QChar(0xE725)));
    EXPECT_EQ(row.stateButton()->toolTip(), QStringLiteral("Setup success."));
    EXPECT_FALSE(row.stateButton()->isEnabled());

    shortcut->setEnabled(QxtGlobalShortcut::GlobalSwitch, false);
    EXPECT_EQ(stateGlyph(row), QString(QChar(0xE63A)));
    EXPECT_EQ(row.stateButton()->toolTip(), QStringLiteral("Disabled."));
    shortcut->setEnabled(QxtGlobalShortcut::GlobalSwitch, true);

    // A key another program holds: red, and the button offers another try.
    hotkeys.takenByOthers.insert(velmo::test::FakeHotkeyService::id(Qt::Key_2, Qt::ControlModifier));
    QTest::keyClick(row.editor(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(item->getValue<QKeySequence>(), QKeySequence("Ctrl+2"));
    EXPECT_EQ(shortcut->shortcut(), QKeySequence("Ctrl+2"));
    EXPECT_EQ(stateGlyph(row), QString(QChar(0xE71B)));
    EXPECT_TRUE(row.stateButton()->isEnabled());

    hotkeys.takenByOthers.clear();
    row.stateButton()->click();
    EXPECT_TRUE(shortcut->isValid());
    EXPECT_EQ(stateGlyph(row), QString(QChar(0xE725)));

    row.editor()->cleanSetting();
    EXPECT_TRUE(item->getValue<QKeySequence>().isEmpty());
    EXPECT_EQ(row.stateButton()->toolTip(), QStringLiteral("Not set"));
    EXPECT_EQ(stateGlyph(row), QString(QChar(0xE71B)));
}

TEST_F(HotkeyRow, WithoutAHotkeyObjectNothingIsStored)
{
    QKeySequence& var = lasting(QKeySequence("Ctrl+1"));
    ConfItem* item = manage.addConfQKeySequence("Plain", &var, major, "plain");
    ConfDefWidgetQKeySequence row(item, &host);
    EXPECT_TRUE(row.stateButton()->isHidden());
    QTest::keyClick(row.editor(), Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(var, QKeySequence("Ctrl+1"));
}

// ---- mouse actions ---------------------------------------------------------------------------

class MouseRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store->setLocalSaveFile(velmo::test::TestEnvironment::home() + QStringLiteral("/VelmoConfig.json"));
        major = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    std::unique_ptr<ConfWidgetMouseAction> row(const char* second, int initial, int kind = 1,
                                               const QString& majorName = QString(),
                                               bool modifierRequired = false)
    {
        int& var = lasting(initial);
        ConfItem* item = manage.addConfMouseAction(
            second, &var, kind, majorName.isEmpty() ? major : majorName, QString::fromLatin1(second));
        if (modifierRequired) {
            item->properties.insert(QStringLiteral("ModifierRequired"), true);
        }
        return std::make_unique<ConfWidgetMouseAction>(item, &host, kind);
    }
    // Ticks exactly the modifiers and picks the gesture, as a user would.
    static void choose(ConfWidgetMouseAction& r, Qt::KeyboardModifiers mods, int gesture)
    {
        MultiSelectComboBox* list = r.modifierList();
        for (int i = 0; i < list->count(); ++i) {
            bool checked = false;
            QVariant data;
            list->getItemData(i, checked, data);
            list->setItemChecked(i, mods & Qt::KeyboardModifiers(data.toInt()));
        }
        emit list->selectionChanged(); // also when no box changed, as a click on a ticked box does
        r.gestureList()->setCurrentIndex(r.gestureList()->findData(gesture));
    }
    static QString state(ConfWidgetMouseAction& r) { return r.statusLabel()->property("class").toString(); }

    ConfStorage* store = ConfStorage::instance();
    ZuvConfManage manage;
    QString major;
    QWidget host;
};

struct StatusCase
{
    const char* name;
    bool modifierRequired;
    Qt::KeyboardModifiers mods;
    int gesture;
    const char* cls;
    const char* tip;
    bool stored;
};

TEST_F(MouseRows, StatusOfAChoice)
{
    const StatusCase cases[] = {
        {"none", false, Qt::NoModifier, 0, "NoneIcon", "No set", true},
        {"bare left click", false, Qt::NoModifier, 0x1, "ErrorIcon", "Cannot set left-click separately",
         false},
        {"modifier required", true, Qt::NoModifier, 0x4, "ErrorIcon", "Auxiliary keys must be set", true},
        {"modifier required, bare left", true, Qt::NoModifier, 0x1, "ErrorIcon", "Auxiliary keys must be set",
         false},
        {"ctrl right click", false, Qt::ControlModifier, 0x4, "CorrectIcon", "", true},
        {"bare right double click", false, Qt::NoModifier, 0x8, "CorrectIcon", "", true},
    };
    int n = 0;
    for (const StatusCase& c : cases) {
        const QByteArray second = "a" + QByteArray::number(n++);
        auto r = row(second.constData(), 0x4000010, 1, QString(), c.modifierRequired);
        choose(*r, c.mods, c.gesture);
        EXPECT_EQ(state(*r), QString::fromLatin1(c.cls)) << c.name;
        EXPECT_EQ(r->statusLabel()->toolTip(), QString::fromLatin1(c.tip)) << c.name;
        // Ticking the modifiers first stores them with the gesture shown then (middle click).
        const int expectedStored = c.stored ? int(c.mods) | c.gesture : int(c.mods) | 0x10;
        EXPECT_EQ(r->item()->getValue<int>(), expectedStored) << c.name;
        EXPECT_EQ(r->value(), int(c.mods) | c.gesture) << c.name;
    }
}

struct ConflictCase
{
    const char* name;
    int first;
    int second;
    bool sameClass;
    bool conflict;
};

TEST_F(MouseRows, Conflicts)
{
    const ConflictCase cases[] = {
        {"click and double click of one button", 0x4000001, 0x4000002, true, true},
        {"middle click and double click", 0x2000010, 0x2000020, true, true},
        {"X1 click and double click", 0x4000400, 0x4000800, true, false},
        {"other modifiers", 0x4000001, 0x8000001, true, false},
        {"equal codes in different classes", 0x4000004, 0x4000004, false, false},
        {"equal drags", 0x4000080, 0x4000080, true, true},
    };
    int n = 0;
    for (const ConflictCase& c : cases) {
        const QString majorA = major + QString::number(n++);
        const QString majorB = c.sameClass ? majorA : majorA + QStringLiteral("other");
        const int kind = (c.first & 0x9380) ? 2 : 1; // drags or clicks
        auto a = row("First", c.first, kind, majorA);
        auto b = row("Second", c.second, kind, majorB);
        // Rows made before their peers learn of them at the next change; re-load to evaluate.
        choose(*a, Qt::KeyboardModifiers(c.first & ~0xFFFF), c.first & 0xFFFF);
        EXPECT_EQ(state(*a), QString::fromLatin1(c.conflict ? "WarningIcon" : "CorrectIcon")) << c.name;
        EXPECT_EQ(state(*b), QString::fromLatin1(c.conflict ? "WarningIcon" : "CorrectIcon")) << c.name;
        if (c.conflict) {
            EXPECT_EQ(a->statusLabel()->toolTip(), QStringLiteral("Conflict with Second")) << c.name;
            EXPECT_EQ(b->statusLabel()->toolTip(), QStringLiteral("Conflict with First")) << c.name;
        }
    }
}

TEST_F(MouseRows, ResolvingAConflictClearsTheOtherRow)
{
    auto a = row("First", 0x4000001, 1);
    auto b = row("Second", 0x4000002, 1);
    EXPECT_EQ(state(*b), QStringLiteral("WarningIcon"));
    choose(*a, Qt::ControlModifier, 0x4);
    EXPECT_EQ(state(*a), QStringLiteral("CorrectIcon"));
    EXPECT_EQ(state(*b), QStringLiteral("CorrectIcon"));
}

TEST_F(MouseRows, KindsOfferTheirGesturesAndLoadingWritesNothing)
{
    auto wheel = row("w", 0x4000040, 0);
    EXPECT_EQ(wheel->gestureList()->count(), 2);
    EXPECT_EQ(wheel->gestureList()->currentData().toInt(), 0x40);
    bool ctrl = false;
    QVariant ctrlData;
    wheel->modifierList()->getItemData(1, ctrl, ctrlData);
    EXPECT_TRUE(ctrl);
    EXPECT_EQ(ctrlData.toInt(), int(Qt::ControlModifier));

    auto drags = row("d", 0x2000001, 2); // a click stored in a drag row
    EXPECT_EQ(drags->gestureList()->count(), 6);
    EXPECT_EQ(drags->gestureList()->currentIndex(), -1);
    EXPECT_EQ(drags->item()->getValue<int>(), 0x2000001);

    auto other = row("o", 0, 7);
    EXPECT_EQ(other->gestureList()->count(), 1);
}

TEST_F(MouseRows, ADestroyedRowLeavesTheConflictList)
{
    auto a = row("First", 0x4000001, 1);
    {
        auto b = row("Second", 0x4000001, 1);
    }
    choose(*a, Qt::ControlModifier, 0x1); // would crash or warn if the gone row were still listed
    EXPECT_EQ(state(*a), QStringLiteral("CorrectIcon"));
}

} // namespace
