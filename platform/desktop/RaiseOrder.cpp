#include "platform/desktop/RaiseOrder.h"

namespace velmo::platform {

namespace {

// Whether `read` is `asked` with its first k (0 < k < size) raised to the top in their order.
bool turnedBy(const QList<quint64>& read, const QList<quint64>& asked)
{
    for (int k = 1; k < asked.size(); ++k) {
        if (read == asked.mid(k) + asked.mid(0, k)) {
            return true;
        }
    }
    return false;
}

} // namespace

QList<quint64> RaiseOrder::next(const QList<quint64>& stackedTopFirst, const QList<quint64>& windows,
                                quint64 active)
{
    QList<quint64> order;
    for (auto it = stackedTopFirst.crbegin(); it != stackedTopFirst.crend(); ++it) {
        if (windows.contains(*it) && !order.contains(*it)) {
            order << *it;
        }
    }
    // The ones both raises know, as read and as asked for; the active window is left out of
    // them (it goes on top).
    QList<quint64> read;
    QList<quint64> asked;
    for (const quint64 id : qAsConst(order)) {
        if (id != active && mAsked.contains(id)) {
            read << id;
        }
    }
    for (const quint64 id : qAsConst(mAsked)) {
        if (read.contains(id)) {
            asked << id;
        }
    }
    if (turnedBy(read, asked)) {
        int next = 0;
        for (quint64& id : order) {
            if (asked.contains(id)) {
                id = asked.at(next++);
            }
        }
    }
    // Not listed yet: the newest, in the order the last raise had them, else as they come.
    QList<quint64> unlisted;
    for (const quint64 id : qAsConst(mAsked)) {
        if (windows.contains(id) && !order.contains(id)) {
            unlisted << id;
        }
    }
    for (const quint64 id : windows) {
        if (!order.contains(id) && !unlisted.contains(id)) {
            unlisted << id;
        }
    }
    mAsked = order + unlisted;
    // The active one goes on top: made active, it was raised or is about to be, also when the
    // desktop read does not show it raised yet (a pin just made, listed at the bottom, went under
    // the older pins).
    if (mAsked.removeOne(active)) {
        mAsked << active;
    }
    return mAsked;
}

} // namespace velmo::platform
