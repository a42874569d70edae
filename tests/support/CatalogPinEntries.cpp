// The catalogue's pins: every kind, the image pin's tool bar, every pin's menu, the group switcher.
#include "support/CatalogEntryKit.h"

#include "support/ChildProcess.h"
#include "support/OtherProgramsClipboard.h"

#include <QDir>

namespace velmo::test::catalogkit {

namespace {

// A picture pinned from a file; its pin stands at the screen's middle.
bool pinPicture(CatalogSteps& steps, const QString& name, QSize size)
{
    // A file of its own each time: the pin manager refuses a second pin of a picture on screen.
    static int count = 0;
    const QString file = QStringLiteral("%1-%2.png").arg(name).arg(++count);
    steps.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(steps.picture(file, size)));
    return true;
}

// Text another program put on the clipboard, pinned: a text pin, or a colour pin for a colour.
Step pinClipboardText(const QString& text)
{
    return [text](CatalogSteps& steps) {
        if (!copyTextAsAnotherProgram(text)) {
            return steps.fail(QStringLiteral("no text on the clipboard"));
        }
        steps.script(QStringLiteral("velmo.pinFromClipBoard()"));
        return true;
    };
}

// A pin's tool bar, shown by Space once the pin has the keys.
bool showPinBar(CatalogSteps& steps, const char* pinClass, const QString& pinEntry)
{
    if (!keysToPin(steps, pinClass, pinEntry)) {
        return false;
    }
    steps.key(QStringLiteral("space"));
    return steps
               .waitWindow([](const ShownWindow& w) {
                   return w.className == QLatin1String("ActionsBar") &&
                          w.rootClass.startsWith(QLatin1String("PinWindow"));
               })
               .has_value() ||
           steps.fail(QStringLiteral("no tool bar on the pin"));
}
} // namespace

// An image pin, and its tool bar.
void addImagePinEntries(CatalogAdder& add)
{
    CatalogEntry e;
    e.name = QStringLiteral("pin.image");
    showsWindow(e, "PinWindowPixmap");
    e.open = [](CatalogSteps& steps) { return pinPicture(steps, QStringLiteral("pinned"), QSize(400, 300)); };
    add(e);
    CatalogEntry bar;
    bar.name = QStringLiteral("pin.image.bar");
    bar.kind = CatalogKind::State;
    bar.parent = e.name;
    bar.is = e.is;
    bar.open = [](CatalogSteps& steps) {
        return showPinBar(steps, "PinWindowPixmap", QStringLiteral("pin.image"));
    };
    add(bar);
    addCanvas(add, bar.name, "PinWindowPixmap");
}

// Pins of the other kinds, from the clipboard and from files.
void addOtherPinEntries(CatalogAdder& add)
{
    const struct
    {
        const char* name;
        const char* pinClass;
        std::function<bool(CatalogSteps&)> open;
    } pins[] = {
        {"pin.text", "PinWindowText", pinClipboardText(QStringLiteral("Pinned words\nsecond line"))},
        {"pin.color", "PinWindowColor", pinClipboardText(QStringLiteral("255,0,0,128"))},
        {"pin.file", "PinWindowFile",
         [](CatalogSteps& steps) {
             steps.script(QStringLiteral("velmo.pinFromFiles(['%1'])")
                              .arg(steps.textFile(QStringLiteral("notes.txt"), QStringLiteral("notes"))));
             return true;
         }},
        {"pin.animation", "PinWindowDynamicPicture",
         [](CatalogSteps& steps) {
             const QString gif = QDir(steps.program().scratchFolder()).filePath(QStringLiteral("blink.gif"));
             runChild(QStringLiteral("convert"),
                      {QStringLiteral("-delay"), QStringLiteral("10"), QStringLiteral("-size"),
                       QStringLiteral("200x150"), QStringLiteral("xc:red"), QStringLiteral("xc:blue"),
                       QStringLiteral("-loop"), QStringLiteral("0"), gif},
                      QProcessEnvironment::systemEnvironment(), 120000);
             steps.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(gif));
             return true;
         }},
    };
    for (const auto& pin : pins) {
        CatalogEntry e;
        e.name = l1(pin.name);
        showsWindow(e, pin.pinClass);
        e.open = pin.open;
        add(e);
    }
}

// Every pin's menu, opened by a right click on the pin.
void addPinMenuEntries(CatalogAdder& add)
{
    for (const char* pinName : {"pin.image", "pin.text", "pin.color", "pin.file", "pin.animation"}) {
        const CatalogEntry* pin = nullptr;
        for (const CatalogEntry& e : add.entries()) {
            if (e.name == l1(pinName)) {
                pin = &e;
            }
        }
        CatalogEntry menu;
        menu.name = l1(pinName) + QStringLiteral(".menu");
        menu.kind = CatalogKind::Popup;
        menu.className = QStringLiteral("KeyPassMenu");
        menu.parent = l1(pinName);
        const Match pinIs = pin->is;
        menu.is = [](const ShownWindow& w) {
            return w.popup && w.className == QLatin1String("KeyPassMenu") &&
                   w.rootClass.startsWith(QLatin1String("PinWindow"));
        };
        menu.open = [pinIs](CatalogSteps& steps) {
            const std::optional<ShownWindow> shown = steps.waitWindow(pinIs);
            if (!shown) {
                return steps.fail(QStringLiteral("no pin"));
            }
            steps.click(shown->rect.center(), 3);
            return true;
        };
        add(menu);
        add(submenuEntry(menu.name, "moveToGroup", "", "Move to group"));
    }
    // The image pin's own submenus.
    for (const auto& [name, item] : {std::pair<const char*, const char*>{"translateTo", "Translate to"},
                                     {"imageProcessing", "Image Processing"},
                                     {"recognition", "Recognition"}}) {
        add(submenuEntry(QStringLiteral("pin.image.menu"), name, "", item));
    }
    for (const auto& [name, item] :
         {std::pair<const char*, const char*>{"opacity", "Opacity"}, {"brightness", "Adjust Brightness"}}) {
        add(submenuEntry(QStringLiteral("pin.image.menu.imageProcessing"), name, "", item));
    }
    add(submenuEntry(QStringLiteral("pin.image.menu.recognition"), "language", "", "Recognition Language"));
}

// The pin group switcher.
void addPinGroupEntries(CatalogAdder& add)
{
    CatalogEntry e;
    e.name = QStringLiteral("pinGroups");
    showsWindow(e, "PinGroupWindow");
    e.open = [](CatalogSteps& steps) {
        steps.script(QStringLiteral("velmo.switchPinGroup()"));
        return true;
    };
    add(e);
}

bool pinPictureShown(CatalogSteps& steps, const QString& name, QSize size)
{
    return pinPicture(steps, name, size) &&
           (steps.waitWindow([](const ShownWindow& w) { return w.className.startsWith(QLatin1String("PinWindow")); })
                .has_value() ||
            steps.fail(QStringLiteral("no pin")));
}

} // namespace velmo::test::catalogkit
