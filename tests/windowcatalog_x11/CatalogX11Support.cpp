#include "CatalogX11Support.h"

#include "CatalogVelmo.h"

#include "support/ChildProcess.h"
#include "support/WindowManagerSession.h"
#include "support/X11Stacking.h"
#include "support/XvfbServer.h"
#include "support/XcbClient.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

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

quint32 keyboardWindow()
{
    const velmo::test::XcbClient c;
    if (!c.ok()) {
        return 0;
    }
    auto* focus = xcb_get_input_focus_reply(c.conn(), xcb_get_input_focus(c.conn()), nullptr);
    if (!focus) {
        return 0;
    }
    const quint32 window = focus->focus;
    std::free(focus);
    return window == c.root() || window == XCB_INPUT_FOCUS_POINTER_ROOT ? 0 : window;
}

bool keyboardIn(quint32 window)
{
    const velmo::test::XcbClient c;
    quint32 at = keyboardWindow();
    if (!c.ok() || window == 0) {
        return false;
    }
    for (int depth = 0; at != 0 && at != c.root() && depth < 16; ++depth) {
        if (at == window) {
            return true;
        }
        auto* tree = xcb_query_tree_reply(c.conn(), xcb_query_tree(c.conn(), at), nullptr);
        if (!tree) {
            return false;
        }
        at = tree->parent;
        std::free(tree);
    }
    return false;
}

QString names(const QList<ShownWindow>& windows)
{
    QStringList list;
    for (const ShownWindow& w : windows) {
        list << velmo::test::describeWindow(w);
    }
    return list.join(QStringLiteral("; "));
}

std::string stackingText(velmo::test::ProgramWidgets& widgets)
{
    QList<ShownWindow> shown = shownWindows(widgets);
    std::sort(shown.begin(), shown.end(),
              [](const ShownWindow& a, const ShownWindow& b) { return stackingOf(a) < stackingOf(b); });
    QStringList lines;
    for (const ShownWindow& w : shown) {
        lines << QStringLiteral("%1 %2 %3%4")
                     .arg(stackingOf(w))
                     .arg(w.id)
                     .arg(velmo::test::describeWindow(w), w.active ? QStringLiteral(" active") : QString());
    }
    return lines.join(QLatin1Char('\n')).toStdString();
}

std::string whatItSaw(appx11::CatalogVelmo& velmo)
{
    velmo::test::ProgramWidgets& widgets = velmo.widgets();
    const bool answered = widgets.read().has_value();
    // The log's end: a whole run's is long, the lines before the failure tell.
    QStringList log = velmo.copy().runLog().split(QLatin1Char('\n'));
    log = log.mid(std::max(0, int(log.size()) - 80));
    std::string seen = "--- what the case saw\nstacking, bottom first:\n" + stackingText(widgets) +
                       "\nthe keyboard in " + std::to_string(keyboardWindow()) + "\n";
    seen += answered ? "the program's widgets:\n" + widgets.lastTree().toStdString()
                     : "the program did not answer: " + widgets.lastText().toStdString();
    return seen + "\nthe end of its log:\n" + log.join(QLatin1Char('\n')).toStdString() + "\n---\n";
}

void tellWhatItSawOnFailure(appx11::CatalogVelmo* velmo)
{
    if (velmo && ::testing::Test::HasFailure()) {
        std::cout << whatItSaw(*velmo);
    }
}

std::string rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

const char* closePathName(velmo::test::ClosePath path)
{
    switch (path) {
    case velmo::test::ClosePath::Escape:
        return "Escape";
    case velmo::test::ClosePath::CloseButton:
        return "CloseButton";
    case velmo::test::ClosePath::WindowManager:
        return "WindowManager";
    }
    return "?";
}

bool closeAsUser(velmo::test::CatalogSteps& steps, const CatalogEntry& entry, const ShownWindow& window,
                 velmo::test::ClosePath path)
{
    switch (path) {
    case velmo::test::ClosePath::Escape:
        steps.key(QStringLiteral("Escape"));
        return true;
    case velmo::test::ClosePath::CloseButton:
        return entry.clickClose ? entry.clickClose(steps) : steps.clickWidget([&](const velmo::test::ShownWidget& w) {
            return w.objectName == QLatin1String("closeButton") && w.windowClass == window.className;
        });
    case velmo::test::ClosePath::WindowManager:
        velmo::test::runChild(QStringLiteral("wmctrl"),
                              {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(window.id)});
        return true;
    }
    return false;
}

OwnDesk::OwnDesk() = default;

OwnDesk::~OwnDesk()
{
    mWindowManager.reset();
    mServer.reset();
}

bool OwnDesk::start(QSize size, int dpi, bool windowManager, QString* error)
{
    mServer = std::make_unique<velmo::test::XvfbServer>(QStringList{
        QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height())});
    if (!mServer->isRunning()) {
        *error = mServer->error();
        return false;
    }
    qputenv("DISPLAY", mServer->display());
    QTemporaryFile resources;
    if (!resources.open()) {
        *error = QStringLiteral("no file for the X resources");
        return false;
    }
    resources.write(QByteArrayLiteral("Xft.dpi: ") + QByteArray::number(dpi) + '\n');
    resources.close();
    if (!mServer->runClient(QStringLiteral("xrdb"), {QStringLiteral("-merge"), resources.fileName()})) {
        *error = QStringLiteral("xrdb did not take the density");
        return false;
    }
    if (!windowManager) {
        return true;
    }
    mWindowManager = std::make_unique<velmo::test::WindowManagerSession>();
    if (!mWindowManager->isRunning()) {
        *error = mWindowManager->error();
        return false;
    }
    if (!velmo::test::WindowManagerSession::takesNewWindows()) {
        *error = QStringLiteral("the window manager takes no new windows");
        return false;
    }
    return true;
}

} // namespace catalogx11
