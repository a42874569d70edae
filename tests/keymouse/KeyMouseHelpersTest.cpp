// Key and mouse helpers: the one-key sequence of key events (folding of wide and shifted
// characters, accents, Ctrl+Break), nudging by keys, mouse-action codes and their names, and
// the wheel rate limit.
#include "keymouse/KeyMouseHelpers.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

QKeyEvent keyPress(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, quint32 nativeVirtualKey = 0,
                   quint32 nativeScanCode = 0)
{
    return QKeyEvent(QEvent::KeyPress, key, mods, nativeScanCode, nativeVirtualKey, 0);
}

struct KeyCase
{
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    quint32 nativeVirtualKey;
    quint32 nativeScanCode;
    QKeySequence expected;
};

class GetKeySequenceTable : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(GetKeySequenceTable, GivesTheFoldedOneKeySequence)
{
    const KeyCase& c = GetParam();
    const QKeyEvent event = keyPress(c.key, c.mods, c.nativeVirtualKey, c.nativeScanCode);
    EXPECT_EQ(GetKeySequence(&event), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    KeyMouseHelpers, GetKeySequenceTable,
    ::testing::Values(KeyCase{"full-width comma", 0xFF0C, Qt::NoModifier, 0, 0, QKeySequence(Qt::Key_Comma)},
                      KeyCase{"full-width comma with Shift", 0xFF0C, Qt::ShiftModifier, 0, 0,
                              QKeySequence(int(Qt::ShiftModifier) | Qt::Key_Comma)},
                      KeyCase{"full-width letter", 0xFF41, Qt::ControlModifier, 0, 0,
                              QKeySequence(int(Qt::ControlModifier) | 0x61)},
                      KeyCase{"ideographic full stop", 0x3002, Qt::ControlModifier, 0, 0,
                              QKeySequence(int(Qt::ControlModifier) | Qt::Key_Period)},
                      KeyCase{"lenticular bracket", 0x3010, Qt::NoModifier, 0, 0,
                              QKeySequence(Qt::Key_BracketLeft)},
                      KeyCase{"e acute loses its accent", 0xE9, Qt::NoModifier, 0, 0, QKeySequence(0x65)},
                      KeyCase{"sharp s stays", 0xDF, Qt::NoModifier, 0, 0, QKeySequence(0xDF)},
                      KeyCase{"Shift+1 arriving as !", Qt::Key_Exclam, Qt::ShiftModifier, 0, 0,
                              QKeySequence(int(Qt::ShiftModifier) | Qt::Key_1)},
                      KeyCase{"Shift+; arriving as :", Qt::Key_Colon, Qt::ShiftModifier, 0, 0,
                              QKeySequence(int(Qt::ShiftModifier) | Qt::Key_Semicolon)},
                      KeyCase{"full-width quote folds then unshifts", 0x201C, Qt::ShiftModifier, 0, 0,
                              QKeySequence(int(Qt::ShiftModifier) | Qt::Key_Apostrophe)},
                      KeyCase{"Ctrl+Break", 0, Qt::ControlModifier, 3, 0x146,
                              QKeySequence(int(Qt::ControlModifier) | Qt::Key_Pause)},
                      KeyCase{"Ctrl+Scroll Lock via the cancel key", 0, Qt::ControlModifier, 3, 0x46,
                              QKeySequence(int(Qt::ControlModifier) | Qt::Key_ScrollLock)},
                      KeyCase{"keypad plus is not folded", Qt::Key_Plus, Qt::KeypadModifier, 0, 0,
                              QKeySequence(int(Qt::KeypadModifier) | Qt::Key_Plus)},
                      KeyCase{"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, 0, 0, QKeySequence()},
                      KeyCase{"unknown key", Qt::Key_unknown, Qt::NoModifier, 0, 0, QKeySequence()},
                      KeyCase{"plain F5", Qt::Key_F5, Qt::NoModifier, 0, 0, QKeySequence(Qt::Key_F5)}));

TEST(KeyMouseHelpers, IsKeyEquivComparesKeyAndModifiers)
{
    const QKeyEvent event = keyPress(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(IsKeyEquiv(event, QKeySequence(QStringLiteral("Ctrl+A"))));
    EXPECT_FALSE(IsKeyEquiv(event, QKeySequence(QStringLiteral("A"))));
    EXPECT_FALSE(IsKeyEquiv(event, QKeySequence(QStringLiteral("Ctrl+A, B"))));
}

TEST(KeyMouseHelpers, ArrowKeysAndTheirDeltas)
{
    const QKeyEvent w = keyPress(Qt::Key_W);
    const QKeyEvent shiftLeft = keyPress(Qt::Key_Left, Qt::ShiftModifier);
    const QKeyEvent q = keyPress(Qt::Key_Q);
    EXPECT_TRUE(IsArrowKey(&w));
    EXPECT_FALSE(IsArrowKey(&shiftLeft));
    EXPECT_FALSE(IsArrowKey(&q));

    QPoint delta(5, 7);
    EXPECT_TRUE(ArrowKeyToDelta(Qt::Key_Left, delta));
    EXPECT_EQ(delta, QPoint(-1, 7)); // only the moved component changes
    EXPECT_TRUE(ArrowKeyToDelta(Qt::Key_Down, delta));
    EXPECT_EQ(delta, QPoint(-1, 1));
    EXPECT_FALSE(ArrowKeyToDelta(Qt::Key_W, delta)); // W, A, S, D only nudge, they give no delta
    EXPECT_EQ(delta, QPoint(-1, 1));
}

struct RectCase
{
    int key;
    bool shrink;
    QRectF expected;
};

TEST(KeyMouseHelpers, AdjustRectByKeyMovesOrShrinks)
{
    const QRectF start(10, 20, 100, 50);
    const RectCase cases[] = {
        {Qt::Key_A, false, QRectF(9, 20, 100, 50)},
        {Qt::Key_Right, false, QRectF(11, 20, 100, 50)},
        {Qt::Key_S, false, QRectF(10, 21, 100, 50)},
        {Qt::Key_Up, false, QRectF(10, 19, 100, 50)},
        {Qt::Key_Left, true, QRectF(10, 20, 99, 50)},
        {Qt::Key_D, true, QRectF(11, 20, 99, 50)},
        {Qt::Key_Down, true, QRectF(10, 21, 100, 49)},
        {Qt::Key_W, true, QRectF(10, 20, 100, 49)},
        {Qt::Key_Q, true, start},
    };
    for (const RectCase& c : cases) {
        QRectF rect = start;
        AdjustRectByKey(rect, c.key, c.shrink);
        EXPECT_EQ(rect, c.expected) << "key " << c.key << " shrink " << c.shrink;
    }
}

TEST(KeyMouseHelpers, MouseEventsGiveTheirActionCodes)
{
    const QPointF p(1, 1);
    struct Case
    {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        int expected;
    } cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, 0x80},
        {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::ControlModifier, 0x4000001},
        {QEvent::MouseButtonDblClick, Qt::RightButton, Qt::NoModifier, 0x8},
        {QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::ShiftModifier, 0x2000010},
        {QEvent::MouseButtonPress, Qt::BackButton, Qt::NoModifier, 0x1000},
        {QEvent::MouseButtonDblClick, Qt::ForwardButton, Qt::AltModifier, 0x8004000},
        {QEvent::MouseButtonRelease, Qt::NoButton, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        QMouseEvent event(c.type, p, p, p, c.button, c.button, c.mods);
        EXPECT_EQ(GetMouseActionButton(&event), c.expected) << "button " << c.button;
    }

    QGraphicsSceneMouseEvent scene(QEvent::GraphicsSceneMouseRelease);
    scene.setButton(Qt::RightButton);
    scene.setModifiers(Qt::MetaModifier);
    EXPECT_EQ(GetMouseActionButton(&scene), 0x10000004);

    QWheelEvent wheel(p, p, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                      false);
    EXPECT_EQ(GetMouseActionButton(&wheel), 0x4000040);
}

TEST(KeyMouseHelpers, QtButtonOfACode)
{
    EXPECT_EQ(GetQtMouseButton(0x4000002), Qt::LeftButton);
    EXPECT_EQ(GetQtMouseButton(0x100), Qt::RightButton);
    EXPECT_EQ(GetQtMouseButton(0x20), Qt::MiddleButton);
    EXPECT_EQ(GetQtMouseButton(0x800), Qt::BackButton);
    EXPECT_EQ(GetQtMouseButton(0x8000), Qt::ForwardButton);
    EXPECT_EQ(GetQtMouseButton(0x40), Qt::NoButton);
    EXPECT_EQ(GetQtMouseButton(0x4000000), Qt::NoButton);
}

TEST(KeyMouseHelpers, MaToStrNamesTheBitsInOrder)
{
    const struct
    {
        int code;
        const char* text;
    } cases[] = {
        {0x4000001, "Ctrl+Left Click"},
        {0x10000100, "Win+Right Drag"},
        {0x400, ""},
        {0, ""},
        {0x40, "Wheel"},
        {0x0E000080 | 0x10000000, "Shift+Ctrl+Alt+Win+Left Drag"},
        {0x2000020, "Shift+Middle Double Click"},
        {0x8000202, "Alt+Left Double Click+Middle Drag"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaToStr(c.code), QString::fromLatin1(c.text)) << std::hex << c.code;
    }
}

TEST(KeyMouseHelpers, WheelEventLimitDropsEventsThatComeTooSoon)
{
    qint64 now = 1'000'000;
    setKeyMouseWheelClockForTest([&now] { return now; });
    const QPointF p(1, 1);
    QWheelEvent first(p, p, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    first.ignore();
    EXPECT_FALSE(WheelEventLimit(&first, 50, true));
    EXPECT_FALSE(first.isAccepted()); // a passing event is left alone

    now += 10;
    QWheelEvent second(p, p, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                       false);
    second.ignore();
    EXPECT_TRUE(WheelEventLimit(&second, 50, true));
    EXPECT_TRUE(second.isAccepted());

    now += 50;
    QWheelEvent momentum(p, p, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::ScrollMomentum,
                         false);
    EXPECT_TRUE(WheelEventLimit(&momentum, 50, false));
    // The momentum event did not count as let through: the next one passes.
    QWheelEvent third(p, p, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    EXPECT_FALSE(WheelEventLimit(&third, 50, false));

    // The scene limiter keeps its own time.
    QGraphicsSceneWheelEvent scene(QEvent::GraphicsSceneWheel);
    EXPECT_FALSE(WheelEventLimit(&scene, 50, false));
    setKeyMouseWheelClockForTest({});
}

} // namespace
