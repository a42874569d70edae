#include "support/ProgramWindowCatalog.h"
#include "support/TranslatedTexts.h"

#include "support/ChildProcess.h"
#include "support/XcbClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

#include <algorithm>
#include <iterator>

namespace velmo::test {

// The entries themselves (ProgramWindowCatalogEntries.cpp).
QList<CatalogEntry> buildProgramWindowCatalog();

namespace {

// A step that does not come through within this fails: the program answers at once, and only a
// failure waits it out. As long as a read of the program's widgets may take: under a heavy load
// a pin's window took longer than 15 s to show.
constexpr int kStepDeadlineMs = ProgramWidgets::kDeadlineMs;

void xdotool(const QStringList& args)
{
    runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 15000);
}

QString pointArg(int v)
{
    return QString::number(v);
}

} // namespace

const QList<CatalogEntry>& programWindowCatalog()
{
    static const QList<CatalogEntry> entries = buildProgramWindowCatalog();
    return entries;
}

const CatalogEntry* findCatalogEntry(const QString& name)
{
    // Looked up for every entry's parents at each start of a catalogue test program.
    static const QHash<QString, const CatalogEntry*> byName = [] {
        QHash<QString, const CatalogEntry*> index;
        for (const CatalogEntry& entry : programWindowCatalog()) {
            if (!index.contains(entry.name)) {
                index.insert(entry.name, &entry);
            }
        }
        return index;
    }();
    return byName.value(name, nullptr);
}

QList<const CatalogEntry*> catalogEntriesBelow(const QString& name)
{
    QList<const CatalogEntry*> below;
    for (const CatalogEntry& entry : programWindowCatalog()) {
        for (const CatalogEntry* up = findCatalogEntry(entry.parent); up; up = findCatalogEntry(up->parent)) {
            if (up->name == name) {
                below << &entry;
                break;
            }
        }
    }
    return below;
}

QList<const CatalogEntry*> catalogEntries(CatalogKind kind)
{
    QList<const CatalogEntry*> found;
    for (const CatalogEntry& entry : programWindowCatalog()) {
        if (entry.kind == kind) {
            found << &entry;
        }
    }
    return found;
}

QList<const CatalogEntry*> catalogPath(const CatalogEntry& entry)
{
    QList<const CatalogEntry*> path;
    for (const CatalogEntry* e = &entry; e; e = findCatalogEntry(e->parent)) {
        path.prepend(e);
    }
    return path;
}

const CatalogEntry* catalogEntryFor(const ShownWindow& window)
{
    for (const CatalogEntry& entry : programWindowCatalog()) {
        if (entry.kind != CatalogKind::State && entry.is && entry.is(window)) {
            return &entry;
        }
    }
    return nullptr;
}

bool standsFromTheStart(const ShownWindow& window)
{
    if (window.popup) {
        return false;
    }
    if (window.className == QLatin1String("QSystemTrayIconSys")) {
        return true;
    }
    const QList<CatalogEntry>& all = programWindowCatalog();
    return std::any_of(all.begin(), all.end(),
                       [&](const CatalogEntry& e) { return e.standing && e.is && e.is(window); });
}

QString describeWindow(const ShownWindow& w)
{
    QString text = QStringLiteral("%1 '%2' (%3)").arg(w.className, w.title, w.type);
    if (!w.openerClass.isEmpty()) {
        text += QStringLiteral(" opened by %1 '%2' %3").arg(w.openerClass, w.openerName, w.openerObject);
    }
    if (!w.rootClass.isEmpty()) {
        text += QStringLiteral(" in %1").arg(w.rootClass);
    }
    return text;
}

QList<ShownWindow> unlistedWindows(const QList<ShownWindow>& shown)
{
    QList<ShownWindow> unlisted;
    for (const ShownWindow& w : shown) {
        if (!catalogEntryFor(w)) {
            unlisted << w;
        }
    }
    return unlisted;
}

QList<ShownWindow> unlistedPopups(const QList<HeldPopup>& held)
{
    QList<ShownWindow> unlisted;
    for (const HeldPopup& p : held) {
        // A popup waiting behind a widget on the screen is one the user can open now.
        if ((p.visible || p.window.openerVisible) && !catalogEntryFor(p.window)) {
            unlisted << p.window;
        }
    }
    return unlisted;
}

