#include "CheckedWindows.h"

#include "support/ProgramWidgets.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include <iostream>

namespace windowcheck {

namespace {

using velmo::test::ShownWidget;
using velmo::test::ShownWindow;

const QString kSettings = QStringLiteral("ZuvConf::ConfigurationWindow");

std::function<bool(const ShownWindow&)> ofClass(const QString& className)
{
    return [className](const ShownWindow& w) { return w.className == className; };
}

std::function<bool(const ShownWindow&)> classStarting(const QString& prefix)
{
    return [prefix](const ShownWindow& w) { return w.className.startsWith(prefix); };
}

QList<ShownWidget> nodes(WindowCheckRun& run, const std::function<bool(const ShownWidget&)>& match)
{
    QList<ShownWidget> found;
    if (const auto all = run.widgets().read()) {
        for (const ShownWidget& w : *all) {
            if (w.exposed && match(w)) {
                found << w;
            }
        }
    }
    return found;
}

// The sidebar's entries: the items of its list (a combo box's items are list items too).
QList<ShownWidget> sidebar(WindowCheckRun& run)
{
    const QList<ShownWidget> lists = nodes(run, [](const ShownWidget& w) {
        return w.windowClass == kSettings && w.objectName == QLatin1String("configList");
    });
    if (lists.isEmpty()) {
        return {};
    }
    const QRect list = lists.first().rect;
    return nodes(run, [&](const ShownWidget& w) {
        return w.windowClass == kSettings && w.role == QLatin1String("ListItem") &&
               w.rect.width() > list.width() / 2 && w.rect.left() >= list.left() - 2 &&
               w.rect.right() <= list.right() + 2;
    });
}

void visitSettings(WindowCheckRun& run)
{
    run.script(QStringLiteral("velmo.openConfigurationWindow()"));
    const auto window = run.waitWindow(ofClass(kSettings));
    if (!window) {
        run.notOpened(QStringLiteral("settings"));
        return;
    }
    const QList<ShownWidget> entries = sidebar(run);
    if (entries.isEmpty()) {
        return;
    }
    velmo::test::ProgramWidgets::clickAt(entries.first().rect.center());
    for (int i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            // On a low screen the sidebar scrolls: the keys reach every entry.
            run.key(QStringLiteral("Down"));
        }
        run.widgets().waitFor([&](const ShownWidget& w) {
            return w.windowClass == kSettings && w.role == QLatin1String("ListItem") &&
                   w.name == entries.at(i).name && w.has("selected");
        });
        const QString page = QStringLiteral("settings/") + entries.at(i).name;
        run.look(page, QStringLiteral("page"));
        // A page's tabs: a tab bar's, or the buttons of a row that wraps them.
        const auto isTab = [](const ShownWidget& w) {
            return w.windowClass == kSettings &&
                   (w.role == QLatin1String("PageTab") || w.objectName == QLatin1String("tabWrapButton"));
        };
        const int tabs = nodes(run, isTab).size();
        for (int j = 1; j < tabs; ++j) {
            const QList<ShownWidget> now = nodes(run, isTab);
            if (j >= now.size()) {
                break;
            }
            velmo::test::ProgramWidgets::clickAt(now.at(j).rect.center());
            run.widgets().waitFor([&](const ShownWidget& w) {
                return isTab(w) && w.name == now.at(j).name && (w.has("selected") || w.has("checked"));
            });
            run.look(page + QLatin1Char('/') + now.at(j).name, QStringLiteral("page"));
        }
        if (tabs > 1) {
            // The keys go back to the sidebar.
            const QList<ShownWidget> chosen = sidebar(run);
            for (const ShownWidget& w : chosen) {
                if (w.has("selected")) {
                    velmo::test::ProgramWidgets::clickAt(w.rect.center());
                }
            }
        }
    }
    run.closeWindows(kSettings);
}

void visitOverlay(WindowCheckRun& run)
{
    const QSize s = run.screen();
    run.pointerTo(QPoint(s.width() / 3, s.height() / 3));
    run.script(QStringLiteral("velmo.screenShot(ShotAction.Edit); velmo.setScreenShotRect(%1, %2, %3, %4)")
                   .arg(s.width() / 4)
                   .arg(s.height() / 4)
                   .arg(s.width() / 3)
                   .arg(s.height() / 3));
    if (!run.waitWindow(ofClass(QStringLiteral("ScreenShotWindow")))) {
        run.notOpened(QStringLiteral("overlay"));
        return;
    }
    run.look(QStringLiteral("overlay"), QStringLiteral("window"), {QStringLiteral("ScreenShotWindow")});
    run.key(QStringLiteral("ctrl+s"));
    if (const auto save = run.waitWindow(
            [](const ShownWindow& w) { return w.className.contains(QLatin1String("Save")); }, 20000)) {
        run.look(QStringLiteral("overlay/save window"), QStringLiteral("window"),
                 {QStringLiteral("ScreenShotWindow")});
        run.closeWindows(save->className);
    } else {
        run.notOpened(QStringLiteral("overlay/save window"));
    }
    run.closeWindows(QStringLiteral("ScreenShotWindow"));
}

void visitCustom(WindowCheckRun& run)
{
    run.script(QStringLiteral("velmo.openCustomScreenShot()"));
    if (const auto w = run.waitWindow(
            [](const ShownWindow& w) { return w.className.contains(QLatin1String("Custom")); })) {
        run.look(QStringLiteral("custom screenshot"), QStringLiteral("window"));
        run.closeWindows(w->className);
    } else {
        run.notOpened(QStringLiteral("custom screenshot"));
    }
}

void visitImageEdit(WindowCheckRun& run)
{
    const QSize s = run.screen();
    run.script(QStringLiteral("velmo.screenShot(ShotAction.ImageEdit); velmo.setScreenShotRect(0, 0, %1, %2)")
                   .arg(s.width() / 2)
                   .arg(s.height() / 3));
    if (run.waitWindow(ofClass(QStringLiteral("ImageEditWindow")))) {
        run.look(QStringLiteral("image edit window"), QStringLiteral("window"));
        run.closeWindows(QStringLiteral("ImageEditWindow"));
        // Closing with the shot unsaved asks first.
        if (const auto box = run.waitWindow(ofClass(QStringLiteral("JuxMsgBox")), 5000)) {
            run.look(QStringLiteral("image edit window/close question"), QStringLiteral("window"));
            run.widgets().click(
                [](const ShownWidget& w) { return w.objectName == QLatin1String("btnClose"); });
            run.waitGone(ofClass(QStringLiteral("JuxMsgBox")));
        }
    } else {
        run.notOpened(QStringLiteral("image edit window"));
    }
}

bool isMenu(const ShownWindow& w)
{
    return w.className == QLatin1String("QMenu") || w.className == QLatin1String("KeyPassMenu");
}

// The program's shown menus.
QList<ShownWindow> shownMenus(WindowCheckRun& run)
{
    run.widgets().read();
    QList<ShownWindow> menus;
    for (const ShownWindow& w : run.widgets().windows()) {
        if (w.exposed && isMenu(w)) {
            menus << w;
        }
    }
    return menus;
}

// The pin's context menu and each submenu its entries open.
void visitPinMenu(WindowCheckRun& run, const ShownWindow& pin, const QStringList& pinned)
{
    run.pointerTo(pin.rect.center());
    velmo::test::ProgramWidgets::clickAt(pin.rect.center());
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("3")});
    const auto menu = run.waitWindow(isMenu, 10000);
    if (!menu) {
        run.notOpened(QStringLiteral("pin/menu"));
        return;
    }
    run.look(QStringLiteral("pin/menu"), QStringLiteral("menu"), pinned);
    const QList<ShownWidget> entries = nodes(run, [&](const ShownWidget& w) {
        return w.windowIndex >= 0 && w.role == QLatin1String("MenuItem") && !w.has("disabled") &&
               run.widgets().windows().value(w.windowIndex).rect == menu->rect;
    });
    // Told apart by window, not by place: two submenus pushed inside a small screen can stand
    // at the same place, and the second was taken for the first one still open.
    QList<decltype(menu->id)> seen{menu->id};
    for (const ShownWidget& entry : entries) {
        // The pointer passes over every entry, as a hand does (a menu answers a hover only once
        // the pointer has moved from where it opened), and waits only on one that says it opens a
        // submenu: the wait on each of the others ran to its end.
        run.pointerTo(entry.rect.center());
        if (!entry.has("hasPopup")) {
            continue;
        }
        // A submenu: a menu where none stood before. A hover the menu did not take (the first
        // entry, still within reach of where the menu opened, on a busy machine) is made again,
        // the pointer moved across the entry as a hand would.
        decltype(menu->id) opened{};
        const auto appeared = [&] {
            for (const ShownWindow& w : shownMenus(run)) {
                if (!seen.contains(w.id)) {
                    opened = w.id;
                    return true;
                }
            }
            return false;
        };
        QElapsedTimer hovering;
        hovering.start();
        bool submenu = false;
        for (int side = 1; !submenu && !hovering.hasExpired(15000); side = -side) {
            submenu = QTest::qWaitFor(appeared, 2000);
            if (!submenu) {
                std::cout << "[ hover    ] " << qPrintable(entry.name) << " again" << std::endl;
                run.pointerTo(entry.rect.center() + QPoint(side * entry.rect.width() / 4, 0));
            }
        }
        if (submenu) {
            seen << opened;
            run.look(QStringLiteral("pin/menu/") + entry.name, QStringLiteral("menu"), pinned);
        } else {
            run.notOpened(QStringLiteral("pin/menu/") + entry.name);
        }
    }
    // One Escape for each menu open, no more: one more would reach the pin.
    for (int open = shownMenus(run).size(); open > 0; --open) {
        run.key(QStringLiteral("Escape"));
        if (!QTest::qWaitFor([&] { return shownMenus(run).size() < open; }, 5000)) {
            break;
        }
    }
}

