// The catalogue's windows of recognition and translation: the translation of text and of a shot,
// the text recognition result, the table and formula windows.
#include "support/CatalogEntryKit.h"

#include "support/ChildProcess.h"
#include "support/OcrTextImage.h"
#include "support/OtherProgramsClipboard.h"
#include "support/TranslatedTexts.h"
#include "support/X11WindowTools.h"

#include <QDir>

#include <QTest>

namespace velmo::test::catalogkit {

namespace {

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

// A cell of the table window edited as a user edits it: chosen, F2, a word typed, Return.
bool editTableCell(CatalogSteps& steps)
{
    if (!steps.clickWidget([](const ShownWidget& w) {
            return w.role == QLatin1String("Cell") && w.name == QLatin1String("apple") &&
                   ProgramWidgets::clickable(w);
        })) {
        return false;
    }
    steps.key(QStringLiteral("F2"));
    runChild(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("plum")});
    steps.key(QStringLiteral("Return"));
    return steps.widgets()
               .waitFor(
                   [](const ShownWidget& w) {
                       return w.role == QLatin1String("Cell") && w.name.contains(QLatin1String("plum"));
                   },
                   kStepMs)
               .has_value() ||
           steps.fail(QStringLiteral("the cell did not take the word\n%1").arg(steps.widgets().lastTree()));
}
} // namespace

// The translation window of text on the clipboard, and its speech menus.
void addTranslationEntries(CatalogAdder& add)
{
    CatalogEntry e;
    e.name = QStringLiteral("translation");
    e.needs = NeedSession | NeedServices;
    showsWindow(e, "JuxTranslateDialog");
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
        list.className = QStringLiteral("QComboBoxPrivateContainer");
        list.is = popupMatch({"QComboBoxPrivateContainer", "TranslateToolbarComboBox", box},
                             QStringLiteral("JuxTranslateDialog"));
        list.open = openFromOpener(list.is, OpenBy::Click);
        add(list);
    }
    CatalogEntry settings;
    settings.name = QStringLiteral("translation.settings");
    settings.kind = CatalogKind::Popup;
    settings.parent = e.name;
    settings.className = QStringLiteral("QMenu");
    settings.is = popupMatch({"QMenu", "JuxFlatButton", "translateSettingsButton"},
                             QStringLiteral("JuxTranslateDialog"));
    settings.open = clickToOpen(QStringLiteral("translateSettingsButton"), "JuxTranslateDialog");
    add(settings);
    add(submenuEntry(settings.name, "defaultSource", "translateSettingsSubMenu", "Default source language"));
    add(submenuEntry(settings.name, "defaultTarget", "translateSettingsSubMenu", "Default target language"));
}

// The text recognition result of a shot.
void addOcrEntries(CatalogAdder& add)
{
    CatalogEntry e;
    e.name = QStringLiteral("ocr");
    e.needs = NeedRecognition;
    showsWindow(e, "OcrConfirmedDialog");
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
    text.is = [](const ShownWindow& w) { return w.popup && w.openerObject == QLatin1String("ocrTextEdit"); };
    add(text);
    CatalogEntry speech;
    speech.name = e.name + QStringLiteral(".speech");
    speech.kind = CatalogKind::Popup;
    speech.parent = e.name;
    speech.is = [](const ShownWindow& w) { return w.popup && w.objectName == QLatin1String("ocrTTSMenu"); };
    speech.open = [](CatalogSteps& steps) { return steps.hoverNamed(QStringLiteral("btnSpeakText")); };
    add(speech);
}

// The table and formula windows of a shot, with the services on loopback.
void addTableAndFormulaEntries(CatalogAdder& add)
{
    // The table window once the service's table is in: its buttons show with it. A cell
    // edited is work that exists nowhere else.
    CatalogEntry table = windowEntry(
        "table", "JuxTableRecDialog",
        [](CatalogSteps& steps) {
            return directShot("OcrTable")(steps) && (steps.widgets().waitSettled([](const ShownWidget& w) {
                       return w.objectName == QLatin1String("btnTableSettings") &&
                              ProgramWidgets::clickable(w);
                   }) || steps.fail(QStringLiteral("no table came")));
        },
        NeedSession | NeedServices);
    table.addWork = editTableCell;
    table.closePaths = {ClosePath::Escape, ClosePath::CloseButton, ClosePath::WindowManager};
    table.asks =
        QStringList{QStringLiteral("app/tablerec/JuxTableRecDialog.cpp:JuxTableRecDialog::JuxTableRecDialog"),
                    QStringLiteral("app/tablerec/JuxTableRecDialog.cpp:JuxTableRecDialog::mayCloseEdited"),
                    QString::fromLatin1(kConfirmOnClose)};
    add(table);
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
    copy.className = QStringLiteral("FormulaCopyMenu");
    copy.parent = QStringLiteral("formula");
    copy.is = [](const ShownWindow& w) { return w.popup && w.className == QLatin1String("FormulaCopyMenu"); };
    copy.open = [](CatalogSteps& steps) { return steps.hoverNamed(QStringLiteral("btnFormulaCopy")); };
    add(copy);
    // A formula chosen in the list, shown alone; the context menus of its row and of the
    // formula shown, made for each click.
    CatalogEntry first;
    first.name = QStringLiteral("formula.first");
    first.kind = CatalogKind::State;
    first.parent = QStringLiteral("formula");
    showsWindow(first, "JuxFormulaRecDialog");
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

// The image translation of a shot.
void addImageTranslationEntries(CatalogAdder& add)
{
    add(windowEntry("translation.image", "JuxTranslateDialog", directShot("Translate"),
                    NeedSession | NeedServices));
}

} // namespace velmo::test::catalogkit
