#pragma once

#include <QList>
#include <QtGlobal>

namespace velmo::platform {

// The order, lowest first, to raise a set of windows in one by one, each to the top, so that
// their order among themselves stays as the desktop stacks them. While the window manager carries
// such raises out, the desktop shows them turned (the lowest on top, then the two lowest ...);
// the next raise, asked for before it is done (the active window changes again at once), read
// that and kept it: the windows came out of their order. This remembers the order the last raise
// asked for and takes it over a reading that shows it turned so. Those the desktop does not list
// yet go last, and the active window last of all (made active, it was raised: the user chose it,
// or it was just made), also before the desktop shows it raised.
class RaiseOrder
{
public:
    // `stackedTopFirst`: the desktop's windows now, topmost first; `windows`: those to raise, the
    // newest last (the order for those the desktop does not list yet).
    QList<quint64> next(const QList<quint64>& stackedTopFirst, const QList<quint64>& windows, quint64 active);

private:
    QList<quint64> mAsked;
};

} // namespace velmo::platform
