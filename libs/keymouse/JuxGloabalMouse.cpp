#include "keymouse/JuxGloabalMouse.h"

#include "keymouse/JuxModifierPollWorker.h"
#include "platform/desktop/DesktopModel.h"
#include "platform/desktop/JuxWindowNotify.h"
#include "platform/desktop/ProgramList.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QWidget>

using velmo::platform::ButtonGrab;
using velmo::platform::DesktopModel;
using velmo::platform::GlobalInput;

namespace {

constexpr int kButtonPart = 0xFFFF;
constexpr int kWheelBit = 0x40;
constexpr int kClickBits = 0x2415;
constexpr int kDragBits = 0x9380;
constexpr int kHookGesture =
    JuxKeyMouseHook::MouseButtons | JuxKeyMouseHook::MouseMoves | JuxKeyMouseHook::MouseWheel;

struct ButtonGroup
{
    int juxButton;
    int mask;
    Qt::MouseButton qtButton;
};

const ButtonGroup kGroups[] = {
    {JuxMouseEvent::Left, 0x83, Qt::LeftButton},        {JuxMouseEvent::Right, 0x10C, Qt::RightButton},
    {JuxMouseEvent::Middle, 0x230, Qt::MiddleButton},   {JuxMouseEvent::Extra1, 0x1C00, Qt::BackButton},
    {JuxMouseEvent::Extra2, 0xE000, Qt::ForwardButton},
};

int maskOf(int juxButton)
{
    for (const ButtonGroup& g : kGroups) {
        if (g.juxButton == juxButton) {
            return g.mask;
        }
    }
    return 0;
}

Qt::MouseButton qtButtonOf(int juxButton)
{
    for (const ButtonGroup& g : kGroups) {
        if (g.juxButton == juxButton) {
            return g.qtButton;
        }
    }
    return Qt::NoButton;
}

QPoint cursorPos()
{
    return GlobalInput::instance().cursorPos();
}

} // namespace

JuxGloabalMouse::JuxGloabalMouse(QObject* parent) : QObject(parent), JuxKeyMouseHook(0)
{
    qRegisterMetaType<QVector<int32_t>>("QVector<int32_t>");
    qRegisterMetaType<int32_t>("int32_t");
    m_timer.setSingleShot(true);
    m_pollThread = new QThread(this);
    m_worker = new JuxModifierPollWorker;
    m_worker->moveToThread(m_pollThread);
    connect(m_worker, &JuxModifierPollWorker::sigModifierEnter, this, &JuxGloabalMouse::onModifierEnter);
    connect(m_worker, &JuxModifierPollWorker::sigModifierLeave, this, &JuxGloabalMouse::onModifierLeave);
    connect(this, &JuxGloabalMouse::sigStartModifierPoll, m_worker, &JuxModifierPollWorker::start);
    connect(m_pollThread, &QThread::finished, m_worker, &JuxModifierPollWorker::stop);
    connect(&m_timer, &QTimer::timeout, this, &JuxGloabalMouse::onTimeout);
}

JuxGloabalMouse::~JuxGloabalMouse()
{
    m_pollThread->quit();
    m_pollThread->wait();
    delete m_worker;
    m_worker = nullptr;
}

void JuxGloabalMouse::onSettingChanged(QVector<int> codes)
{
    m_actions = codes;
    if (!codes.isEmpty()) {
        if (!m_pollThread->isRunning()) {
            m_pollThread->start(QThread::InheritPriority);
        }
        QVector<int32_t> copy;
        copy.reserve(codes.size());
        for (int c : std::as_const(codes)) {
            copy << int32_t(c);
        }
        emit sigStartModifierPoll(copy);
    } else if (m_pollThread->isRunning()) {
        m_pollThread->quit();
        m_pollThread->wait();
    }
    resetStateToWaitModifier();
}

void JuxGloabalMouse::setIgnoreProcessList(const QString& list)
{
    m_ignoreList = list;
    if (isProcessIgnoredAt(cursorPos())) {
        dropGesture();
    }
}

void JuxGloabalMouse::resetStateToWaitModifier()
{
    // The gesture is given up: nothing more of it is reported.
    m_dragReports.clear();
    endGesture(false);
}

