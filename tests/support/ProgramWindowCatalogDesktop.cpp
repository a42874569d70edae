// The entries of the program window catalogue that belong to the desktop rather than to a
// window the user opens: the tray icon's menu, and the desktop bar as a toolbar and as its ball,
// with the menus they open.
#include "support/CatalogEntryKit.h"

#include "support/TranslatedTexts.h"

#include <QTest>

#include <algorithm>

namespace velmo::test::catalogkit {

namespace {

Match popupNamed(const char* objectName)
{
    const QString name = QLatin1String(objectName);
    return [name](const ShownWindow& w) { return w.popup && w.objectName == name && w.menuTitle.isEmpty(); };
}

// The widgets of the last answer in a window of the class.
QList<ShownWidget> widgetsIn(CatalogSteps& steps, const char* windowClass, const char* className)
{
    QList<ShownWidget> found;
    if (const std::optional<QList<ShownWidget>> all = steps.widgets().read()) {
        for (const ShownWidget& w : *all) {
            if (w.windowClass == QLatin1String(windowClass) && w.className == QLatin1String(className)) {
                found << w;
            }
        }
    }
    return found;
}

// The desktop bar in one of its forms, which the program shows from its start.
CatalogEntry standingWindow(const char* name, CatalogNeed need, const char* className)
{
    CatalogEntry e;
    e.name = QLatin1String(name);
    e.needs = need;
    e.is = windowOfClass(className);
    e.standing = true;
    e.leavesKeyboard = QStringLiteral(
        "the desktop bar stands on the desktop from the start: the keys stay with the window the user works in");
    e.open = [](CatalogSteps&) { return true; };
    return e;
}

CatalogEntry popupOf(const CatalogEntry& parent, const char* name, Match is,
                     std::function<bool(CatalogSteps&)> open)
{
    CatalogEntry e;
    e.name = parent.name + QLatin1Char('.') + QLatin1String(name);
    e.kind = CatalogKind::Popup;
    e.parent = parent.name;
    e.is = std::move(is);
    e.open = std::move(open);
    return e;
}

// The desktop bar's three menus of one form of it: the right click's, with its submenus, and
// the one its close cross opens.
void addBarMenus(CatalogAdder& add, const QString& bar)
{
    const struct
    {
        const char* name;
        const char* item;
    } submenus[] = {{"delay", "Delayed Screenshot"}, {"opacity", "Idle Opacity"}, {"close", "Close"}};
    for (const auto& s : submenus) {
        add(submenuEntry(bar + QStringLiteral(".menu"), s.name, "ToolBallCloseMenu", s.item));
    }
}

} // namespace

void addDesktopEntries(CatalogAdder& add)
{
    // The tray icon's menu, opened by a right click on the icon docked in the notification area.
    // A pin stands on the screen, so that the menu's entry of the pins opens its submenu too.
    {
        CatalogEntry tray;
        tray.name = QStringLiteral("tray");
        tray.kind = CatalogKind::Popup;
        tray.needs = NeedTray;
        tray.is = [](const ShownWindow& w) { return w.popup && w.objectName == QLatin1String("trayMenu"); };
        tray.open = [](CatalogSteps& steps) {
            if (!steps.widgets().read()) {
                return steps.fail(QStringLiteral("no answer"));
            }
            const QList<ShownWindow> windows = steps.widgets().windows();
            const bool pinned = std::any_of(windows.begin(), windows.end(), [](const ShownWindow& w) {
                return w.exposed && w.className.startsWith(QLatin1String("PinWindow"));
            });
            if (!pinned && !pinPictureShown(steps, QStringLiteral("tray"), QSize(200, 150))) {
                return false;
            }
            const std::optional<ShownWindow> icon = steps.waitWindow(
                [](const ShownWindow& w) { return w.className == QLatin1String("QSystemTrayIconSys"); });
            if (!icon) {
                return steps.fail(QStringLiteral("no tray icon in the notification area"));
            }
            steps.click(icon->rect.center(), 3);
            return true;
        };
        add(tray);
        // "Pins (%1)" counts the one pin.
        add(submenuEntry(tray.name, "pins", "trayPinsMenu", "Pins (%1)"));
        add(submenuEntry(tray.name, "pinGroups", "trayPinGroupMenu", "Pin Groups"));
    }

    // The desktop bar as a toolbar, shown from the start: its More panel on the pointer over its
    // button, its menu on a right click, its close menu from the cross at its top right.
    {
        const CatalogEntry bar = standingWindow("desktopBar", NeedDesktopBar, "ToolBallMenu");
        add(bar);
        add(popupOf(bar, "more",
                            [](const ShownWindow& w) { return w.popup && w.className == QLatin1String("ToolBallMorePanel"); },
                            [](CatalogSteps& steps) {
                                return steps.hoverNamed(QStringLiteral("More"), QStringLiteral("ToolBallMenu"));
                            }));
        // A button of the bar passes the right click on to the bar.
        add(popupOf(bar, "menu", popupNamed("ToolBallContextMenu"), [](CatalogSteps& steps) {
            return steps.clickWidget(
                [](const ShownWidget& w) {
                    return w.windowClass == QLatin1String("ToolBallMenu") &&
                           w.className == QLatin1String("ToolBallMenuItem") && ProgramWidgets::clickable(w);
                },
                3);
        }));
        addBarMenus(add, bar.name);

        // The cross is painted: it stands 14 px square in the top right corner of the bar, inside
        // the window's shadow (ToolBallMenu::toolbarCloseButtonRect), a bar button 32 px square.
        add(popupOf(bar, "closeMenu", popupNamed("ToolBallCloseMenu"), [](CatalogSteps& steps) {
            const QList<ShownWidget> windows = widgetsIn(steps, "ToolBallMenu", "ToolBallMenu");
            const QList<ShownWidget> buttons = widgetsIn(steps, "ToolBallMenu", "ToolBallMenuItem");
            if (windows.isEmpty() || buttons.isEmpty()) {
                return steps.fail(QStringLiteral("no toolbar\n%1").arg(steps.widgets().lastTree()));
            }
            const QRect w = windows.first().rect;
            const double ratio = buttons.first().rect.width() / 32.0;
            const int shadow = windows.first().properties.value(QStringLiteral("shadowSize")).toInt();
            const int side = qRound(14 * ratio);
            const QPoint cross(w.right() + 1 - shadow - side / 2, w.top() + shadow + side / 2);
            // The cross answers once the pointer is over the bar.
            steps.hover(buttons.first().rect.center());
            steps.click(cross);
            return true;
        }));
    }

    // The desktop bar as its ball, away from the screen's edges: its menu on a right click, its
    // close menu from the cross it shows while the pointer is over it.
    {
        const CatalogEntry ball = standingWindow("desktopBall", NeedDesktopBall, "ToolBall");
        add(ball);
        add(popupOf(ball, "menu", popupNamed("ToolBallContextMenu"), [](CatalogSteps& steps) {
            const std::optional<ShownWindow> shown = steps.waitWindow(windowOfClass("ToolBall"));
            if (!shown) {
                return steps.fail(QStringLiteral("no ball"));
            }
            steps.click(shown->rect.center(), 3);
            return true;
        }));
        addBarMenus(add, ball.name);

        // The cross is painted while the pointer is over the ball: 14 px square, 19 px below the
        // window's top, 71 px right of its left on the screen's right half (ToolBall::
        // closeButtonRect), the window 104 px square.
        add(popupOf(ball, "closeMenu", popupNamed("ToolBallCloseMenu"), [](CatalogSteps& steps) {
            const std::optional<ShownWindow> shown = steps.waitWindow(windowOfClass("ToolBall"));
            if (!shown) {
                return steps.fail(QStringLiteral("no ball"));
            }
            steps.hover(shown->rect.center());
            const std::optional<ShownWidget> hovered = steps.widgets().waitFor([](const ShownWidget& w) {
                return w.className == QLatin1String("ToolBall") && w.properties.value(QStringLiteral("hovered")).toBool() &&
                       !w.properties.value(QStringLiteral("animating")).toBool();
            });
            if (!hovered) {
                return steps.fail(QStringLiteral("the ball never had the pointer\n%1").arg(steps.widgets().lastTree()));
            }
            const QRect r = hovered->rect;
            const double ratio = r.width() / 104.0;
            const bool leftHalf = r.center().x() < CatalogSteps::screen().center().x();
            const QPoint cross(r.left() + qRound((leftHalf ? 19 : 71) * ratio + 7 * ratio),
                               r.top() + qRound(26 * ratio));
            steps.click(cross);
            return true;
        }));
    }
}

} // namespace velmo::test::catalogkit
