#include "keymouse/KeyMouseHelpers.h"

#include <QCursor>
#include <QDateTime>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QWheelEvent>

namespace {

// Windows' cancel key, which the system reports for Ctrl with Break (and Ctrl with Scroll Lock).
constexpr quint32 kCancelVirtualKey = 3;
constexpr quint32 kExtendedScanCodeBit = 0x100;

int normaliseWideAndPunctuation(int key)
{
    if (key >= 0xFF01 && key <= 0xFF5E) {
        return key - 0xFEE0;
    }
    switch (key) {
    case 0x3000:
        return 0x20;
    case 0x3002:
        return 0x2E;
    case 0x3001:
        return 0x2C;
    case 0x2018:
    case 0x2019:
        return 0x27;
    case 0x201C:
    case 0x201D:
        return 0x22;
    case 0x300A:
        return 0xAB;
    case 0x300B:
        return 0xBB;
    case 0x3008:
        return 0x2039;
    case 0x3009:
        return 0x203A;
    case 0x3010:
        return 0x5B;
    case 0x3011:
        return 0x5D;
    default:
        return key;
    }
}

int stripAccent(int key)
{
    if (key >= 256) {
        return key;
    }
    const QString decomposed = QString(QChar(key)).normalized(QString::NormalizationForm_D);
    for (const QChar c : decomposed) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining ||
            cat == QChar::Mark_Enclosing) {
            continue;
        }
        const bool asciiLetter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                                 (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        return asciiLetter ? c.unicode() : key;
    }
    return key;
}

// US layout: the unshifted key that types a shifted symbol.
int unshiftSymbol(int key)
{
    switch (key) {
    case '!':
        return '1';
    case '"':
        return '\'';
    case '#':
        return '3';
    case '$':
        return '4';
    case '%':
        return '5';
    case '&':
        return '7';
    case '(':
        return '9';
    case ')':
        return '0';
    case '*':
        return '8';
    case '+':
        return '=';
    case ':':
        return ';';
    case '<':
        return ',';
    case '>':
        return '.';
    case '?':
        return '/';
    case '@':
        return '2';
    case '^':
        return '6';
    case '_':
        return '-';
    case '{':
        return '[';
    case '|':
        return '\\';
    case '}':
        return ']';
    case '~':
        return '`';
    default:
        return key;
    }
}

int mouseBits(int drag, int click, int doubleClick, bool isDrag, bool isClick, bool isDouble)
{
    if (isDrag) {
        return drag;
    }
    if (isClick) {
        return click;
    }
    if (isDouble) {
        return doubleClick;
    }
    return 0;
}

int buttonBits(Qt::MouseButton button, bool isDrag, bool isClick, bool isDouble)
{
    using namespace MouseActionBits;
    switch (button) {
    case Qt::LeftButton:
        return mouseBits(LeftDrag, LeftClick, LeftDoubleClick, isDrag, isClick, isDouble);
    case Qt::RightButton:
        return mouseBits(RightDrag, RightClick, RightDoubleClick, isDrag, isClick, isDouble);
    case Qt::MiddleButton:
        return mouseBits(MiddleDrag, MiddleClick, MiddleDoubleClick, isDrag, isClick, isDouble);
    case Qt::BackButton:
        return mouseBits(X1Drag, X1Click, X1DoubleClick, isDrag, isClick, isDouble);
    case Qt::ForwardButton:
        return mouseBits(X2Drag, X2Click, X2DoubleClick, isDrag, isClick, isDouble);
    default:
        return 0;
    }
}

struct WheelClock
{
    std::function<qint64()> clock;
    qint64 lastWidget = 0;
    qint64 lastScene = 0;

    qint64 now() const { return clock ? clock() : QDateTime::currentMSecsSinceEpoch(); }
};

WheelClock& wheelClock()
{
    static WheelClock c;
    return c;
}

} // namespace

QKeySequence GetKeySequence(const QKeyEvent* event)
{
    if (!event) {
        return QKeySequence();
    }
    int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (event->nativeVirtualKey() == kCancelVirtualKey && (mods & Qt::ControlModifier)) {
        key = (event->nativeScanCode() & kExtendedScanCodeBit) ? Qt::Key_Pause : Qt::Key_ScrollLock;
    }
    if (!(mods & Qt::KeypadModifier)) {
        key = normaliseWideAndPunctuation(key);
        key = stripAccent(key);
        key = unshiftSymbol(key);
    }
    if (key == Qt::Key_unknown || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta ||
        key == Qt::Key_Alt) {
        return QKeySequence();
    }
    const int held = int(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                 Qt::MetaModifier | Qt::KeypadModifier));
    return QKeySequence(key | held);
}

bool IsKeyEquiv(const QKeyEvent& event, const QKeySequence& sequence)
{
    return sequence.count() == 1 && sequence[0] == (event.key() | int(event.modifiers()));
}