CatalogSteps::CatalogSteps(CatalogProgram& program) : mProgram(program) {}

bool CatalogSteps::fail(const QString& why)
{
    if (mError.isEmpty()) {
        mError = why;
    }
    return false;
}

bool CatalogSteps::open(const CatalogEntry& entry)
{
    mError.clear();
    const QList<const CatalogEntry*> path = catalogPath(entry);
    // What is open already of the path stays; what else was open goes first.
    // Only while it still shows: a menu goes when its entry opens a window, a window when the
    // window manager closes it.
    int common = 0;
    const bool read = !mOpen.isEmpty() && widgets().read().has_value();
    while (read && common < path.size() && common < mOpen.size() && mOpen.at(common) == path.at(common) &&
           stillShown(*path.at(common))) {
        ++common;
    }
    // Another state of the same window (another tool) replaces the one chosen; anything else
    // that is open goes first.
    const bool onlyStates =
        std::all_of(mOpen.begin() + common, mOpen.end(),
                    [](const CatalogEntry* e) { return e->kind == CatalogKind::State; }) &&
        common < path.size() && path.at(common)->kind == CatalogKind::State;
    if (common < mOpen.size() && onlyStates) {
        mOpen = mOpen.mid(0, common);
    } else if (common < mOpen.size()) {
        closeAllBut(mKeep);
        common = 0;
        while (common < path.size() && common < mOpen.size() && mOpen.at(common) == path.at(common)) {
            ++common;
        }
        mOpen = mOpen.mid(0, common);
    }
    for (int i = common; i < path.size(); ++i) {
        if (!openOne(*path.at(i))) {
            return fail(QStringLiteral("opening %1 failed").arg(path.at(i)->name));
        }
        mOpen << path.at(i);
    }
    return true;
}

bool CatalogSteps::openOne(const CatalogEntry& entry)
{
    if (!entry.open) {
        return fail(QStringLiteral("%1 has no way to open it").arg(entry.name));
    }
    // What shows before it: the window that comes of its opening is the one that did not.
    QList<ShownWindow> before;
    if (entry.is && widgets().read()) {
        for (const ShownWindow& w : widgets().windows()) {
            if (w.exposed || w.popup) {
                before << w;
            }
        }
    }
    if (!entry.open(*this)) {
        return fail(
            QStringLiteral("%1: a step did not come through\n%2").arg(entry.name, widgets().lastTree()));
    }
    if (entry.is) {
        // A window of its kind shown already (a pin among pins of its kind): the new one. A
        // standing window is the one shown from the start: no new one comes.
        const bool matchedBefore =
            !entry.standing &&
            std::any_of(before.begin(), before.end(), [&](const ShownWindow& w) { return entry.is(w); });
        std::optional<ShownWindow> shown;
        if (matchedBefore && (entry.kind == CatalogKind::Window || entry.kind == CatalogKind::Dialog)) {
            shown = waitWindow(
                [&](const ShownWindow& w) {
                    return entry.is(w) && std::none_of(before.begin(), before.end(),
                                                       [&](const ShownWindow& b) { return b.id == w.id; });
                },
                kStepDeadlineMs);
            // Taking the one shown before instead waited out the whole bound at every opening.
            if (!shown) {
                return fail(QStringLiteral("%1: no new window of its kind showed beside those shown before (one "
                                           "the program shows from its start is a standing entry)\n%2")
                                .arg(entry.name, widgets().lastTree()));
            }
        }
        if (!shown) {
            shown = waitWindowOf(entry, kStepDeadlineMs);
        }
        if (!shown) {
            return fail(QStringLiteral("%1 did not show\n%2").arg(entry.name, widgets().lastTree()));
        }
        mOpenedWindows.insert(&entry, shown->id);
    }
    if (entry.kind == CatalogKind::State) {
        // The pointer that chose the state leaves it: what it opened on hover goes.
        const QRect s = screen();
        xdotool({QStringLiteral("mousemove"), pointArg(s.right() - 1), pointArg(s.bottom() - 1)});
        (void)QTest::qWaitFor([this] { return widgets().read() && widgets().innermostEscape().isEmpty(); },
                              kStepDeadlineMs);
    }
    return true;
}