void JuxGloabalMouse::onTimeout()
{
    if (m_state == Dragging) {
        reportDrag(DragReport::Release, m_action, cursorPos());
        sendDragReports();
    }
    endGesture(true);
}

void JuxGloabalMouse::reportDrag(DragReport::Kind kind, int action, QPoint pos)
{
    m_dragReports.append({kind, action, pos});
    if (!m_dragReportsPosted) {
        m_dragReportsPosted = true;
        QTimer::singleShot(0, this, [this] {
            m_dragReportsPosted = false;
            sendDragReports();
        });
    }
}

void JuxGloabalMouse::sendDragReports()
{
    // A receiver that runs a nested loop (the overlay opening) must not hear the moves before the
    // start has returned: the reports made meanwhile are sent by the loop below.
    if (m_sendingDragReports) {
        return;
    }
    m_sendingDragReports = true;
    // One at a time: a receiver may give the gesture up, which drops the rest.
    while (!m_dragReports.isEmpty()) {
        const DragReport report = m_dragReports.takeFirst();
        switch (report.kind) {
        case DragReport::Start:
            emit sigGlobalMouseDragStart(report.action, report.pos);
            break;
        case DragReport::Move:
            emit sigGlobalMouseDragMove(report.action, report.pos);
            break;
        case DragReport::Release:
            emit sigGlobalMouseDragRelease(report.action, report.pos);
            break;
        }
    }
    m_sendingDragReports = false;
}

void JuxGloabalMouse::endGesture(bool fromTimer)
{
    m_timer.stop();
    m_state = WaitModifier;
    m_pressedButton = 0;
    m_action = 0;
    // The hook goes after the running input callback has returned.
    QTimer::singleShot(0, this, [this, fromTimer] {
        if (fromTimer) {
            qWarning() << "[JuxGloabalMouse::endGesture] Reset state to wait modifier due to timeout";
        }
        if (m_state == WaitModifier) { // unless a new gesture began meanwhile
            setHookType(0);
        }
    });
}

void JuxGloabalMouse::dropGesture()
{
    m_dragReports.clear();
    m_timer.stop();
    m_state = WaitModifier;
    m_pressedButton = 0;
    m_action = 0;
    setHookType(0);
}

void JuxGloabalMouse::onModifierEnter()
{
    if (isProcessIgnoredAt(cursorPos())) {
        m_ignoredHere = true;
        dropGesture();
        return;
    }
    m_ignoredHere = false;
    m_heldModifiers = int(GlobalInput::instance().queryModifiers());
    m_state = ModifierHeld;
    setHookType(kHookGesture);
    m_timer.start(kGestureLimitMs);
}

void JuxGloabalMouse::onModifierLeave()
{
    m_ignoredHere = false;
    if (m_state == WaitModifier) {
        return;
    }
    if (m_state == Dragging) {
        reportDrag(DragReport::Release, m_action, cursorPos());
        sendDragReports();
    }
    endGesture(false);
}

bool JuxGloabalMouse::isVaildMouseAction(int code, bool allowWithoutModifier)
{
    if ((code & kButtonPart & ~kWheelBit) == 0) {
        return false;
    }
    return allowWithoutModifier || code > kButtonPart;
}

void JuxGloabalMouse::sendMouseEventTo(QWidget* widget, QEvent::Type type, QPoint globalPos,
                                       Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (!widget) {
        return;
    }
    QWidget* target = widget->childAt(widget->mapFromGlobal(globalPos));
    if (!target) {
        target = widget;
    }
    const Qt::MouseButton eventButton = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(target->mapFromGlobal(globalPos)), QPointF(globalPos), eventButton,
                      Qt::MouseButtons(button), modifiers);
    QCoreApplication::sendEvent(target, &event);
}

bool JuxGloabalMouse::OnKeyboardEvent(JuxKeyboardEvent)
{
    return false;
}

bool JuxGloabalMouse::ShouldIgnoreMouseEvent(JuxMouseEvent event)
{
    if (!m_ignoredHere && !isProcessIgnoredAt(event.pos)) {
        return false;
    }
    dropGesture();
    return true;
}

bool JuxGloabalMouse::OnMouseWheelEvent(JuxWheelEvent)
{
    return m_state == Pressed || m_state == Dragging;
}

