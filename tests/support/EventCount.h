#pragma once

#include <QEvent>
#include <QObject>

namespace velmo::test {

// Counts the events of one type an object it filters is sent (install it with
// installEventFilter); lets them all through.
class EventCount : public QObject
{
public:
    explicit EventCount(QEvent::Type type) : m_type(type) {}

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == m_type ? 1 : 0;
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace velmo::test