void CatalogSteps::closeAll()
{
    closeAllBut({});
}

void CatalogSteps::closeAllBut(const std::function<bool(const ShownWindow&)>& keep)
{
    const QList<const CatalogEntry*> opened = mOpen;
    mOpen.clear();
    mOpenedWindows.clear();
    const auto kept = [&](const ShownWindow& w) { return (keep && !w.popup && keep(w)) || standsFromTheStart(w); };
    for (int round = 0; round < 20; ++round) {
        if (!widgets().read()) {
            return;
        }
        QList<ShownWindow> shown;
        for (const ShownWindow& w : widgets().windows()) {
            if ((w.exposed || w.popup) && (w.popup || w.type != QLatin1String("ToolTip")) && !kept(w)) {
                shown << w;
            }
        }
        if (shown.isEmpty()) {
            // What stays of the path opened before: its entries up to the first one gone.
            for (const CatalogEntry* e : opened) {
                const QList<ShownWindow> windows = widgets().windows();
                const bool stays = e->is && std::any_of(windows.begin(), windows.end(), [&](const ShownWindow& w) {
                                       return (w.exposed || w.popup) && kept(w) && e->is(w);
                                   });
                if (!stays) {
                    break;
                }
                mOpen << e;
            }
            return;
        }
        // A question: closing everything is what was asked for.
        const auto question = std::find_if(shown.begin(), shown.end(), [](const ShownWindow& w) {
            return w.className == QLatin1String("JuxMsgBox");
        });
        if (question != shown.end()) {
            // Its answer that goes on ("Yes", "OK", "Close Recording"), else Escape.
            const std::optional<QList<ShownWidget>> all = widgets().read();
            const auto goesOn = [](const ShownWidget& w) {
                return w.objectName == QLatin1String("btnConfirm") && w.windowClass == QLatin1String("JuxMsgBox") &&
                       ProgramWidgets::clickable(w);
            };
            if (!all || std::none_of(all->begin(), all->end(), goesOn) || !clickWidget(goesOn)) {
                key(QStringLiteral("Escape"));
            }
            continue;
        }
        if (!widgets().innermostEscape().isEmpty()) {
            key(QStringLiteral("Escape"));
            continue;
        }
        // A window a modal dialog blocks ignores the close: the dialog goes first.
        const auto window = std::find_if(shown.begin(), shown.end(), [](const ShownWindow& w) {
            return !w.popup && !w.blocked && w.id && !w.embedded &&
                   !w.className.startsWith(QLatin1String("PinWindow")) &&
                   w.type != QLatin1String("SplashScreen") && w.type != QLatin1String("ToolTip") &&
                   w.className != QLatin1String("ActionsBar");
        });
        if (window != shown.end()) {
            // The window manager's close, as a click on its frame's button asks for it.
            runChild(QStringLiteral("wmctrl"),
                     {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(window->id)});
            settle();
            continue;
        }
        const bool pins = std::any_of(shown.begin(), shown.end(), [](const ShownWindow& w) {
            return w.className.startsWith(QLatin1String("PinWindow"));
        });
        const QList<ShownWindow> all = widgets().windows();
        const bool keptPins = std::any_of(all.begin(), all.end(), [&](const ShownWindow& w) {
            return kept(w) && w.className.startsWith(QLatin1String("PinWindow"));
        });
        if (pins && keptPins) {
            // Kept pins stay: what shows of them besides is closed by Escape.
            key(QStringLiteral("Escape"));
            continue;
        }
        if (pins) {
            script(QStringLiteral("velmo.closeAllPin()"));
            settle();
        } else {
            key(QStringLiteral("Escape"));
        }
    }
}

void CatalogSteps::markClosed(const CatalogEntry& entry)
{
    const int at = mOpen.indexOf(&entry);
    if (at >= 0) {
        mOpen = mOpen.mid(0, at);
    }
}

bool CatalogSteps::stillShown(const CatalogEntry& entry)
{
    if (!entry.is) {
        return true;
    }
    const QList<ShownWindow> windows = widgets().windows();
    return std::any_of(windows.begin(), windows.end(),
                       [&](const ShownWindow& w) { return (w.exposed || w.popup) && entry.is(w); });
}

