#pragma once

#include "keymouse/JuxKeyMouseGlobal.h"
#include "keymouse/JuxKeyMouseHook.h"

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QVector>

#include <cstdint>

class JuxModifierPollWorker;
class QWidget;

// Mouse gestures anywhere on the desktop: while the exact modifiers of a configured mouse
// action are held, the mouse is watched (at most 30 s) and a matching click or drag is reported
// through the signals. The configured buttons are grabbed meanwhile, so their presses do not
// reach the program under the pointer; a press that turns out to be no gesture is replayed.
class JUXKEYMOUSE_EXPORT JuxGloabalMouse : public QObject, public JuxKeyMouseHook
{
    Q_OBJECT

public:
    enum State
    {
        WaitModifier = 0,
        ModifierHeld = 1,
        Pressed = 2,
        Dragging = 3
    };

    static constexpr int kGestureLimitMs = 30000;
    static constexpr int kReplayPauseMs = 53;

    explicit JuxGloabalMouse(QObject* parent = nullptr);
    ~JuxGloabalMouse() override;

    void onSettingChanged(QVector<int> codes);
    void setIgnoreProcessList(const QString& list);
    void resetStateToWaitModifier();

    static bool isVaildMouseAction(int code, bool allowWithoutModifier);
    static void sendMouseEventTo(QWidget* widget, QEvent::Type type, QPoint globalPos, Qt::MouseButton button,
                                 Qt::KeyboardModifiers modifiers);

    int state() const { return m_state; }

    bool OnKeyboardEvent(JuxKeyboardEvent event) override;
    bool OnMouseEvent(JuxMouseEvent event) override;
    bool ShouldIgnoreMouseEvent(JuxMouseEvent event) override;
    bool OnMouseWheelEvent(JuxWheelEvent event) override;
    QList<velmo::platform::ButtonGrab> buttonGrabs() const override;

signals:
    void sigStartModifierPoll(QVector<int32_t> modifiers);
    void sigStopModifierPoll();
    void sigGlobalMouseClick(int32_t mouseAction, QPoint pos);
    void sigGlobalMouseDragStart(int32_t mouseAction, QPoint pressPos);
    void sigGlobalMouseDragMove(int32_t mouseAction, QPoint movePos);
    void sigGlobalMouseDragRelease(int32_t mouseAction, QPoint release);
    void sigMouseActionFailed(QString reason);

private:
    // What the hook saw of a drag, reported after its callback has returned and in its order.
    struct DragReport
    {
        enum Kind
        {
            Start,
            Move,
            Release
        } kind;
        int action;
        QPoint pos;
    };

    void onModifierEnter();
    void onModifierLeave();
    void onTimeout();
    void endGesture(bool fromTimer);
    void dropGesture();
    void reportDrag(DragReport::Kind kind, int action, QPoint pos);
    void sendDragReports();
    bool isProcessIgnoredAt(QPoint p) const;
    int isHitMouseButton(int button, int modifiers) const;
    void replayClick(int button, QPoint from, QPoint to);

    int m_state = WaitModifier;
    int m_pressedButton = 0;
    QPoint m_pressPos;
    int m_action = 0;
    bool m_ignoredHere = false;
    int m_dragThreshold = 0;
    int m_heldModifiers = 0; // the combination that started the gesture
    QThread* m_pollThread = nullptr;
    JuxModifierPollWorker* m_worker = nullptr;
    QVector<int> m_actions;
    QString m_ignoreList;
    QTimer m_timer;
    QList<DragReport> m_dragReports;
    bool m_dragReportsPosted = false;
    bool m_sendingDragReports = false;
};
