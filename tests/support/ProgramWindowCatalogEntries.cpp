// The entries of the program window catalogue (ProgramWindowCatalog.h): the windows, the
// states of windows that hold popups, and the popups.
#include "support/ProgramWindowCatalog.h"
#include "support/ProgramWindowCatalogParts.h"

#include "support/ChildProcess.h"
#include "support/OcrTextImage.h"
#include "support/OtherProgramsClipboard.h"
#include "support/TranslatedTexts.h"
#include "support/X11WindowTools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <QTest>

#include <tuple>

namespace velmo::test {

namespace {

using Match = std::function<bool(const ShownWindow&)>;

// A step's wait: the program answers at once.
constexpr int kStepMs = 15000;
using Step = std::function<bool(CatalogSteps&)>;

QLatin1String l1(const char* text)
{
    return QLatin1String(text);
}

// Whether a grab of the screen shows black words on white: most pixels white, some dark.
bool showsWords(const QImage& area)
{
    if (area.isNull()) {
        return false;
    }
    int light = 0;
    int dark = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const int grey = qGray(area.pixel(x, y));
            light += grey > 230 ? 1 : 0;
            dark += grey < 60 ? 1 : 0;
        }
    }
    const int all = area.width() * area.height();
    return light * 2 > all && dark * 100 > all;
}

// A window of the class (and, when given, the title) that is no popup.
Match windowOfClass(const char* className, const char* title = nullptr)
{
    return [=](const ShownWindow& w) {
        return !w.popup && w.className == l1(className) &&
               (!title || TranslatedTexts::says(w.title, QString::fromUtf8(title)));
    };
}

// What tells one popup from another: its class, the window it finally belongs to, and the
// widget that opens it (class, and object or accessible name when several of a class stand on
// one bar).
struct PopupKey
{
    const char* popupClass;
    const char* openerClass;
    const char* openerObject = nullptr;
    const char* openerName = nullptr;
};

Match popupMatch(const PopupKey& key, const QString& rootClass)
{
    return [=](const ShownWindow& w) {
        return w.popup && w.className == l1(key.popupClass) && w.openerClass == l1(key.openerClass) &&
               (rootClass.isEmpty() || w.rootClass == rootClass || w.className == rootClass) &&
               (!key.openerObject || w.openerObject == l1(key.openerObject)) &&
               (!key.openerName || TranslatedTexts::says(w.openerName, QString::fromUtf8(key.openerName)));
    };
}

enum class OpenBy
{
    Click,
    ClickArrow, // an editable box opens its list from its arrow only
    Hover,
};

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
Step clickToOpen(const QString& name, const char* windowClass = nullptr)
{
    return [=](CatalogSteps& steps) {
        return steps.clickNamed(name, windowClass ? l1(windowClass) : QString());
    };
}

// A window of its own, of the class, and the steps that open it.
CatalogEntry windowEntry(const char* name, const char* windowClass, Step open, unsigned needs = NeedNothing)
{
    CatalogEntry e;
    e.name = l1(name);
    e.needs = needs;
    e.is = windowOfClass(windowClass);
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
    e.is = popupMatch(key, QString::fromLatin1(rootClass));
    e.open = openFromOpener(e.is, by);
    return e;
}

// A menu a button the program names opens (a click), or a right click on a widget it names.
CatalogEntry menuEntry(const QString& parent, const char* name, const char* menuObject, const char* button,
                       int mouseButton = 1)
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

// --- the annotation canvases ------------------------------------------------------------------

// A tool of the tool bar: the group button's drop-down menu and the entry in it, or the group
// button itself for a group of one.
struct Tool
{
    const char* id;
    const char* group; // the tool group's first tool; null for a group of one
    const char* entry; // the menu's entry, or the button's name
    QList<std::pair<const char*, PopupKey>> popups;
    QList<std::pair<const char*, OpenBy>> how; // by popup name; Click when not listed
};

// The tool groups with a drop-down menu, by the names of their tools: the group's button and its
// drop-down take the name of the tool chosen last ("More Broken line tools").
const QList<QStringList>& toolGroups()
{
    static const QList<QStringList> groups = {
        {QStringLiteral("Geometry"), QStringLiteral("Spotlight")},
        {QStringLiteral("Pencil"), QStringLiteral("Highlighter")},
        {QStringLiteral("Arrow"), QStringLiteral("Broken line"), QStringLiteral("Magnifier")},
        {QStringLiteral("Text"), QStringLiteral("Watermark")},
        {QStringLiteral("Mosaic"), QStringLiteral("Auto Mosaic")},
    };
    return groups;
}

// Whether a widget is the drop-down of the group whose first tool is `first`.
bool isGroupMenuButton(const ShownWidget& w, const QString& first)
{
    for (const QStringList& group : toolGroups()) {
        if (group.first() != first) {
            continue;
        }
        for (const QString& title : group) {
            if (TranslatedTexts::saysFilled(w.name, QStringLiteral("More %1 tools"), title)) {
                return true;
            }
        }
    }
    return false;
}