std::optional<ShownWindow> CatalogSteps::windowOf(const CatalogEntry& entry)
{
    if (!entry.is || !widgets().read()) {
        return std::nullopt;
    }
    const quint32 opened = mOpenedWindows.value(&entry);
    std::optional<ShownWindow> first;
    for (const ShownWindow& w : widgets().windows()) {
        if (entry.is(w) && (w.id == opened || !first)) {
            first = w;
            if (w.id == opened) {
                break;
            }
        }
    }
    return first;
}

std::optional<ShownWindow> CatalogSteps::waitWindowOf(const CatalogEntry& entry, int timeoutMs)
{
    if (!entry.is) {
        return std::nullopt;
    }
    return waitWindow(entry.is, timeoutMs);
}

std::optional<ShownWindow> CatalogSteps::waitWindow(const std::function<bool(const ShownWindow&)>& match,
                                                    int timeoutMs)
{
    return widgets().waitWindow(
        [&](const ShownWindow& w) {
            // A window on the screen, or a popup embedded in the overlay's scene.
            return (w.exposed || w.popup) && match(w);
        },
        timeoutMs);
}

void CatalogSteps::key(const QString& keys)
{
    xdotool({QStringLiteral("key"), keys});
    settle();
}

void CatalogSteps::click(QPoint at, int button)
{
    xdotool({QStringLiteral("mousemove"), pointArg(at.x()), pointArg(at.y())});
    xdotool({QStringLiteral("click"), QString::number(button)});
    settle();
}

void CatalogSteps::doubleClick(QPoint at)
{
    xdotool({QStringLiteral("mousemove"), pointArg(at.x()), pointArg(at.y())});
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
             QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    settle();
}

void CatalogSteps::hover(QPoint at)
{
    // From a place outside every window first: what shows on hover needs the pointer to enter.
    const QRect s = screen();
    xdotool({QStringLiteral("mousemove"), pointArg(s.right() - 1), pointArg(s.bottom() - 1)});
    settle();
    xdotool({QStringLiteral("mousemove"), pointArg(at.x() + 3), pointArg(at.y() + 3)});
    xdotool({QStringLiteral("mousemove"), pointArg(at.x()), pointArg(at.y())});
    settle();
}