bool IsArrowKey(const QKeyEvent* event)
{
    if (!event || event->modifiers() != Qt::NoModifier) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_A:
    case Qt::Key_D:
    case Qt::Key_S:
    case Qt::Key_W:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

bool ArrowKeyToDelta(int key, QPoint& delta)
{
    switch (key) {
    case Qt::Key_Left:
        delta.setX(-1);
        return true;
    case Qt::Key_Up:
        delta.setY(-1);
        return true;
    case Qt::Key_Right:
        delta.setX(1);
        return true;
    case Qt::Key_Down:
        delta.setY(1);
        return true;
    default:
        return false;
    }
}

void AdjustRectByKey(QRectF& rect, int key, bool shrink)
{
    switch (key) {
    case Qt::Key_A:
    case Qt::Key_Left:
        if (shrink) {
            rect.setRight(rect.right() - 1);
        } else {
            rect.translate(-1, 0);
        }
        break;
    case Qt::Key_D:
    case Qt::Key_Right:
        if (shrink) {
            rect.setLeft(rect.left() + 1);
        } else {
            rect.translate(1, 0);
        }
        break;
    case Qt::Key_S:
    case Qt::Key_Down:
        if (shrink) {
            rect.setTop(rect.top() + 1);
        } else {
            rect.translate(0, 1);
        }
        break;
    case Qt::Key_W:
    case Qt::Key_Up:
        if (shrink) {
            rect.setBottom(rect.bottom() - 1);
        } else {
            rect.translate(0, -1);
        }
        break;
    default:
        break;
    }
}

void AdjustMouseByKey(int key)
{
    QPoint pos = QCursor::pos();
    switch (key) {
    case Qt::Key_A:
    case Qt::Key_Left:
        pos.rx() -= 1;
        break;
    case Qt::Key_W:
    case Qt::Key_Up:
        pos.ry() -= 1;
        break;
    case Qt::Key_D:
    case Qt::Key_Right:
        pos.rx() += 1;
        break;
    case Qt::Key_S:
    case Qt::Key_Down:
        pos.ry() += 1;
        break;
    default:
        break;
    }
    QCursor::setPos(pos);
}

int GetMouseActionButton(QMouseEvent* event)
{
    if (!event) {
        return 0;
    }
    const QEvent::Type t = event->type();
    return int(event->modifiers()) +
           buttonBits(event->button(), t == QEvent::MouseButtonPress || t == QEvent::MouseMove,
                      t == QEvent::MouseButtonRelease, t == QEvent::MouseButtonDblClick);
}

int GetMouseActionButton(QGraphicsSceneMouseEvent* event)
{
    if (!event) {
        return 0;
    }
    const QEvent::Type t = event->type();
    return int(event->modifiers()) +
           buttonBits(event->button(),
                      t == QEvent::GraphicsSceneMousePress || t == QEvent::GraphicsSceneMouseMove,
                      t == QEvent::GraphicsSceneMouseRelease, t == QEvent::GraphicsSceneMouseDoubleClick);
}

int GetMouseActionButton(QWheelEvent* event)
{
    return event ? int(event->modifiers()) + MouseActionBits::Wheel : 0;
}

int GetMouseActionButton(QGraphicsSceneWheelEvent* event)
{
    return event ? int(event->modifiers()) + MouseActionBits::Wheel : 0;
}

Qt::MouseButton GetQtMouseButton(int code)
{
    using namespace MouseActionBits;
    if (code & LeftButtons) {
        return Qt::LeftButton;
    }
    if (code & RightButtons) {
        return Qt::RightButton;
    }
    if (code & MiddleButtons) {
        return Qt::MiddleButton;
    }
    if (code & X1Buttons) {
        return Qt::BackButton;
    }
    if ((code & ButtonMask) >= X2Click) {
        return Qt::ForwardButton;
    }
    return Qt::NoButton;
}

QString MaToStr(int code)
{
    using namespace MouseActionBits;
    static const struct
    {
        int bit;
        const char* name;
    } kNames[] = {
        {Qt::ShiftModifier, "Shift"},
        {Qt::ControlModifier, "Ctrl"},
        {Qt::AltModifier, "Alt"},
        {Qt::MetaModifier, "Win"},
        {LeftClick, "Left Click"},
        {LeftDoubleClick, "Left Double Click"},
        {LeftDrag, "Left Drag"},
        {RightClick, "Right Click"},
        {RightDoubleClick, "Right Double Click"},
        {RightDrag, "Right Drag"},
        {MiddleClick, "Middle Click"},
        {MiddleDoubleClick, "Middle Double Click"},
        {MiddleDrag, "Middle Drag"},
        {Wheel, "Wheel"},
    };
    QStringList names;
    for (const auto& entry : kNames) {
        if (code & entry.bit) {
            names.append(QLatin1String(entry.name));
        }
    }
    return names.join(QLatin1Char('+'));
}

bool WheelEventLimit(QWheelEvent* event, int intervalMs, bool allowMomentum)
{
    if (!allowMomentum && event->phase() == Qt::ScrollMomentum) {
        event->accept();
        return true;
    }
    WheelClock& c = wheelClock();
    const qint64 now = c.now();
    if (now - c.lastWidget < intervalMs) {
        event->accept();
        return true;
    }
    c.lastWidget = now;
    return false;
}

bool WheelEventLimit(QGraphicsSceneWheelEvent* event, int intervalMs, bool)
{
    WheelClock& c = wheelClock();
    const qint64 now = c.now();
    if (now - c.lastScene < intervalMs) {
        event->accept();
        return true;
    }
    c.lastScene = now;
    return false;
}

void setKeyMouseWheelClockForTest(std::function<qint64()> clock)
{
    WheelClock& c = wheelClock();
    c.clock = std::move(clock);
    c.lastWidget = 0;
    c.lastScene = 0;
}

Qt::KeyboardModifier ModifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}
