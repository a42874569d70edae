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
// input and painting are served between two pins. What a pin's kind can read without a window
// (its picture, PinWindowKind::prepareDataItem) is read a few pins ahead on threads of the
// restore's own, below the GUI thread's priority, so a turn only makes the window and the reading
// never takes a core the GUI thread wants.
class PinRestoreQueue : public QObject
{
    Q_OBJECT
public:
    // Makes one pin's window; false when that failed so that the rest must not be tried.
    using Open = std::function<bool(PinDataItem& item, const QVariant& prepared)>;
    // The kind of a record's type; null for an unknown one.
    using KindOf = std::function<const PinWindowKind*(const QString& type)>;

    PinRestoreQueue(QList<PinDataItem> items, KindOf kindOf, Open open, QObject* parent = nullptr);

    void start();
    bool isRunning() const { return m_running; }

    // Pictures read ahead of the pin being made.
    static constexpr int kAhead = 4;
    static constexpr int kReaders = 2;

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
    void finish(bool ok);

    std::vector<Entry> m_entries;
    KindOf m_kindOf;
    Open m_open;
    QTimer m_turn;
    int m_next = 0;
    int m_ahead = 0;
    bool m_running = false;
};