void visitPin(WindowCheckRun& run)
{
    const QString png = run.velmo().tempPath(QStringLiteral("pinned.png"));
    QImage image(480, 300, QImage::Format_RGB32);
    image.fill(QColor(0xdd, 0xe6, 0xf0));
    {
        QPainter painter(&image);
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("A pinned picture"));
    }
    image.save(png);
    run.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(png));
    const auto pin = run.waitWindow(classStarting(QStringLiteral("PinWindow")));
    if (!pin) {
        run.notOpened(QStringLiteral("pin"));
        return;
    }
    const QStringList pinned{pin->className};
    run.look(QStringLiteral("pin"), QStringLiteral("window"), pinned);
    visitPinMenu(run, *pin, pinned);
    run.pointerTo(pin->rect.center());
    velmo::test::ProgramWidgets::clickAt(pin->rect.center());
    run.key(QStringLiteral("space"));
    if (run.waitWindow(ofClass(QStringLiteral("ActionsBar")), 10000)) {
        run.look(QStringLiteral("pin/mark bar"), QStringLiteral("window"), pinned);
        run.key(QStringLiteral("space"));
    } else {
        run.notOpened(QStringLiteral("pin/mark bar"));
    }
    run.script(QStringLiteral("velmo.destoryAllPin()"));
    if (run.waitWindow(ofClass(QStringLiteral("JuxMsgBox")), 10000)) {
        run.look(QStringLiteral("pin/close question"), QStringLiteral("window"), pinned);
        run.widgets().click([](const ShownWidget& w) { return w.objectName == QLatin1String("btnConfirm"); });
    } else {
        run.notOpened(QStringLiteral("pin/close question"));
    }
    run.waitGone(classStarting(QStringLiteral("PinWindow")));
}

