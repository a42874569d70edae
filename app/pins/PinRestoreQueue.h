#pragma once

#include "pins/PinDataItem.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <vector>

struct PinWindowKind;
class QWindow;

// Reopens pins from their records a step a turn of the event loop (TurnQueue), so commands,
// input and painting are served between two steps. Each pin takes three: its making, its native
// window and store (made resident on the pool), and its show a frame after the making; the next
// pin is made once the shown one has been exposed (and so painted), so that no turn carries one
// pin's first paint and the next one's making, and the X server has taken one pin's picture
// before the next comes. What a pin's kind can read without a window (its picture,
// PinWindowKind::prepareDataItem) is read a few pins ahead on threads of the restore's own,
// below the GUI thread's priority, so the reading never takes a core the GUI thread wants.
class PinRestoreQueue : public QObject
{
    Q_OBJECT
public:
    // What a pin made in one turn leaves to later ones: `prepare` in the next turn, `show` at
    // least kShowAfterMs after the making, answering the window it showed (null: none).
    struct Later
    {
        std::function<void()> prepare;
        std::function<QWindow*()> show;
    };
    // Makes one pin's window; false when that failed so that the rest must not be tried.
    using Open = std::function<bool(PinDataItem& item, const QVariant& prepared, Later* later)>;
    // The kind of a record's type; null for an unknown one.
    using KindOf = std::function<const PinWindowKind*(const QString& type)>;

    PinRestoreQueue(QList<PinDataItem> items, KindOf kindOf, Open open, QObject* parent = nullptr);
    // A pin made but not shown yet is shown.
    ~PinRestoreQueue() override;

    void start();
    bool isRunning() const { return m_running; }

    // Pictures read ahead of the pin being made.
    static constexpr int kAhead = 4;
    static constexpr int kReaders = 2;
    // About a frame.
    static constexpr int kShowAfterMs = 16;
    // A shown window that is not exposed by then (a busy window manager) does not hold the rest.
    static constexpr int kExposeWaitMs = 50;

signals:
    // Once, after the last pin or a failed one (`ok` false).
    void sigFinished(bool ok);

private:
    struct Entry
    {
        PinDataItem item;
        const PinWindowKind* kind = nullptr;
        bool ready = false;
        QVariant prepared;
    };

    void prepareAhead();
    void onPrepared(int index, const QVariant& prepared);
    bool isBusy() const;
    void scheduleNext();
    void post(void (PinRestoreQueue::*step)());
    void openNext();
    void prepareMade();
    void showMade();
    void watchExpose(QWindow* window);
    void onShownExposed();
    void finish(bool ok);

    std::vector<Entry> m_entries;
    KindOf m_kindOf;
    Open m_open;
    Later m_later;
    QElapsedTimer m_madeAt;
    QTimer m_showTurn;
    QTimer m_exposeWait;
    QPointer<QObject> m_exposeWatch;
    bool m_posted = false;
    int m_next = 0;
    int m_ahead = 0;
    bool m_running = false;
};
