#include "CatalogX11Support.h"

#include "support/X11Stacking.h"
#include "support/XcbClient.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace catalogx11 {

unsigned needsOf(const CatalogEntry& entry)
{
    unsigned needs = entry.needs;
    for (const CatalogEntry* below : velmo::test::catalogEntriesBelow(entry.name)) {
        needs |= below->needs;
    }
    for (const CatalogEntry* up : velmo::test::catalogPath(entry)) {
        needs |= up->needs;
    }
    return needs;
}

QList<ShownWindow> shownWindows(velmo::test::ProgramWidgets& widgets)
{
    QList<ShownWindow> shown;
    for (const ShownWindow& w : widgets.windows()) {
        if (w.exposed || w.popup) {
            shown << w;
        }
    }
    return shown;
}

bool isPin(const ShownWindow& w)
{
    return w.className.startsWith(QLatin1String("PinWindow"));
}

int stackingOf(const ShownWindow& w)
{
    return w.id && !w.embedded ? velmo::test::rootStackingIndex(w.id) : -1;
}

QRect workArea()
{
    const velmo::test::XcbClient c;
    if (!c.ok()) {
        return {};
    }
    QRect screen;
    if (auto* geometry = xcb_get_geometry_reply(c.conn(), xcb_get_geometry(c.conn(), c.root()), nullptr)) {
        screen = QRect(0, 0, geometry->width, geometry->height);
        std::free(geometry);
    }
    const QList<quint32> v = c.values(c.root(), c.atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    QRect area = screen;
    if (v.size() >= 4) {
        area = QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
    }
    return area;
}

QRect framePlace(const ShownWindow& w)
{
    const velmo::test::XcbClient c;
    if (!c.ok() || !w.id) {
        return w.frame;
    }
    // The top of the window's parents below the root: the frame of a managed window.
    quint32 top = w.id;
    while (true) {
        auto* tree = xcb_query_tree_reply(c.conn(), xcb_query_tree(c.conn(), top), nullptr);
        if (!tree) {
            return w.frame;
        }
        const quint32 parent = tree->parent;
        std::free(tree);
        if (parent == c.root() || parent == 0) {
            break;
        }
        top = parent;
    }
    QRect place = w.frame;
    if (auto* g = xcb_get_geometry_reply(c.conn(), xcb_get_geometry(c.conn(), top), nullptr)) {
        place = QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
        std::free(g);
    }
    return place;
}

bool asksForPlace(const ShownWindow& w)
{
    const velmo::test::XcbClient c;
    if (!c.ok() || !w.id) {
        return false;
    }
    // WM_SIZE_HINTS' flags: USPosition 1, PPosition 4.
    const QList<quint32> hints = c.values(w.id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    return !hints.isEmpty() && (hints.first() & (1u | 4u)) != 0;
}

QString names(const QList<ShownWindow>& windows)
{
    QStringList list;
    for (const ShownWindow& w : windows) {
        list << velmo::test::describeWindow(w);
    }
    return list.join(QStringLiteral("; "));
}

std::string rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

} // namespace catalogx11