// A shot over an area of the screen: `command` (a script with the area's %1..%4) opens its
// window of `className`; it and its frame, mask and preview show the screen and keep their own
// colours.
void visitAreaShot(WindowCheckRun& run, const QString& name, const QString& command, const QString& className,
                   const QRect& area)
{
    run.script(command.arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()));
    if (run.waitWindow(ofClass(className))) {
        run.look(name, QStringLiteral("window"),
                 {className, QStringLiteral("ScreenRecordWindow"), QStringLiteral("LongShotMaskOverlay"),
                  QStringLiteral("LongImagePreview")});
        run.closeWindows(className);
    } else {
        run.notOpened(name);
    }
}

void visitRecording(WindowCheckRun& run)
{
    const QSize s = run.screen();
    visitAreaShot(run, QStringLiteral("recording frame"),
                  QStringLiteral("velmo.openGifScreenShot(%1, %2, %3, %4)"),
                  QStringLiteral("ScreenRecordWindow"),
                  QRect(s.width() / 8, s.height() / 6, s.width() / 2, s.height() / 2));
}

void visitLongShot(WindowCheckRun& run)
{
    const QSize s = run.screen();
    visitAreaShot(run, QStringLiteral("long screenshot"),
                  QStringLiteral("velmo.openLongScreenShot(%1, %2, %3, %4)"),
                  QStringLiteral("LongShotWidget"),
                  QRect(s.width() / 4, s.height() / 5, s.width() / 2, s.height() / 2));
}