void CatalogSteps::drag(QPoint from, QPoint to)
{
    xdotool({QStringLiteral("mousemove"), pointArg(from.x()), pointArg(from.y())});
    settle();
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    (void)widgets().waitPointer(QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 8; ++step) {
        const QPoint at = from + (to - from) * step / 8;
        xdotool({QStringLiteral("mousemove"), pointArg(at.x()), pointArg(at.y())});
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    (void)widgets().waitPointer(QEvent::MouseButtonRelease, to);
}

bool CatalogSteps::clickWidget(const std::function<bool(const ShownWidget&)>& match, int button)
{
    const std::optional<ShownWidget> w = widgets().waitSettled(match);
    if (!w) {
        return fail(QStringLiteral("no widget to click\n%1").arg(widgets().lastTree()));
    }
    click(w->rect.center(), button);
    return true;
}

bool CatalogSteps::clickUntil(const std::function<bool(const ShownWidget&)>& match,
                              const std::function<bool(const ShownWidget&)>& answered, int deadlineMs)
{
    QElapsedTimer spent;
    spent.start();
    // Each click gets a share of the deadline to come through.
    const int share = std::max(1000, deadlineMs / 5);
    while (clickWidget(match)) {
        const int left = deadlineMs - int(spent.elapsed());
        if (widgets().waitFor(answered, std::min(share, std::max(left, 0))).has_value()) {
            return true;
        }
        if (left <= share) {
            return fail(QStringLiteral("clicked, and no answer came\n%1").arg(widgets().lastTree()));
        }
    }
    return false;
}

bool CatalogSteps::hoverWidget(const std::function<bool(const ShownWidget&)>& match)
{
    const std::optional<ShownWidget> w = widgets().waitSettled(match);
    if (!w) {
        return fail(QStringLiteral("no widget to hover\n%1").arg(widgets().lastTree()));
    }
    hover(w->rect.center());
    return true;
}

bool CatalogSteps::clickNamed(const QString& name, const QString& windowClass, int button)
{
    return clickWidget(
        [&](const ShownWidget& w) {
            return (TranslatedTexts::says(w.name, name) || w.objectName == name) &&
                   (windowClass.isEmpty() || w.windowClass == windowClass);
        },
        button);
}

bool CatalogSteps::hoverNamed(const QString& name, const QString& windowClass)
{
    return hoverWidget([&](const ShownWidget& w) {
        return (TranslatedTexts::says(w.name, name) || w.objectName == name) &&
               (windowClass.isEmpty() || w.windowClass == windowClass);
    });
}

bool CatalogSteps::clickNth(const std::function<bool(const ShownWidget&)>& match, int n, QPoint over)
{
    for (int notch = 0; notch < 80; ++notch) {
        const std::optional<QList<ShownWidget>> all = widgets().read();
        if (!all) {
            return fail(QStringLiteral("no answer"));
        }
        QList<ShownWidget> matching;
        std::copy_if(all->begin(), all->end(), std::back_inserter(matching), match);
        if (matching.size() < n) {
            return fail(QStringLiteral("no widget %1 of %2\n%3")
                            .arg(n)
                            .arg(matching.size())
                            .arg(widgets().lastTree()));
        }
        const ShownWidget& w = matching.at(n - 1);
        if (ProgramWidgets::clickable(w)) {
            // Once it stands still: the wheel's scrolling may still be moving it.
            const std::optional<ShownWidget> settled = widgets().waitSettled([&](const ShownWidget& o) {
                return o.role == w.role && o.className == w.className && o.name == w.name &&
                       (o.rect.center() - w.rect.center()).manhattanLength() < 200;
            });
            click(settled ? settled->rect.center() : w.rect.center());
            return true;
        }
        xdotool({QStringLiteral("mousemove"), pointArg(over.x()), pointArg(over.y())});
        xdotool({QStringLiteral("click"),
                 w.rect.center().y() > over.y() ? QStringLiteral("5") : QStringLiteral("4")});
    }
    return fail(QStringLiteral("never scrolled into sight\n%1").arg(widgets().lastTree()));
}

std::optional<QRect> CatalogSteps::openerOf(const std::function<bool(const ShownWindow&)>& popup)
{
    std::optional<QRect> found;
    std::optional<QRect> before;
    (void)QTest::qWaitFor(
        [&] {
            if (!widgets().read()) {
                return false;
            }
            std::optional<QRect> now;
            for (const HeldPopup& p : widgets().popups()) {
                if (p.window.openerVisible && p.window.openerEnabled && popup(p.window) &&
                    p.window.openerRect.isValid()) {
                    now = p.window.openerRect;
                    break;
                }
            }
            // Once it stands still: a bar that grows for a tool's options moves its controls.
            if (now && before && *now == *before) {
                found = now;
            }
            before = now;
            return found.has_value();
        },
        ProgramWidgets::kDeadlineMs);
    return found;
}

void CatalogSteps::settle()
{
    (void)widgets().read();
}

QString CatalogSteps::picture(const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const QRgb colour = qRgb(40 + (y * 3) % 180, 120 + (y * 7) % 120, 200 - (y * 5) % 150);
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, colour);
        }
    }
    const QString path = QDir(mProgram.scratchFolder()).filePath(name);
    image.save(path);
    return path;
}

QString CatalogSteps::textFile(const QString& name, const QString& text)
{
    const QString path = QDir(mProgram.scratchFolder()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
    }
    return path;
}

QRect CatalogSteps::screen()
{
    // The server in DISPLAY's, which a test may have set to a server of another size than the
    // one its own application paints on.
    const XcbClient c;
    QRect root;
    if (c.ok()) {
        if (auto* g = xcb_get_geometry_reply(c.conn(), xcb_get_geometry(c.conn(), c.root()), nullptr)) {
            root = QRect(0, 0, g->width, g->height);
            std::free(g);
        }
    }
    return root.isValid() ? root : QRect(0, 0, 1920, 1080);
}

} // namespace velmo::test
