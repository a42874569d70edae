#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>

namespace velmo::test {

// What the application's widgets last heard of the pointer (a move, a press or a release, and
// where on the screen) while the object lives. XTest or xdotool input has reached them once it
// shows here: a round trip to the server alone leaves the events it brought to Qt's reader
// thread, which a busy machine may run only after the round trip has returned.
class PointerSeen : public QObject
{
public:
    PointerSeen();
    ~PointerSeen() override;

    QEvent::Type last() const { return m_last; }
    QPoint at() const { return m_at; }
    // Waits until the last pointer event heard is of `type` at `global`.
    bool waitFor(QEvent::Type type, const QPoint& global, int timeoutMs = 10000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEvent::Type m_last = QEvent::None;
    QPoint m_at;
};

// Waits until the widget at `global` knows that the pointer is over it: its enter event has come,
// which needs no mouse tracking.
bool waitUnderPointer(const QPoint& global, int timeoutMs = 10000);
// Moves the pointer to `global` and waits as waitUnderPointer does. It comes from a pixel beside:
// a pointer already there (a new server's starts at the screen's middle) would move nowhere and
// tell the window nothing, which then hears of it only from the crossing at its map.
bool pointAt(const QPoint& global, int timeoutMs = 10000);

// Moves the pointer to `global` with xdotool and waits until the X server has it there. Never
// xdotool's own wait for the move (its --sync): it waits for ever for a move to where the pointer
// already is (a new server's pointer starts at the screen's middle), and the caller's bound ran
// out each time.
bool movePointerTo(const QPoint& global, int timeoutMs = 10000);

} // namespace velmo::test