// The popups of each tool's options, as the bar lays them out.
const QList<Tool>& tools()
{
    static const QList<Tool> list = {
        {"Geometry",
         "Geometry",
         "Geometry",
         {{"penSize", {"EditCtrl::FloatPanelSizeCtrl", "EditCtrl::PenSizeCtrl"}},
          {"cornerRadius", {"EditCtrl::FloatPanelSizeCtrl", "EditCtrl::RoundedSizeCtrl"}},
          {"lineStyle", {"QComboBoxPrivateContainer", "QPenStyleCombobox"}}},
         {{"penSize", OpenBy::Hover}, {"cornerRadius", OpenBy::Hover}}},
        {"HighLight",
         "Geometry",
         "Spotlight",
         {{"shape", {"FloatPanelRoundRadius", "IconButtonWithFloatPanel"}}},
         {{"shape", OpenBy::Hover}}},
        {"Pencil",
         "Pencil",
         "Pencil",
         {{"penSize", {"EditCtrl::FloatPanelSizeCtrl", "EditCtrl::PenSizeCtrl"}},
          {"lineStyle", {"QComboBoxPrivateContainer", "QPenStyleCombobox"}}},
         {{"penSize", OpenBy::Hover}}},
        {"Marker",
         "Pencil",
         "Highlighter",
         {{"penSize", {"EditCtrl::FloatPanelSizeCtrl", "EditCtrl::PenSizeCtrl"}},
          {"paintMode", {"QComboBoxPrivateContainer", "JuxComboBox"}}},
         {{"penSize", OpenBy::Hover}}},
        {"Arrow",
         "Arrow",
         "Arrow",
         {{"penSize", {"EditCtrl::FloatPanelSizeCtrl", "EditCtrl::PenSizeCtrl"}},
          {"lineStyle", {"QComboBoxPrivateContainer", "QPenStyleCombobox"}},
          {"lineShape", {"QComboBoxPrivateContainer", "QLineShapeComboBox", "LineShapeComboBox"}}},
         {{"penSize", OpenBy::Hover}}},
        {"BrokenLine",
         "Arrow",
         "Broken line",
         {{"penSize", {"EditCtrl::FloatPanelSizeCtrl", "EditCtrl::PenSizeCtrl"}},
          {"lineStyle", {"QComboBoxPrivateContainer", "QPenStyleCombobox"}}},
         {{"penSize", OpenBy::Hover}}},
        {"Magnifier",
         "Arrow",
         "Magnifier",
         {{"penSize", {"EditCtrl::FloatPanelSizeCtrl", "EditCtrl::PenSizeCtrl"}},
          {"magnification", {"EditCtrl::FloatPanelSizeCtrl", "EditCtrl::MagnificationSizeCtrl"}},
          {"linkType", {"QComboBoxPrivateContainer", "QLinkTypeComboBox", "LinkTypeComboBox"}}},
         {{"penSize", OpenBy::Hover}, {"magnification", OpenBy::Hover}}},
        {"Text",
         "Text",
         "Text",
         {{"outline", {"FloatPanelTextOutline", "IconButtonWithFloatPanel", nullptr, "Text outline"}},
          {"fontFamily", {"QComboBoxPrivateContainer", "QFontComboBox", "FontFamilyCombox"}},
          {"fontSize", {"QComboBoxPrivateContainer", "QComboBox", "FontSizeCombox"}}},
         {{"outline", OpenBy::Hover}, {"fontFamily", OpenBy::ClickArrow}, {"fontSize", OpenBy::ClickArrow}}},
        {"Watermark",
         "Text",
         "Watermark",
         {{"layout", {"QComboBoxPrivateContainer", "QComboBox"}},
          {"style", {"FloatPanelWatermarkStyle", "IconLabelWithFloatPanel"}},
          {"fontFamily", {"QComboBoxPrivateContainer", "QFontComboBox", "FontFamilyCombox"}}},
         {{"style", OpenBy::Hover}, {"fontFamily", OpenBy::ClickArrow}}},
        {"Serial",
         nullptr,
         "Serial",
         {{"size", {"EditCtrl::FloatPanelSizeCtrl", "EditCtrl::SizeCtrl"}},
          {"numbering", {"QComboBoxPrivateContainer", "JuxComboBox", "SerialTypeCombox"}},
          {"style", {"SerialStylePanel", "SerialSytleLabel"}}},
         {{"size", OpenBy::Hover}, {"style", OpenBy::Hover}}},
        {"Mosaic",
         "Mosaic",
         "Mosaic",
         {{"penSize", {"EditCtrl::FloatPanelSizeCtrl", "EditCtrl::PenSizeCtrl"}},
          {"mode", {"QComboBoxPrivateContainer", "JuxComboBox", "MosaicModeComboBox"}}},
         {{"penSize", OpenBy::Hover}}},
        {"AutoMosaic",
         "Mosaic",
         "Auto Mosaic",
         {{"mode", {"QComboBoxPrivateContainer", "JuxComboBox", "AutoMosaicModeComboBox"}}},
         {}},
        {"Eraser",
         nullptr,
         "Eraser",
         {{"penSize", {"EditCtrl::FloatPanelSizeCtrl", "EditCtrl::PenSizeCtrl"}}},
         {{"penSize", OpenBy::Hover}}},
    };
    return list;
}

