#pragma once

#include "keymouse/JuxKeyMouseGlobal.h"

#include <QKeySequence>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <functional>

class QGraphicsSceneMouseEvent;
class QGraphicsSceneWheelEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

// A mouse action as the settings store it: Qt keyboard-modifier bits in the high half and one
// button-and-use bit in the low 16 bits.
namespace MouseActionBits {
constexpr int LeftClick = 0x1;
constexpr int LeftDoubleClick = 0x2;
constexpr int RightClick = 0x4;
constexpr int RightDoubleClick = 0x8;
constexpr int MiddleClick = 0x10;
constexpr int MiddleDoubleClick = 0x20;
constexpr int Wheel = 0x40;
constexpr int LeftDrag = 0x80;
constexpr int RightDrag = 0x100;
constexpr int MiddleDrag = 0x200;
constexpr int X1Click = 0x400;
constexpr int X1DoubleClick = 0x800;
constexpr int X1Drag = 0x1000;
constexpr int X2Click = 0x2000;
constexpr int X2DoubleClick = 0x4000;
constexpr int X2Drag = 0x8000;
constexpr int ButtonMask = 0xFFFF;
constexpr int LeftButtons = 0x83;
constexpr int RightButtons = 0x10C;
constexpr int MiddleButtons = 0x230;
constexpr int X1Buttons = 0x1C00;
constexpr int X2Buttons = 0xE000;
constexpr int Clicks = 0x2415;
constexpr int Drags = 0x9380;
} // namespace MouseActionBits

// The one-key shortcut of a key event: full-width and shifted punctuation folded onto the US
// keys that type them, accents dropped; empty for a lone modifier or an unknown key.
JUXKEYMOUSE_EXPORT QKeySequence GetKeySequence(const QKeyEvent* event);
// The sequence is the event's key with its modifiers and nothing more.
JUXKEYMOUSE_EXPORT bool IsKeyEquiv(const QKeyEvent& event, const QKeySequence& sequence);

// No modifier is held and the key is W, A, S, D or an arrow key.
JUXKEYMOUSE_EXPORT bool IsArrowKey(const QKeyEvent* event);

// The modifier a modifier key stands for (Shift, Control, Meta, Alt); NoModifier for any other key.
JUXKEYMOUSE_EXPORT Qt::KeyboardModifier ModifierOfKey(int key);
// Arrow keys only: sets the one component of delta the key moves along to -1 or 1.
JUXKEYMOUSE_EXPORT bool ArrowKeyToDelta(int key, QPoint& delta);
// Moves the rectangle by one unit, or (shrink) pulls the edge opposite the direction in.
JUXKEYMOUSE_EXPORT void AdjustRectByKey(QRectF& rect, int key, bool shrink);
// Moves the cursor by one pixel in the key's direction.
JUXKEYMOUSE_EXPORT void AdjustMouseByKey(int key);

JUXKEYMOUSE_EXPORT int GetMouseActionButton(QMouseEvent* event);
JUXKEYMOUSE_EXPORT int GetMouseActionButton(QGraphicsSceneMouseEvent* event);
JUXKEYMOUSE_EXPORT int GetMouseActionButton(QWheelEvent* event);
JUXKEYMOUSE_EXPORT int GetMouseActionButton(QGraphicsSceneWheelEvent* event);
JUXKEYMOUSE_EXPORT Qt::MouseButton GetQtMouseButton(int code);
// "Ctrl+Left Click" and the like; the extra buttons have no names.
JUXKEYMOUSE_EXPORT QString MaToStr(int code);

// True (and the event accepted) when a wheel event comes too soon after the last one let
// through, or is a momentum event that is not wanted. Each overload keeps its own time.
JUXKEYMOUSE_EXPORT bool WheelEventLimit(QWheelEvent* event, int intervalMs, bool allowMomentum);
JUXKEYMOUSE_EXPORT bool WheelEventLimit(QGraphicsSceneWheelEvent* event, int intervalMs, bool allowMomentum);
// Milliseconds since the epoch unless a test sets a clock; resets both limiters.
JUXKEYMOUSE_EXPORT void setKeyMouseWheelClockForTest(std::function<qint64()> clock);
