// The catalogue's settings window: its pages with their drop-down lists, the dialogs the pages
// open, the questions they ask.
#include "support/CatalogEntryKit.h"

#include "support/TranslatedTexts.h"

#include <QRegularExpression>

#include <QTest>

#include <tuple>

namespace velmo::test::catalogkit {

namespace {

// The n-th widget of the settings window's page that matches, wheeled into sight over the
// page's scroll bar (over a box or a spin box the wheel would change a setting).
bool clickOnSettingsPage(CatalogSteps& steps, const std::function<bool(const ShownWidget&)>& match, int n = 1,
                         int barWaitMs = kStepMs)
{
    const QString title = QStringLiteral("Velmo Configuration");
    const std::optional<ShownWidget> bar = steps.widgets().waitFor(
        [&](const ShownWidget& w) {
            return w.role == QLatin1String("ScrollBar") && TranslatedTexts::says(w.window, title) &&
                   w.rect.height() > 4 * w.rect.width() && w.rect.height() > 200;
        },
        barWaitMs);
    const auto onPage = [&](const ShownWidget& w) {
        return match(w) && TranslatedTexts::says(w.window, title);
    };
    return bar ? steps.clickNth(onPage, n, bar->rect.center()) : steps.clickWidget(onPage);
}
} // namespace

// The settings window.
void addSettingsEntries(CatalogAdder& add)
{
    CatalogEntry e;
    e.name = QStringLiteral("settings");
    e.className = QStringLiteral("ZuvConf::ConfigurationWindow");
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
                return w.role == QLatin1String("ListItem") && TranslatedTexts::saysAtStart(w.name, entry) &&
                       TranslatedTexts::says(w.window, title);
            };
            return steps.clickUntil([&](const ShownWidget& w) { return item(w) && ProgramWidgets::clickable(w); },
                                    [&](const ShownWidget& w) { return item(w) && w.has("selected"); }, kStepMs);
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
            list.open = [n](CatalogSteps& steps) {
                return clickOnSettingsPage(
                    steps,
                    [](const ShownWidget& w) {
                        return w.role == QLatin1String("ComboBox") && !w.has("disabled");
                    },
                    n);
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
        showsWindow(dialog, d.dialogClass);
        const QString button = QString::fromUtf8(d.button);
        dialog.open = [button](CatalogSteps& steps) {
            // A button that counts its list says its count, none on a new profile; the font's
            // button says the family and size, the family the language's default.
            static const QRegularExpression font(QStringLiteral("^.+, \\d+$"));
            return clickOnSettingsPage(steps, [&](const ShownWidget& w) {
                return button == QLatin1String("<font>")
                           ? w.role == QLatin1String("Button") && font.match(w.name).hasMatch()
                       : button.contains(QLatin1String("%1"))
                           ? TranslatedTexts::saysFilled(w.name, button, QStringLiteral("0"))
                           : TranslatedTexts::says(w.name, button);
            });
        };
        add(dialog);
    }
}

// The questions of the settings pages: the reminder before an export, the warning about a
// shortcut of one plain key, the window's own before it puts the defaults back.
void addSettingsQuestionEntries(CatalogAdder& add)
{
    add(questionEntry(QStringLiteral("settings.page.ExportImport"), "exportReminder", "Export Reminder",
                      {QStringLiteral("app/config/ConfWidgetConfigManage.cpp:realExportReminder")},
                      [](CatalogSteps& steps) {
                          // The reminder answered goes on to the export's file dialog: that goes first.
                          const auto fileDialog = [](const ShownWindow& w) {
                              return w.className == QLatin1String("QFileDialog") && w.exposed;
                          };
                          if (steps.widgets().read()) {
                              const QList<ShownWindow> shown = steps.widgets().windows();
                              if (std::any_of(shown.begin(), shown.end(), fileDialog)) {
                                  steps.key(QStringLiteral("Escape"));
                                  (void)QTest::qWaitFor(
                                      [&] {
                                          const QList<ShownWindow> now = steps.widgets().read()
                                                                             ? steps.widgets().windows()
                                                                             : QList<ShownWindow>();
                                          return std::none_of(now.begin(), now.end(), fileDialog);
                                      },
                                      kStepMs);
                              }
                          }
                          return steps.clickWidget([](const ShownWidget& w) {
                              return w.objectName == QLatin1String("btnExport") &&
                                     ProgramWidgets::clickable(w);
                          });
                      }));
    add(questionEntry(
        QStringLiteral("settings.page.ShortcutsActions"), "tooSimple", "Warning",
        {QStringLiteral("libs/configuration/KeySequenceEdit.cpp:KeySequenceEdit::setKeySequence"),
         QStringLiteral("app/base/ProgramConfDialogs.cpp:ProgramConfDialogs::question")},
        [](CatalogSteps& steps) {
            const auto field = [](const ShownWidget& w) {
                return w.className == QLatin1String("KeySequenceEdit");
            };
            if (!clickOnSettingsPage(steps, field, 1, 3000)) {
                return false;
            }
            // The field records the next key: a plain letter.
            steps.key(QStringLiteral("q"));
            return true;
        }));
    for (const auto& [parent, name, button, function] :
         {std::tuple<const char*, const char*, const char*, const char*>{
              "settings.page.Screenshot", "restorePage", "btnRestoreDefault",
              "ConfigurationWindow::restorePageDefault"},
          {"settings", "restoreAll", "btnRestoreAllDefault", "ConfigurationWindow::restoreAllDefault"}}) {
        const QString object = l1(button);
        // The page's button stands at its foot.
        add(questionEntry(l1(parent), name, "Confirm",
                          {QStringLiteral("libs/configuration/ConfigurationWindow.cpp:") + l1(function),
                           QStringLiteral("app/base/ProgramConfDialogs.cpp:ProgramConfDialogs::question")},
                          [object](CatalogSteps& steps) {
                              return clickOnSettingsPage(
                                  steps, [&](const ShownWidget& w) { return w.objectName == object; }, 1,
                                  3000);
                          }));
    }
}

} // namespace velmo::test::catalogkit
