// The ways of making and opening entries that every area of the catalogue shares.
#include "support/CatalogEntryKit.h"

#include "support/TranslatedTexts.h"

namespace velmo::test::catalogkit {

// A window of the class (and, when given, the title) that is no popup.
Match windowOfClass(const char* className, const char* title)
{
    return [=](const ShownWindow& w) {
        return !w.popup && w.className == l1(className) &&
               (!title || TranslatedTexts::says(w.title, QString::fromUtf8(title)));
    };
}

// The entry's window is one of the class (and title).
void showsWindow(CatalogEntry& e, const char* className, const char* title)
{
    e.className = l1(className);
    e.is = windowOfClass(className, title);
}

Match popupMatch(const PopupKey& key, const QString& rootClass)
{
    return [=](const ShownWindow& w) {
        return w.popup && w.className == l1(key.popupClass) && w.openerClass == l1(key.openerClass) &&
               (rootClass.isEmpty() || w.rootClass == rootClass || w.className == rootClass) &&
               (!key.openerObject || w.openerObject == l1(key.openerObject)) &&
               (!key.openerName || TranslatedTexts::says(w.openerName, QString::fromUtf8(key.openerName)));
    };
}

// Opens a popup from its opener, found through the popups the program holds.
Step openFromOpener(const Match& popup, OpenBy by)
{
    return [=](CatalogSteps& steps) {
        const std::optional<QRect> opener = steps.openerOf(popup);
        if (!opener) {
            return steps.fail(QStringLiteral("no opener on the screen\n%1").arg(steps.widgets().lastTree()));
        }
        if (by == OpenBy::Hover) {
            steps.hover(opener->center());
        } else if (by == OpenBy::ClickArrow) {
            steps.click(QPoint(opener->right() - 6, opener->center().y()));
        } else {
            steps.click(opener->center());
        }
        return true;
    };
}

// A menu opened by a widget the program names (a button with a menu, a drop-down button).
Step clickToOpen(const QString& name, const char* windowClass)
{
    return [=](CatalogSteps& steps) {
        return steps.clickNamed(name, windowClass ? l1(windowClass) : QString());
    };
}

// A window of its own, of the class, and the steps that open it.
CatalogEntry windowEntry(const char* name, const char* windowClass, Step open, unsigned needs)
{
    CatalogEntry e;
    e.name = l1(name);
    e.needs = needs;
    showsWindow(e, windowClass);
    e.open = std::move(open);
    return e;
}

// A popup of a window, opened from its opener as the program holds it.
CatalogEntry popupEntry(const QString& parent, const char* name, const PopupKey& key, const char* rootClass,
                        OpenBy by)
{
    CatalogEntry e;
    e.name = parent + QLatin1Char('.') + l1(name);
    e.kind = CatalogKind::Popup;
    e.parent = parent;
    e.className = l1(key.popupClass);
    e.is = popupMatch(key, QString::fromLatin1(rootClass));
    e.open = openFromOpener(e.is, by);
    return e;
}

// A menu a button the program names opens (a click), or a right click on a widget it names.
CatalogEntry menuEntry(const QString& parent, const char* name, const char* menuObject, const char* button,
                       int mouseButton)
{
    CatalogEntry e;
    e.name = parent + QLatin1Char('.') + l1(name);
    e.kind = CatalogKind::Popup;
    e.parent = parent;
    const QString object = l1(menuObject);
    e.is = [object](const ShownWindow& w) { return w.popup && w.objectName == object; };
    const QString opener = l1(button);
    e.open = [opener, mouseButton](CatalogSteps& steps) {
        return steps.clickWidget(
            [&](const ShownWidget& w) { return w.objectName == opener && ProgramWidgets::clickable(w); },
            mouseButton);
    };
    return e;
}

// A submenu opened by the pointer over its entry in the open menu.
CatalogEntry submenuEntry(const QString& parent, const char* name, const char* menuObject, const char* item)
{
    CatalogEntry e;
    e.name = parent + QLatin1Char('.') + l1(name);
    e.kind = CatalogKind::Popup;
    e.parent = parent;
    const QString object = l1(menuObject);
    const QString entry = QString::fromUtf8(item);
    // An entry that counts what it opens ("Pins (%1)") counts the one the steps keep.
    const auto says = [entry](const QString& text) {
        return entry.contains(QLatin1String("%1")) ? TranslatedTexts::saysFilled(text, entry, QStringLiteral("1"))
                                                   : TranslatedTexts::says(text, entry);
    };
    // The menu titled as its entry: submenus that share an object name are told apart.
    e.is = [object, says](const ShownWindow& w) {
        return w.popup && says(w.menuTitle) && (object.isEmpty() || w.objectName == object);
    };
    e.viaItem = entry.contains(QLatin1String("%1")) ? entry.arg(1) : entry;
    const Match shown = e.is;
    // Qt opens a submenu from the pointer's motion over its entry; a motion it read while it
    // still took the pointer for on its way to another submenu opens nothing, as a user who
    // stops on the entry sees. Like that user, the step moves on the entry a little more.
    e.open = [entry, says, shown](CatalogSteps& steps) {
        for (int nudge = 0; nudge < 4; ++nudge) {
            const std::optional<ShownWidget> item = steps.widgets().waitSettled([&](const ShownWidget& w) {
                return w.role == QLatin1String("MenuItem") && says(w.name) && ProgramWidgets::clickable(w);
            });
            if (!item) {
                return steps.fail(
                    QStringLiteral("no entry %1 to hover\n%2").arg(entry, steps.widgets().lastTree()));
            }
            steps.hover(item->rect.center() + QPoint(nudge * 6 - 9, 0));
            if (steps.waitWindow(shown, 3000)) {
                return true;
            }
        }
        return true;
    };
    return e;
}

// Whether the named tool button or menu entry shows checked in the last answer.
bool checkedNamed(CatalogSteps& steps, const QString& name, const QString& role)
{
    const std::optional<QList<ShownWidget>> all = steps.widgets().read();
    if (!all) {
        return false;
    }
    for (const ShownWidget& w : *all) {
        if (TranslatedTexts::says(w.name, name) && w.role == role && w.has("checked")) {
            return true;
        }
    }
    return false;
}

// A screenshot of the middle of the screen with the overlay and an action, the area dragged.
Step overlayShot(const char* action, QRect area)
{
    return [=](CatalogSteps& steps) {
        const QRect screen = CatalogSteps::screen();
        steps.hover(screen.topLeft() + QPoint(20, 20));
        steps.script(QStringLiteral("velmo.screenShot(ShotAction.%1)").arg(l1(action)));
        if (!steps.waitWindow(windowOfClass("ScreenShotWindow"))) {
            return steps.fail(QStringLiteral("no overlay"));
        }
        if (!steps.widgets().waitActiveWindow(QStringLiteral("ScreenShotWindow"))) {
            return steps.fail(QStringLiteral("the overlay never had the keys"));
        }
        const QRect chosen = area.isValid()
                                 ? area
                                 : QRect(QPoint(screen.width() * 3 / 10, screen.height() * 3 / 10),
                                         QPoint(screen.width() * 6 / 10, screen.height() * 6 / 10));
        steps.drag(chosen.topLeft(), chosen.bottomRight());
        return true;
    };
}

// A direct shot of an area, handed to the action without the overlay.
Step directShot(const char* action)
{
    return [=](CatalogSteps& steps) {
        const QRect screen = CatalogSteps::screen();
        steps.script(QStringLiteral("velmo.directScreenShot(velmo.genRect(%1, %2, %3, %4), ShotAction.%5)")
                         .arg(screen.width() / 4)
                         .arg(screen.height() / 4)
                         .arg(screen.width() / 3)
                         .arg(screen.height() / 3)
                         .arg(l1(action)));
        return true;
    };
}

// A click on the pin (the one the entry of that name opened, where it names one), until it has
// the keys.
bool keysToPin(CatalogSteps& steps, const char* pinClass, const QString& pinEntry)
{
    const CatalogEntry* entry = pinEntry.isEmpty() ? nullptr : findCatalogEntry(pinEntry);
    const std::optional<ShownWindow> pin =
        entry ? steps.windowOf(*entry) : steps.waitWindow(windowOfClass(pinClass));
    if (!pin) {
        return steps.fail(QStringLiteral("no pin"));
    }
    steps.click(pin->rect.center());
    const bool keys =
        entry
            ? steps.waitWindow([&](const ShownWindow& w) { return w.id == pin->id && w.active; }).has_value()
            : steps.widgets().waitActiveWindow(QString::fromLatin1(pinClass));
    return keys ||
           steps.fail(QStringLiteral("the pin never had the keys\n%1").arg(steps.widgets().lastTree()));
}

// A question the entry `parent` asks (a message box titled `title`), made at `asks`.
CatalogEntry questionEntry(const QString& parent, const char* name, const char* title,
                           const QStringList& asks, Step open)
{
    CatalogEntry e;
    e.parent = parent;
    e.name = parent.isEmpty() ? QString(l1(name)) : QString(parent + QLatin1Char('.') + l1(name));
    e.kind = CatalogKind::Dialog;
    e.question = true;
    e.asks = asks;
    showsWindow(e, "JuxMsgBox", title);
    e.open = std::move(open);
    return e;
}

} // namespace velmo::test::catalogkit