bool JuxGloabalMouse::OnMouseEvent(JuxMouseEvent event)
{
    switch (event.type) {
    case JuxMouseEvent::Down: {
        if (m_state != ModifierHeld) {
            return true;
        }
        const int held = int(GlobalInput::instance().queryModifiers());
        m_action = isHitMouseButton(event.button, held);
        if (m_action == 0) {
            resetStateToWaitModifier();
            return false;
        }
        if (held == int(Qt::MetaModifier)) {
            // A lone Super press and release opens the desktop's overview; a key in between
            // makes it a combination. X11 reports the release too late to do this then.
            GlobalInput::instance().sendSpareKeyTap();
        }
        m_pressPos = event.pos;
        m_pressedButton = event.button;
        m_state = Pressed;
        return true;
    }
    case JuxMouseEvent::Move: {
        if ((m_state == Pressed || m_state == Dragging) && (m_action & kDragBits)) {
            const int action = m_action;
            if (m_state == Pressed && (event.pos - m_pressPos).manhattanLength() > m_dragThreshold) {
                m_state = Dragging;
                reportDrag(DragReport::Start, action, m_pressPos);
            }
            if (m_state == Dragging) {
                reportDrag(DragReport::Move, action, event.pos);
            }
        }
        return false;
    }
    case JuxMouseEvent::Up: {
        if (m_state == WaitModifier || m_state == ModifierHeld) {
            resetStateToWaitModifier();
            return false;
        }
        if (event.button != m_pressedButton) {
            return true;
        }
        const int action = m_action;
        const QPoint pos = event.pos;
        if (m_state == Pressed) {
            if (action & kClickBits) {
                QTimer::singleShot(0, this, [this, action, pos] {
                    if (m_state == Pressed) {
                        emit sigGlobalMouseClick(action, pos);
                    }
                });
            } else {
                const int button = m_pressedButton;
                const QPoint press = m_pressPos;
                resetStateToWaitModifier();
                QTimer::singleShot(0, this, [this, button, press, pos] { replayClick(button, press, pos); });
            }
            return true;
        }
        // The moves still to be reported go first: a busy loop may get to them only after this.
        reportDrag(DragReport::Release, action, pos);
        endGesture(false);
        return true;
    }
    default:
        return false;
    }
}

QList<ButtonGrab> JuxGloabalMouse::buttonGrabs() const
{
    QList<ButtonGrab> grabs;
    if (m_state == WaitModifier || m_heldModifiers == 0) {
        return grabs;
    }
    for (int code : m_actions) {
        if ((code & ~kButtonPart) != m_heldModifiers) {
            continue;
        }
        for (const ButtonGroup& g : kGroups) {
            const ButtonGrab grab{g.qtButton, Qt::KeyboardModifiers(m_heldModifiers)};
            if ((code & g.mask) && !grabs.contains(grab)) {
                grabs << grab;
            }
        }
    }
    return grabs;
}

void JuxGloabalMouse::replayClick(int button, QPoint from, QPoint to)
{
    const Qt::MouseButton qtButton = qtButtonOf(button);
    if (qtButton != Qt::LeftButton && qtButton != Qt::RightButton && qtButton != Qt::MiddleButton) {
        return;
    }
    GlobalInput& input = GlobalInput::instance();
    input.moveCursor(from);
    input.sendButton(qtButton, true);
    QThread::msleep(kReplayPauseMs);
    input.moveCursor(to);
    input.sendButton(qtButton, false);
}

bool JuxGloabalMouse::isProcessIgnoredAt(QPoint p) const
{
    if (m_ignoreList.isEmpty()) {
        return false;
    }
    DesktopModel& model = DesktopModel::instance();
    QString path;
    if (const quint64 id = model.windowAt(p)) {
        if (const auto window = model.window(model.rootOwner(id))) {
            path = window->processPath;
        }
    }
    if (path.isEmpty()) {
        JuxWindowNotify* notify = JuxWindowNotify::instance();
        notify->refreshActiveWindow();
        path = notify->activeProcessPath();
    }
    return velmo::platform::programListMatches(m_ignoreList, path);
}

int JuxGloabalMouse::isHitMouseButton(int button, int modifiers) const
{
    const int mask = maskOf(button);
    if (mask == 0) {
        return 0;
    }
    for (int code : m_actions) {
        if ((code & mask) && (code & ~kButtonPart) == modifiers) {
            return code;
        }
    }
    return 0;
}
