#pragma once

#include "pins/PinDataItem.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <vector>

struct PinWindowKind;

// Reopens pins from their records in turns of the event loop, one pin a turn, so commands,
// input and painting are served between two pins. A pin may be shown in a turn after the one that
// made it (`Open`'s show), a frame's time later, so that the X server has taken the last pin's
// picture before the next one comes and the two halves do not hold one turn together. What a pin's kind can read without a window
// (its picture, PinWindowKind::prepareDataItem) is read a few pins ahead on threads of the
// restore's own, below the GUI thread's priority, so a turn only makes the window and the reading
// never takes a core the GUI thread wants.
class PinRestoreQueue : public QObject
{
    Q_OBJECT
public:
    // Makes one pin's window; false when that failed so that the rest must not be tried. What it
    // leaves in `show` runs kShowAfterMs later, before the next pin is made.
    using Open = std::function<bool(PinDataItem& item, const QVariant& prepared, std::function<void()>* show)>;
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
    void scheduleNext();
    void openNext();
    void showMade();
    void finish(bool ok);

    std::vector<Entry> m_entries;
    KindOf m_kindOf;
    Open m_open;
    QTimer m_turn;
    QTimer m_showTurn;
    std::function<void()> m_show;
    int m_next = 0;
    int m_ahead = 0;
    bool m_running = false;
};
