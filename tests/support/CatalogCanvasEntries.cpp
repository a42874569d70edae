// The catalogue's annotation canvases: every tool of a canvas's bar as a state with the popups
// of its options, the tool groups' menus and the dialogs of the bar.
#include "support/CatalogEntryKit.h"

#include "support/TranslatedTexts.h"

#include <QElapsedTimer>
#include <QTest>

namespace velmo::test::catalogkit {

namespace {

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

} // namespace

// A canvas with its tool bar shown: every tool as a state of its own, each with its options'
// popups, the tool groups' menus and the colour picker of the palette.
void addCanvas(CatalogAdder& add, const QString& canvas, const char* rootClass)
{
    const Match root = windowOfClass(rootClass);
    for (const QStringList& group : toolGroups()) {
        CatalogEntry e;
        const QString first = group.first();
        e.name = canvas + QStringLiteral(".menu.") + first;
        e.kind = CatalogKind::Popup;
        e.className = QStringLiteral("JuxPopupMenu");
        e.parent = canvas;
        e.is = [=](const ShownWindow& w) {
            ShownWidget opener;
            opener.name = w.openerName;
            return w.popup && w.className == QLatin1String("JuxPopupMenu") &&
                   isGroupMenuButton(opener, first) && w.rootClass == l1(rootClass);
        };
        e.open = [=](CatalogSteps& steps) { return openGroupMenu(steps, first); };
        add(e);
    }
    for (const Tool& tool : tools()) {
        CatalogEntry state;
        state.name = canvas + QStringLiteral(".tool.") + l1(tool.id);
        state.kind = CatalogKind::State;
        state.parent = canvas;
        state.is = root;
        state.open = chooseTool(tool);
        add(state);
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
            e.className = l1(key.popupClass);
            e.is = popupMatch(key, QString::fromLatin1(rootClass));
            e.open = openFromOpener(e.is, by);
            add(e);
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
        showsWindow(e, dialogClass);
        const QString opener = l1(widgetClass);
        e.open = [opener](CatalogSteps& steps) {
            return steps.clickWidget(
                [&](const ShownWidget& w) { return w.className == opener && ProgramWidgets::clickable(w); });
        };
        add(e);
    };
    {
        toolDialog("Geometry", "colour", "JuxColorPicker", "JuxColorBlockMain");
        CatalogEntry arrange;
        arrange.name = canvas + QStringLiteral(".menu.Geometry.adjust");
        arrange.kind = CatalogKind::Dialog;
        arrange.parent = canvas + QStringLiteral(".menu.Geometry");
        showsWindow(arrange, "BtnEditItemGroupConfigWidget");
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
        add(arrange);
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
        add(state);
        for (const auto& [name, key] : extra.popups) {
            CatalogEntry e;
            e.name = state.name + QLatin1Char('.') + l1(name);
            e.kind = CatalogKind::Popup;
            e.parent = state.name;
            e.className = l1(key.popupClass);
            e.is = popupMatch(key, QString::fromLatin1(rootClass));
            e.open = openFromOpener(e.is, extra.by);
            add(e);
        }
    }
}

} // namespace velmo::test::catalogkit