const QString kTour = QStringLiteral("JuxTutorial::OnboardingWindow");

// What the tour's page says: it changes with each step.
QStringList tourTexts(WindowCheckRun& run)
{
    QStringList texts;
    for (const ShownWidget& w : nodes(run, [](const ShownWidget& w) {
             return w.windowClass == kTour && w.role == QLatin1String("StaticText");
         })) {
        texts << w.name;
    }
    return texts;
}

// A first start's tour: each lesson page and the closing page, reached by the footer's continue
// button, every text and control shown without scrolling.
void visitTour(WindowCheckRun& run)
{
    run.unscrolled(kTour);
    for (int page = 1;; ++page) {
        if (!run.waitWindow(ofClass(kTour))) {
            run.notOpened(QStringLiteral("tour/page %1").arg(page));
            return;
        }
        run.look(QStringLiteral("tour/page %1").arg(page), QStringLiteral("page"));
        const auto next = [&run] {
            return nodes(run, [](const ShownWidget& w) {
                return w.windowClass == kTour && w.objectName == QLatin1String("lessonContinue") &&
                       !w.has("disabled") && !w.has("clipped");
            });
        };
        if (next().isEmpty()) {
            // The closing page has no continue button; a lesson's cut one is a fault looked at.
            break;
        }
        // A click while the window is still being activated can go amiss: the button again, where
        // it stands then.
        const QStringList before = tourTexts(run);
        bool turned = false;
        for (int attempt = 0; attempt < 3 && !turned; ++attempt) {
            const QList<ShownWidget> button = next();
            if (button.isEmpty()) {
                break;
            }
            velmo::test::ProgramWidgets::clickAt(button.first().rect.center());
            turned = QTest::qWaitFor([&] { return tourTexts(run) != before; }, 10000);
        }
        if (!turned) {
            run.notOpened(QStringLiteral("tour/page %1").arg(page + 1));
            return;
        }
    }
    run.closeWindows(kTour);
}

} // namespace

QList<CheckedWindow> checkedWindows()
{
    return {
        {"settings", "settings", visitSettings},
        {"custom screenshot", "shots", visitCustom},
        {"overlay", "shots", visitOverlay},
        {"image edit", "shots", visitImageEdit},
        {"pin", "pins", visitPin},
        {"recording", "pins", visitRecording},
        {"long screenshot", "pins", visitLongShot},
        {"tour", "tour", visitTour},
    };
}

} // namespace windowcheck