// Opens the menu of a group of tools from its drop-down. The drop-down ignores a click within
// 200 ms of its menu closing: like a user, the step clicks again while a click it has handled
// (the answer after it) opened no menu.
bool openGroupMenu(CatalogSteps& steps, const QString& first)
{
    QElapsedTimer clicking;
    clicking.start();
    while (!clicking.hasExpired(kStepMs)) {
        if (!steps.clickWidget([&](const ShownWidget& w) { return isGroupMenuButton(w, first); })) {
            return false;
        }
        const QList<HeldPopup> held = steps.widgets().popups();
        if (std::any_of(held.begin(), held.end(), [](const HeldPopup& p) {
                return p.visible && p.window.className == QLatin1String("JuxPopupMenu");
            })) {
            return true;
        }
    }
    return steps.fail(QStringLiteral("the menu of the %1 tools did not open").arg(first));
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

// Whether the tool's button comes to read checked in two answers running: a click on a bar
// still being laid out can miss, and the tool's options would never show.
bool toolComesChosen(CatalogSteps& steps, const QString& entry)
{
    int running = 0;
    return QTest::qWaitFor(
        [&] {
            running = checkedNamed(steps, entry, QStringLiteral("CheckBox")) ? running + 1 : 0;
            return running >= 2;
        },
        kStepMs);
}

// Chooses a tool on the canvas's bar (nothing when it is chosen already).
Step chooseTool(const Tool& tool)
{
    const QString entry = QString::fromUtf8(tool.entry);
    const QString group = tool.group ? QString::fromUtf8(tool.group) : QString();
    return [=](CatalogSteps& steps) {
        if (group.isEmpty()) {
            if (checkedNamed(steps, entry, QStringLiteral("CheckBox"))) {
                return true;
            }
            for (int click = 0; click < 2; ++click) {
                if (!steps.clickNamed(entry)) {
                    return false;
                }
                if (toolComesChosen(steps, entry)) {
                    return true;
                }
            }
            return steps.fail(
                QStringLiteral("the tool %1 was not chosen\n%2").arg(entry, steps.widgets().lastTree()));
        }
        if (!openGroupMenu(steps, group)) {
            return false;
        }
        const std::optional<ShownWidget> item = steps.widgets().waitFor(
            [&](const ShownWidget& w) {
                return w.role == QLatin1String("MenuItem") && TranslatedTexts::says(w.name, entry) &&
                       ProgramWidgets::clickable(w);
            },
            kStepMs);
        if (!item) {
            return steps.fail(QStringLiteral("the tool menu did not open"));
        }
        if (item->has("checked")) {
            steps.key(QStringLiteral("Escape"));
            return true;
        }
        steps.click(item->rect.center());
        return toolComesChosen(steps, entry) ||
               steps.fail(
                   QStringLiteral("the tool %1 was not chosen\n%2").arg(entry, steps.widgets().lastTree()));
    };
}

// A canvas with its tool bar shown: every tool as a state of its own, each with its options'
// popups, the tool groups' menus and the colour picker of the palette.
void addCanvas(QList<CatalogEntry>* out, const QString& canvas, const char* rootClass)
{
    const Match root = windowOfClass(rootClass);
    for (const QStringList& group : toolGroups()) {
        CatalogEntry e;
        const QString first = group.first();
        e.name = canvas + QStringLiteral(".menu.") + first;
        e.kind = CatalogKind::Popup;
        e.parent = canvas;
        e.is = [=](const ShownWindow& w) {
            ShownWidget opener;
            opener.name = w.openerName;
            return w.popup && w.className == QLatin1String("JuxPopupMenu") &&
                   isGroupMenuButton(opener, first) && w.rootClass == l1(rootClass);
        };
        e.open = [=](CatalogSteps& steps) { return openGroupMenu(steps, first); };
        out->append(e);
    }
    for (const Tool& tool : tools()) {
        CatalogEntry state;
        state.name = canvas + QStringLiteral(".tool.") + l1(tool.id);
        state.kind = CatalogKind::State;
        state.parent = canvas;
        state.is = root;
        state.open = chooseTool(tool);
        out->append(state);
        for (const auto& [name, key] : tool.popups) {
            OpenBy by = OpenBy::Click;
            for (const auto& [howName, howBy] : tool.how) {
                if (qstrcmp(howName, name) == 0) {
                    by = howBy;
                }
            }
            CatalogEntry e;
            e.name = state.name + QLatin1Char('.') + l1(name);
            e.kind = CatalogKind::Popup;
            e.parent = state.name;
            e.is = popupMatch(key, QString::fromLatin1(rootClass));
            e.open = openFromOpener(e.is, by);
            out->append(e);
        }
    }
    // The dialogs of the bar: the palette's main colour opens the colour picker (on the geometry
    // tool's options), a tool menu's "Adjust" the tool bar's arrangement.
    // A dialog a click on a widget of a tool's options opens.
    const auto toolDialog = [&](const char* tool, const char* name, const char* dialogClass,
                                const char* widgetClass) {
        CatalogEntry e;
        e.parent = canvas + QStringLiteral(".tool.") + l1(tool);
        e.name = e.parent + QLatin1Char('.') + l1(name);
        e.kind = CatalogKind::Dialog;
        e.is = windowOfClass(dialogClass);
        const QString opener = l1(widgetClass);
        e.open = [opener](CatalogSteps& steps) {
            return steps.clickWidget(
                [&](const ShownWidget& w) { return w.className == opener && ProgramWidgets::clickable(w); });
        };
        out->append(e);
    };
    {
        toolDialog("Geometry", "colour", "JuxColorPicker", "JuxColorBlockMain");
        CatalogEntry arrange;
        arrange.name = canvas + QStringLiteral(".menu.Geometry.adjust");
        arrange.kind = CatalogKind::Dialog;
        arrange.parent = canvas + QStringLiteral(".menu.Geometry");
        arrange.is = windowOfClass("BtnEditItemGroupConfigWidget");
        arrange.open = [](CatalogSteps& steps) {
            // Its button stands at the right end of the menu's last row.
            const std::optional<ShownWidget> row = steps.widgets().waitFor(
                [](const ShownWidget& w) {
                    return w.role == QLatin1String("MenuItem") &&
                           TranslatedTexts::says(w.name, QStringLiteral("Adjust")) &&
                           ProgramWidgets::clickable(w);
                },
                kStepMs);
            if (!row) {
                return steps.fail(QStringLiteral("no Adjust in the menu"));
            }
            steps.click(QPoint(row->rect.right() - row->rect.height() / 2, row->rect.center().y()));
            return true;
        };
        out->append(arrange);
    }

    // The watermark's text, edited in a dialog of its own.
    toolDialog("Watermark", "text", "WatermarkInputDialog", "WatermarkLineEdit");

    // Options that show only on request: the broken line's heads once it has arrows, the serial
    // badge's label and pointer among its advanced options.
    struct Extra
    {
        const char* tool;
        const char* state;
        Step open;
        QList<std::pair<const char*, PopupKey>> popups;
        OpenBy by = OpenBy::Click;
    };
    // A switch of the options turned on: the check box (a label beside its box) or the
    // checkable button of that name, when it is off.
    const auto switchOn = [](const char* name, const char* whatItEnables) -> Step {
        const QString label = QString::fromUtf8(name);
        const QString enabled = whatItEnables ? QString::fromLatin1(whatItEnables) : QString();
        return [=](CatalogSteps& steps) {
            const std::optional<QList<ShownWidget>> all = steps.widgets().read();
            if (!all) {
                return steps.fail(QStringLiteral("no answer"));
            }
            const bool on = std::any_of(all->begin(), all->end(), [&](const ShownWidget& w) {
                if (!enabled.isEmpty()) {
                    return w.windowClass == QLatin1String("ActionsBar") &&
                           (w.className == enabled || TranslatedTexts::says(w.name, enabled)) &&
                           !w.has("disabled") && w.rect.isValid() && !w.has("clipped");
                }
                return TranslatedTexts::says(w.name, label) && w.has("checked");
            });
            return on || steps.clickWidget([&](const ShownWidget& w) {
                return w.windowClass == QLatin1String("ActionsBar") && TranslatedTexts::says(w.name, label) &&
                       (w.className == QLatin1String("QLabel") || w.role == QLatin1String("CheckBox"));
            });
        };
    };
    const QList<Extra> extras = {
        {"BrokenLine",
         "arrows",
         switchOn("Arrow", "Start arrow"),
         {{"startHead", {"QComboBoxPrivateContainer", "ArrowHeadComboBox", nullptr, "Start arrow"}},
          {"endHead", {"QComboBoxPrivateContainer", "ArrowHeadComboBox", nullptr, "End arrow"}}}},
        {"HighLight",
         "stroke",
         switchOn("Stroke", "EditCtrl::SizeCtrl"),
         {{"strokeWidth", {"FloatPanelHighLightStroke", "EditCtrl::SizeCtrl"}}},
         OpenBy::Hover},
        {"Magnifier",
         "rectangle",
         switchOn("Rectangle", nullptr),
         {{"shape", {"FloatPanelRoundRadius", "IconButtonWithFloatPanel", nullptr, "Rectangle"}}},
         OpenBy::Hover},
        {"Text",
         "background",
         switchOn("Text background", nullptr),
         {{"background",
           {"FloatPanelTextBackground", "IconButtonWithFloatPanel", nullptr, "Text background"}}},
         OpenBy::Hover},
        {"Serial",
         "advanced",
         [](CatalogSteps& steps) {
             const std::optional<QList<ShownWidget>> all = steps.widgets().read();
             const bool shown = all && std::any_of(all->begin(), all->end(), [](const ShownWidget& w) {
                                    return w.objectName == QLatin1String("FontFamilyCombox") &&
                                           w.windowClass == QLatin1String("ActionsBar") && !w.has("clipped");
                                });
             return shown || steps.clickWidget([](const ShownWidget& w) {
                 return w.className == QLatin1String("AdvancedLabel");
             });
         },
         {{"font", {"QComboBoxPrivateContainer", "JuxFontComboBox", "FontFamilyCombox"}},
          {"weight", {"QComboBoxPrivateContainer", "JuxComboBox", nullptr, "Medium"}},
          {"arrowHead", {"QComboBoxPrivateContainer", "ArrowHeadComboBox"}}}},
    };
    for (const Extra& extra : extras) {
        CatalogEntry state;
        state.name = canvas + QStringLiteral(".tool.") + l1(extra.tool) + QLatin1Char('.') + l1(extra.state);
        state.kind = CatalogKind::State;
        state.parent = canvas + QStringLiteral(".tool.") + l1(extra.tool);
        state.is = root;
        state.open = extra.open;
        out->append(state);
        for (const auto& [name, key] : extra.popups) {
            CatalogEntry e;
            e.name = state.name + QLatin1Char('.') + l1(name);
            e.kind = CatalogKind::Popup;
            e.parent = state.name;
            e.is = popupMatch(key, QString::fromLatin1(rootClass));
            e.open = openFromOpener(e.is, extra.by);
            out->append(e);
        }
    }
}

// --- the windows ---------------------------------------------------------------------------------

// A screenshot of the middle of the screen with the overlay and an action, the area dragged.
Step overlayShot(const char* action, QRect area = QRect())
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

// The n-th row (from 0, "All Formula" first) of the formula window's list, on the screen.
std::optional<QRect> formulaRow(CatalogSteps& steps, int n)
{
    const std::optional<QList<ShownWidget>> all = steps.widgets().read();
    if (!all) {
        return std::nullopt;
    }
    QRect list;
    for (const ShownWidget& w : *all) {
        if (w.className == QLatin1String("JuxFormulaListWidget")) {
            list = w.rect;
        }
    }
    QList<QRect> rows;
    for (const ShownWidget& w : *all) {
        if (w.role == QLatin1String("ListItem") && list.contains(w.rect.center()) &&
            ProgramWidgets::clickable(w)) {
            rows << w.rect;
        }
    }
    std::sort(rows.begin(), rows.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    return n < rows.size() ? std::optional<QRect>(rows.at(n)) : std::nullopt;
}

// A click on the pin, until it has the keys.
bool keysToPin(CatalogSteps& steps, const char* pinClass)
{
    const std::optional<ShownWindow> pin = steps.waitWindow(windowOfClass(pinClass));
    if (!pin) {
        return steps.fail(QStringLiteral("no pin"));
    }
    steps.click(pin->rect.center());
    return steps.widgets().waitActiveWindow(QString::fromLatin1(pinClass)) ||
           steps.fail(QStringLiteral("the pin never had the keys"));
}

// A pin's tool bar, shown by Space once the pin has the keys.
bool showPinBar(CatalogSteps& steps, const char* pinClass)
{
    if (!keysToPin(steps, pinClass)) {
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

// Marks drawn on a canvas: a rectangle through the geometry tool's button, dragged in `area`.
Step drawRectangleIn(std::function<QRect(CatalogSteps&)> area)
{
    return [=](CatalogSteps& steps) {
        const QRect r = area(steps);
        if (!r.isValid()) {
            return steps.fail(QStringLiteral("no canvas to draw on"));
        }
        if (!checkedNamed(steps, QStringLiteral("Geometry"), QStringLiteral("CheckBox")) &&
            !steps.clickNamed(QStringLiteral("Geometry"))) {
            return false;
        }
        steps.drag(r.topLeft() + QPoint(r.width() / 4, r.height() / 4),
                   r.topLeft() + QPoint(r.width() * 3 / 4, r.height() * 3 / 4));
        // The tool put down again: Escape then closes the canvas's window, as nothing else is open.
        return steps.clickNamed(QStringLiteral("Geometry"));
    };
}

// A checkable button the program names turned on (nothing when it is on already).
Step turnOn(const QString& name)
{
    return [=](CatalogSteps& steps) {
        return checkedNamed(steps, name, QStringLiteral("CheckBox")) ||
               steps.clickWidget([&](const ShownWidget& w) {
                   return TranslatedTexts::says(w.name, name) && w.role == QLatin1String("CheckBox") &&
                          ProgramWidgets::clickable(w);
               });
    };
}

QRect shownRect(CatalogSteps& steps, const Match& match)
{
    const std::optional<ShownWindow> w = steps.waitWindow(match);
    return w ? w->rect : QRect();
}

} // namespace

std::function<bool(const ShownWindow&)> catalogWindowOfClass(const char* className, const char* title)
{
    return windowOfClass(className, title);
}

CatalogEntry catalogSubmenu(const QString& parent, const char* name, const char* menuObject, const char* item)
{
    return submenuEntry(parent, name, menuObject, item);
}

bool catalogPinPicture(CatalogSteps& steps, const QString& name, QSize size)
{
    return pinPicture(steps, name, size) &&
           (steps.waitWindow([](const ShownWindow& w) { return w.className.startsWith(QLatin1String("PinWindow")); })
                .has_value() ||
            steps.fail(QStringLiteral("no pin")));
}

QList<CatalogEntry> buildProgramWindowCatalog()
{
    QList<CatalogEntry> all;
    const auto add = [&all](CatalogEntry e) {
        all.append(std::move(e));
        return &all.last();
    };

    // The screenshot overlay with an area chosen.
    {
        CatalogEntry e;
        e.name = QStringLiteral("overlay");
        e.is = windowOfClass("ScreenShotWindow");
        e.open = overlayShot("Edit");
        e.addWork = drawRectangleIn([](CatalogSteps& steps) {
            const QRect s = CatalogSteps::screen();
            Q_UNUSED(steps);
            return QRect(s.width() * 3 / 10, s.height() * 3 / 10, s.width() * 3 / 10, s.height() * 3 / 10);
        });
        e.closePaths = {ClosePath::Escape, ClosePath::WindowManager};
        add(e);
        addCanvas(&all, e.name, "ScreenShotWindow");
        // The panels of the overlay's own bars, shown while the pointer is over their buttons;
        // the shadow's and the rounded corners' once they are on.
        for (const auto& [name, key] : QList<std::pair<const char*, PopupKey>>{
                 {"moreActions",
                  {"FloatPanelBtnActionGroup", "DotLabelWidthFloatPanel", nullptr, "More actions"}},
                 {"areaInfo", {"FloatRectInfo", "ButtonWithFloatPanel", "ShotInfoSizeButton"}},
                 {"shadow.panel", {"FloatPanelShadow", "ButtonWithFloatPanel", nullptr, "Shadow or border"}},
                 {"roundedCorner.panel",
                  {"FloatPanelRoundRadius", "RoundedButton", nullptr, "Rounded corner screenshot"}}}) {
            CatalogEntry panel;
            panel.name = QStringLiteral("overlay.") + l1(name);
            panel.kind = CatalogKind::Popup;
            panel.parent = e.name;
            if (panel.name.endsWith(QLatin1String(".panel"))) {
                CatalogEntry on;
                on.name = panel.name.chopped(6);
                on.kind = CatalogKind::State;
                on.parent = e.name;
                on.is = e.is;
                on.open = turnOn(QString::fromUtf8(key.openerName));
                add(on);
                panel.parent = on.name;
            }
            panel.is = popupMatch(key, QStringLiteral("ScreenShotWindow"));
            // The size panel is made by the first hover over its button: before it the program
            // holds no such popup to find the opener by, and the button is found by its name.
            const QString openerObject = key.openerObject ? l1(key.openerObject) : QString();
            panel.open = openerObject.isEmpty() ? openFromOpener(panel.is, OpenBy::Hover)
                                                : Step([openerObject](CatalogSteps& steps) {
                                                      return steps.hoverNamed(openerObject, QString());
                                                  });
            add(panel);
        }
    }

    // The image edit window of a shot.
    {
        CatalogEntry e;
        e.name = QStringLiteral("imageEdit");
        e.is = windowOfClass("ImageEditWindow");
        e.open = overlayShot("ImageEdit");
        e.addWork = drawRectangleIn([](CatalogSteps& steps) {
            const QRect w = shownRect(steps, windowOfClass("ImageEditWindow"));
            return w.adjusted(w.width() / 4, w.height() / 4, -w.width() / 4, -w.height() / 4);
        });
        e.closePaths = {ClosePath::Escape, ClosePath::CloseButton, ClosePath::WindowManager};
        add(e);
        addCanvas(&all, e.name, "ImageEditWindow");
    }

    // An image pin, and its tool bar.
    {
        CatalogEntry e;
        e.name = QStringLiteral("pin.image");
        e.is = windowOfClass("PinWindowPixmap");
        e.open = [](CatalogSteps& steps) {
            return pinPicture(steps, QStringLiteral("pinned"), QSize(400, 300));
        };
        add(e);
        CatalogEntry bar;
        bar.name = QStringLiteral("pin.image.bar");
        bar.kind = CatalogKind::State;
        bar.parent = e.name;
        bar.is = e.is;
        bar.open = [](CatalogSteps& steps) { return showPinBar(steps, "PinWindowPixmap"); };
        add(bar);
        addCanvas(&all, bar.name, "PinWindowPixmap");
    }

    // The save window of a shot chosen in the overlay: it holds the only copy of the shot.
    {
        CatalogEntry e;
        e.name = QStringLiteral("save");
        e.is = windowOfClass("JuxSaveDialogWindow");
        e.open = overlayShot("Save");
        e.addWork = [](CatalogSteps&) { return true; };
        e.closePaths = {ClosePath::Escape, ClosePath::CloseButton, ClosePath::WindowManager};
        add(e);
        CatalogEntry format;
        format.name = QStringLiteral("save.format");
        format.kind = CatalogKind::Popup;
        format.parent = e.name;
        format.is = popupMatch({"QComboBoxPrivateContainer", "QComboBox", "fileFormatComboBox"},
                               QStringLiteral("JuxSaveDialogWindow"));
        format.open = openFromOpener(format.is, OpenBy::Click);
        add(format);
        // Its dialogs: a name for the folder, another folder.
        for (const auto& [name, dialogClass, button] :
             {std::tuple<const char*, const char*, const char*>{"tagName", "JuxPathTagNameDialog",
                                                                "pathTagAddButton"},
              {"folder", "QFileDialog", "savePathChangeButton"}}) {
            CatalogEntry dialog;
            dialog.name = e.name + QLatin1Char('.') + l1(name);
            dialog.kind = CatalogKind::Dialog;
            dialog.parent = e.name;
            dialog.is = windowOfClass(dialogClass);
            dialog.open = clickToOpen(l1(button), "JuxSaveDialogWindow");
            add(dialog);
        }
    }

    // The translation window of text on the clipboard, and its speech menus.
    {
        CatalogEntry e;
        e.name = QStringLiteral("translation");
        e.needs = NeedSession | NeedServices;
        e.is = windowOfClass("JuxTranslateDialog");
        e.open = [](CatalogSteps& steps) {
            if (!copyTextAsAnotherProgram(QStringLiteral("Bonjour tout le monde"))) {
                return steps.fail(QStringLiteral("no text on the clipboard"));
            }
            steps.script(QStringLiteral("velmo.translateClipboard()"));
            return steps.widgets().waitText(QStringLiteral("Hello everyone")) ||
                   steps.fail(QStringLiteral("no translation came"));
        };
        add(e);
        for (const auto& [side, button] : {std::pair<const char*, const char*>{"source", "sourceTTSButton"},
                                           {"translated", "translatedTTSButton"}}) {
            CatalogEntry speech;
            speech.name = QStringLiteral("translation.speech.") + l1(side);
            speech.kind = CatalogKind::Popup;
            speech.parent = e.name;
            const QString buttonName = l1(button);
            speech.is = [=](const ShownWindow& w) {
                return w.popup && w.className == QLatin1String("QMenu") && w.openerObject == buttonName;
            };
            speech.open = [=](CatalogSteps& steps) { return steps.hoverNamed(buttonName); };
            add(speech);
        }
        for (const auto& [name, box] :
             {std::pair<const char*, const char*>{"sourceLanguage", "sourceLanguageComboBox"},
              {"targetLanguage", "targetLanguageComboBox"}}) {
            CatalogEntry list;
            list.name = QStringLiteral("translation.") + l1(name);
            list.kind = CatalogKind::Popup;
            list.parent = e.name;
            list.is = popupMatch({"QComboBoxPrivateContainer", "TranslateToolbarComboBox", box},
                                 QStringLiteral("JuxTranslateDialog"));
            list.open = openFromOpener(list.is, OpenBy::Click);
            add(list);
        }
        CatalogEntry settings;
        settings.name = QStringLiteral("translation.settings");
        settings.kind = CatalogKind::Popup;
        settings.parent = e.name;
        settings.is = popupMatch({"QMenu", "JuxFlatButton", "translateSettingsButton"},
                                 QStringLiteral("JuxTranslateDialog"));
        settings.open = clickToOpen(QStringLiteral("translateSettingsButton"), "JuxTranslateDialog");
        add(settings);
        add(submenuEntry(settings.name, "defaultSource", "translateSettingsSubMenu",
                         "Default source language"));
        add(submenuEntry(settings.name, "defaultTarget", "translateSettingsSubMenu",
                         "Default target language"));
    }

    // The text recognition result of a shot.
    {
        CatalogEntry e;
        e.name = QStringLiteral("ocr");
        e.needs = NeedRecognition;
        e.is = windowOfClass("OcrConfirmedDialog");
        e.open = [](CatalogSteps& steps) {
            // Words in the middle of the screen, on a pin, for the shot of the middle to read.
            const QString words = QDir(steps.program().scratchFolder()).filePath(QStringLiteral("words.png"));
            renderTextImage({QStringLiteral("Escape closes"), QStringLiteral("the menu")}, 24).save(words);
            QList<quint32> before;
            if (steps.widgets().read()) {
                for (const ShownWindow& w : steps.widgets().windows()) {
                    before << w.id;
                }
            }
            steps.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(words));
            const std::optional<ShownWindow> pin = steps.waitWindow([&](const ShownWindow& w) {
                return w.className.startsWith(QLatin1String("PinWindow")) && !before.contains(w.id);
            });
            if (!pin) {
                return steps.fail(QStringLiteral("no words on the screen"));
            }
            // In the screen's top left corner, clear of whatever stands in the middle.
            const QPoint corner(pin->rect.width() / 2 + 8, pin->rect.height() / 2 + 8);
            steps.drag(pin->rect.center(), corner);
            const std::optional<ShownWindow> moved = steps.waitWindow(
                [&](const ShownWindow& w) { return w.id == pin->id && w.rect.center() == corner; });
            if (!moved) {
                return steps.fail(QStringLiteral("the words did not go to the corner"));
            }
            // The server repaints a moved window a while after its move: a shot before that reads
            // no words (as on a busy machine).
            if (!QTest::qWaitFor([&] { return showsWords(velmo::test::rootArea(moved->rect)); }, 20000)) {
                return steps.fail(QStringLiteral("the words at the corner did not show on the screen"));
            }
            // The shot takes the pinned words whole.
            return overlayShot("CopyOcrText", moved->rect.adjusted(-4, -4, 4, 4))(steps) &&
                   (steps.widgets().waitText(QStringLiteral("Escape"), 60000) ||
                    steps.fail(QStringLiteral("nothing recognised")));
        };
        add(e);
        add(menuEntry(e.name, "layout", "ocrLayoutMenu", "btnLayoutSettings"));
        add(menuEntry(e.name, "copySettings", "ocrCopySettingsMenu", "btnCopySettings"));
        add(submenuEntry(e.name + QStringLiteral(".copySettings"), "autoClose", "ocrCopySettingsSubMenu",
                         "Auto-close Window"));
        add(menuEntry(e.name, "language", "ocrLanguageMenu", "btnLanguage"));
        for (const auto& [name, title] : {std::pair<const char*, const char*>{"punctuation", "Punctuation"},
                                          {"verticalText", "Vertical Text"},
                                          {"fontSize", "Font Size"}}) {
            add(submenuEntry(e.name + QStringLiteral(".layout"), name, "ocrLayoutSubMenu", title));
        }
        CatalogEntry text = menuEntry(e.name, "text", "", "ocrTextEdit", 3);
        text.is = [](const ShownWindow& w) {
            return w.popup && w.openerObject == QLatin1String("ocrTextEdit");
        };
        add(text);
        CatalogEntry speech;
        speech.name = e.name + QStringLiteral(".speech");
        speech.kind = CatalogKind::Popup;
        speech.parent = e.name;
        speech.is = [](const ShownWindow& w) {
            return w.popup && w.objectName == QLatin1String("ocrTTSMenu");
        };
        speech.open = [](CatalogSteps& steps) { return steps.hoverNamed(QStringLiteral("btnSpeakText")); };
        add(speech);
    }

    // The table and formula windows of a shot, with the services on loopback.
    {
        // The table window once the service's table is in: its buttons show with it.
        add(windowEntry(
            "table", "JuxTableRecDialog",
            [](CatalogSteps& steps) {
                return directShot("OcrTable")(steps) &&
                       (steps.widgets().waitSettled([](const ShownWidget& w) {
                           return w.objectName == QLatin1String("btnTableSettings") &&
                                  ProgramWidgets::clickable(w);
                       }) ||
                        steps.fail(QStringLiteral("no table came")));
            },
            NeedSession | NeedServices));
        add(menuEntry(QStringLiteral("table"), "settings", "tableSettingsMenu", "btnTableSettings"));
        add(submenuEntry(QStringLiteral("table.settings"), "borderStyle", "", "Table Border Style"));
        add(submenuEntry(QStringLiteral("table.settings"), "alignment", "", "Content Alignment"));
        // The formula window once the two formulas the service sends are typeset.
        add(windowEntry(
            "formula", "JuxFormulaRecDialog",
            [](CatalogSteps& steps) {
                return directShot("LatexRecognition")(steps) &&
                       (steps.widgets().waitText(QStringLiteral("x^2"), 60000) ||
                        steps.fail(QStringLiteral("no formula came")));
            },
            NeedSession | NeedServices | NeedTypesetting));
        add(menuEntry(QStringLiteral("formula"), "settings", "formulaSettingsMenu", "btnFormulaSettings"));
        add(submenuEntry(QStringLiteral("formula.settings"), "latexFormat", "", "LaTeX Format"));
        add(submenuEntry(QStringLiteral("formula.settings"), "autoClose", "", "Auto-close Window"));
        CatalogEntry copy;
        copy.name = QStringLiteral("formula.copy");
        copy.kind = CatalogKind::Popup;
        copy.parent = QStringLiteral("formula");
        copy.is = [](const ShownWindow& w) {
            return w.popup && w.className == QLatin1String("FormulaCopyMenu");
        };
        copy.open = [](CatalogSteps& steps) { return steps.hoverNamed(QStringLiteral("btnFormulaCopy")); };
        add(copy);
        // A formula chosen in the list, shown alone; the context menus of its row and of the
        // formula shown, made for each click.
        CatalogEntry first;
        first.name = QStringLiteral("formula.first");
        first.kind = CatalogKind::State;
        first.parent = QStringLiteral("formula");
        first.is = windowOfClass("JuxFormulaRecDialog");
        first.open = [](CatalogSteps& steps) {
            const std::optional<QRect> row = formulaRow(steps, 1);
            if (!row) {
                return steps.fail(QStringLiteral("no formula in the list"));
            }
            steps.click(row->center());
            return true;
        };
        add(first);
        for (const char* name : {"listItem", "display"}) {
            CatalogEntry menu;
            menu.name = first.name + QLatin1Char('.') + l1(name);
            menu.kind = CatalogKind::Popup;
            menu.parent = first.name;
            menu.is = [](const ShownWindow& w) {
                return w.popup && w.className == QLatin1String("QMenu") && w.openerClass.isEmpty() &&
                       w.rootClass.isEmpty();
            };
            const bool onRow = qstrcmp(name, "listItem") == 0;
            menu.open = [onRow](CatalogSteps& steps) {
                if (onRow) {
                    const std::optional<QRect> row = formulaRow(steps, 1);
                    if (!row) {
                        return steps.fail(QStringLiteral("no formula in the list"));
                    }
                    steps.click(row->center(), 3);
                    return true;
                }
                return steps.clickWidget(
                    [](const ShownWidget& w) {
                        return w.className == QLatin1String("JuxFormulaDisplayWidget") &&
                               ProgramWidgets::clickable(w);
                    },
                    3);
            };
            add(menu);
        }
    }

    // The recording frame of an area.
    {
        CatalogEntry e;
        e.name = QStringLiteral("recording");
        e.is = windowOfClass("ScreenRecordWindow");
        e.open = overlayShot("GifShot");
        add(e);
        for (const auto& [name, key] : QList<std::pair<const char*, PopupKey>>{
                 {"keysAndMouse", {"FloatPlaneKeyboardMouseCtrl", "KeyboardMouseCtrlLabel"}},
                 {"sound", {"FloatPlaneRecordAudioCtrl", "RecordAudioCtrlWidget"}},
                 {"mode", {"RecordModePanel", "JuxRecordButton", "PlayPauseButton"}},
                 {"frameRate", {"FloatPlaneFps", "JuxRecordFpsLabel"}},
                 {"time", {"FloatPlaneRecordTime", "JuxRecordTimeLable"}}}) {
            add(popupEntry(e.name, name, key, "ScreenRecordWindow", OpenBy::Hover));
        }
    }

    // The settings window.
    {
        CatalogEntry e;
        e.name = QStringLiteral("settings");
        e.is = [](const ShownWindow& w) {
            return !w.popup && TranslatedTexts::says(w.title, QStringLiteral("Velmo Configuration"));
        };
        e.open = [](CatalogSteps& steps) {
            steps.script(QStringLiteral("velmo.openConfigurationWindow()"));
            return true;
        };
        add(e);
        // Each page of the sidebar, shown by its entry, with the drop-down lists it offers (those
        // not switched off by another setting): the n-th list of the page is opened from its box,
        // wheeled into sight.
        const struct
        {
            const char* entry;
            int lists;
        } pages[] = {{"System", 12},
                     {"Account/VIP", 0},
                     {"Appearance", 6},
                     {"Screenshot", 13},
                     {"Pin", 14},
                     {"Save", 5},
                     {"Mark", 11},
                     {"Shortcuts/Actions", 0},
                     {"Built-in Shortcut", 0},
                     {"Mouse", 36},
                     {"Global Mouse", 18},
                     {"Export/Import", 0},
                     {"About", 0}};
        const QString title = QStringLiteral("Velmo Configuration");
        for (const auto& page : pages) {
            CatalogEntry state;
            state.name = e.name + QStringLiteral(".page.") +
                         QString::fromUtf8(page.entry).remove(QLatin1Char('/')).remove(QLatin1Char(' '));
            state.kind = CatalogKind::State;
            state.parent = e.name;
            state.is = e.is;
            state.dropDownLists = page.lists;
            const QString entry = QString::fromUtf8(page.entry);
            state.open = [entry, title](CatalogSteps& steps) {
                const auto item = [&](const ShownWidget& w) {
                    return w.role == QLatin1String("ListItem") &&
                           TranslatedTexts::saysAtStart(w.name, entry) &&
                           TranslatedTexts::says(w.window, title);
                };
                return steps.clickWidget([&](const ShownWidget& w) {
                    return item(w) && ProgramWidgets::clickable(w);
                }) && steps.widgets()
                           .waitFor([&](const ShownWidget& w) { return item(w) && w.has("selected"); },
                                    kStepMs)
                           .has_value();
            };
            add(state);
            for (int n = 1; n <= page.lists; ++n) {
                CatalogEntry list;
                list.name = state.name + QStringLiteral(".list%1").arg(n);
                list.kind = CatalogKind::Popup;
                list.parent = state.name;
                list.is = [](const ShownWindow& w) {
                    return w.popup && w.className == QLatin1String("QComboBoxPrivateContainer") &&
                           w.rootClass == QLatin1String("ZuvConf::ConfigurationWindow");
                };
                list.open = [n, title](CatalogSteps& steps) {
                    // The wheel goes to the page's scroll bar: over a box or a spin box it would
                    // change a setting.
                    const std::optional<ShownWidget> bar = steps.widgets().waitFor(
                        [&](const ShownWidget& w) {
                            return w.role == QLatin1String("ScrollBar") &&
                                   TranslatedTexts::says(w.window, title) &&
                                   w.rect.height() > 4 * w.rect.width() && w.rect.height() > 200;
                        },
                        kStepMs);
                    if (!bar) {
                        return steps.fail(QStringLiteral("no scroll bar on the page"));
                    }
                    return steps.clickNth(
                        [&](const ShownWidget& w) {
                            return w.role == QLatin1String("ComboBox") &&
                                   TranslatedTexts::says(w.window, title) && !w.has("disabled");
                        },
                        n, bar->rect.center());
                };
                add(list);
            }
        }
        // The dialogs the pages open from their buttons.
        const struct
        {
            const char* page;
            const char* name;
            const char* button;
            const char* dialogClass;
        } dialogs[] = {
            {"Appearance", "colour", "Change Color", "JuxColorPicker"},
            {"Screenshot", "colourFormats", "Manage Color Formats", "ColorFormatManageDialog"},
            {"Screenshot", "featureArea", "Edit Button", "EditButtonsDialog"},
            {"Pin", "font", "<font>", "QFontDialog"},
            {"Mark", "palette", "Edit Color Palette", "EditPaletteDialog"},
            {"Mark", "toolBar", "Edit Button", "BtnEditItemGroupConfigWidget"},
            {"ShortcutsActions", "newAction", "Add New Action", "EditActionDialog"},
            {"ShortcutsActions", "ignoredPrograms", "Ignore Process List(%1)", "JuxProcessSelectDialog"},
            {"GlobalMouse", "ignoredPrograms", "Ignore Process List(%1)", "JuxProcessSelectDialog"},
        };
        for (const auto& d : dialogs) {
            CatalogEntry dialog;
            dialog.parent = e.name + QStringLiteral(".page.") + l1(d.page);
            dialog.name = dialog.parent + QLatin1Char('.') + l1(d.name);
            dialog.kind = CatalogKind::Dialog;
            dialog.is = windowOfClass(d.dialogClass);
            const QString button = QString::fromUtf8(d.button);
            dialog.open = [button, title](CatalogSteps& steps) {
                const std::optional<ShownWidget> bar = steps.widgets().waitFor(
                    [&](const ShownWidget& w) {
                        return w.role == QLatin1String("ScrollBar") &&
                               TranslatedTexts::says(w.window, title) &&
                               w.rect.height() > 4 * w.rect.width() && w.rect.height() > 200;
                    },
                    kStepMs);
                // A button that counts its list says its count, none on a new profile; the font's
                // button says the family and size, the family the language's default.
                static const QRegularExpression font(QStringLiteral("^.+, \\d+$"));
                const auto named = [&](const ShownWidget& w) {
                    const bool says = button == QLatin1String("<font>")
                                          ? w.role == QLatin1String("Button") && font.match(w.name).hasMatch()
                                      : button.contains(QLatin1String("%1"))
                                          ? TranslatedTexts::saysFilled(w.name, button, QStringLiteral("0"))
                                          : TranslatedTexts::says(w.name, button);
                    return says && TranslatedTexts::says(w.window, title);
                };
                return bar ? steps.clickNth(named, 1, bar->rect.center()) : steps.clickWidget(named);
            };
            add(dialog);
        }
    }

    // Pins of the other kinds, from the clipboard and from files.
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
                 const QString gif =
                     QDir(steps.program().scratchFolder()).filePath(QStringLiteral("blink.gif"));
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
            e.is = windowOfClass(pin.pinClass);
            e.open = pin.open;
            add(e);
        }
    }

    // Every pin's menu, opened by a right click on the pin.
    for (const char* pinName : {"pin.image", "pin.text", "pin.color", "pin.file", "pin.animation"}) {
        const CatalogEntry* pin = nullptr;
        for (const CatalogEntry& e : all) {
            if (e.name == l1(pinName)) {
                pin = &e;
            }
        }
        CatalogEntry menu;
        menu.name = l1(pinName) + QStringLiteral(".menu");
        menu.kind = CatalogKind::Popup;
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

    // The image translation of a shot, the long screenshot of an area, the custom screenshot.
    {
        add(windowEntry("translation.image", "JuxTranslateDialog", directShot("Translate"),
                        NeedSession | NeedServices));
        CatalogEntry l;
        l.name = QStringLiteral("longshot");
        l.is = windowOfClass("LongShotWidget");
        l.open = [](CatalogSteps& steps) {
            // With its preview beside it, which comes a moment after the window.
            return overlayShot("LongShot")(steps) &&
                   (steps.waitWindow(windowOfClass("LongImagePreview")).has_value() ||
                    steps.fail(QStringLiteral("no preview of the long screenshot")));
        };
        add(l);
        add(popupEntry(l.name, "crop", {"CropFloatPanel", "JuxIconButton", "CropButton"}, "", OpenBy::Hover));
        add(popupEntry(l.name, "direction",
                       {"QComboBoxPrivateContainer", "LongShotDirCtrl", "LongShotDirCtrl"}, "",
                       OpenBy::Click));
        CatalogEntry c;
        c.name = QStringLiteral("customShot");
        c.is = windowOfClass("CustomScreenshot");
        c.open = [](CatalogSteps& steps) {
            steps.script(QStringLiteral("velmo.openCustomScreenShot()"));
            return true;
        };
        add(c);
        add(popupEntry(
            c.name, "preset",
            {"JuxWidget2::DropdownSelectPopup", "ScreenshotPresetSelect", "customScreenshotPresetSelect"},
            "CustomScreenshot", OpenBy::Click));
        add(popupEntry(
            c.name, "delay",
            {"JuxWidget2::DropdownSelectPopup", "JuxWidget2::DropdownSelect", nullptr, "Screenshot delay"},
            "CustomScreenshot", OpenBy::Click));
    }

    // Questions and notices: closing a pin asks, leaving the overlay asks.
    {
        for (const auto& [parent, pinClass] :
             {std::pair<const char*, const char*>{"pin.image", "PinWindowPixmap"}, {"overlay", nullptr}}) {
            CatalogEntry question;
            question.parent = l1(parent);
            question.name = question.parent + QStringLiteral(".closeQuestion");
            question.kind = CatalogKind::Dialog;
            question.is = windowOfClass("JuxMsgBox", "Close Confirmation");
            const char* keysTo = pinClass;
            const Match isQuestion = question.is;
            question.open = [keysTo, isQuestion](CatalogSteps& steps) {
                if (keysTo && !keysToPin(steps, keysTo)) {
                    return false;
                }
                // An Escape right after a question closed asks nothing (a held key repeats): again.
                for (int attempt = 0; attempt < 3; ++attempt) {
                    steps.key(QStringLiteral("Escape"));
                    if (steps.waitWindow(isQuestion, 3000)) {
                        return true;
                    }
                }
                return true;
            };
            add(question);
        }
    }

    // The sign-in window a feature for signed-in users asks for.
    {
        CatalogEntry e;
        e.name = QStringLiteral("signIn");
        e.is = windowOfClass("JuxAuth::LoginDialog");
        e.open = [](CatalogSteps& steps) {
            if (!copyTextAsAnotherProgram(QStringLiteral("Bonjour"))) {
                return steps.fail(QStringLiteral("no text on the clipboard"));
            }
            steps.script(QStringLiteral("velmo.translateClipboard()"));
            return steps.clickNamed(QStringLiteral("Sign in"), QStringLiteral("JuxMsgBox"));
        };
        add(e);
    }

    // The countdown of a delayed screenshot, long enough to be looked at.
    add(windowEntry("countdown", "JuxCountdownDialog", [](CatalogSteps& steps) {
        steps.script(QStringLiteral("velmo.delayScreenShotWithTips(60)"));
        return true;
    }));

    // The print dialog of a shot.
    {
        CatalogEntry e = windowEntry("print", "QPrintDialog", directShot("Print"));
        add(e);
        add(popupEntry(e.name, "printer", {"QComboBoxPrivateContainer", "QComboBox", "printers"},
                       "QPrintDialog", OpenBy::Click));
    }

    // The playback window of a short recording: recorded from the recording frame until its
    // clock shows a second.
    {
        CatalogEntry e;
        e.name = QStringLiteral("playback");
        e.is = windowOfClass("ScreenPlaybackWindow");
        e.open = [](CatalogSteps& steps) {
            if (!overlayShot("GifShot")(steps) || !steps.waitWindow(windowOfClass("ScreenRecordWindow"))) {
                return steps.fail(QStringLiteral("no recording frame"));
            }
            if (!steps.clickNamed(QStringLiteral("Record"))) {
                return false;
            }
            if (!steps.widgets().waitText(QStringLiteral("00:01"), 60000)) {
                return steps.fail(QStringLiteral("the recording's clock did not run"));
            }
            if (!steps.clickNamed(QStringLiteral("Stop")) ||
                !steps.waitWindow(windowOfClass("ScreenPlaybackWindow"))) {
                return steps.fail(QStringLiteral("no playback after the stop"));
            }
            // The recording frame goes after the playback shows: it is no window of the playback's.
            const bool frameGone = QTest::qWaitFor(
                [&] {
                    const std::optional<QList<ShownWidget>> all = steps.widgets().read();
                    const QList<ShownWindow> shown = steps.widgets().windows();
                    return all && std::none_of(shown.begin(), shown.end(), [](const ShownWindow& w) {
                               return w.className == QLatin1String("ScreenRecordWindow");
                           });
                },
                30000);
            return frameGone || steps.fail(QStringLiteral("the recording frame stayed"));
        };
        add(e);
        for (const auto& [name, key] : QList<std::pair<const char*, PopupKey>>{
                 {"cursor", {"FloatPlaneCursorCtrl", "CursorCtrlWidget"}},
                 {"keys", {"FloatPlaneKeyboardCtrl", "KeyboardCtrlWidget"}},
                 {"progress", {"FloatPlaneProgressCtrl", "ProgressCtrlWidget"}},
                 {"speed", {"FloatPlanePlaySpeed", "PlaySpeedLabel"}},
                 {"format", {"FloatPlaneEncodeFormat", "EncodeFormatLabel"}},
                 {"quality", {"SaveQualityPanel", "JuxIconButton", nullptr, "Save"}}}) {
            add(popupEntry(e.name, name, key, "ScreenPlaybackWindow", OpenBy::Hover));
        }
    }

    // The pin group switcher.
    {
        CatalogEntry e;
        e.name = QStringLiteral("pinGroups");
        e.is = windowOfClass("PinGroupWindow");
        e.open = [](CatalogSteps& steps) {
            steps.script(QStringLiteral("velmo.switchPinGroup()"));
            return true;
        };
        add(e);
    }
    addDesktopEntries(&all);
    return all;
}

} // namespace velmo::test
