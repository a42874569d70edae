#pragma once

// What the files of the program window catalogue's entries share (ProgramWindowCatalogEntries.cpp
// puts them together): the ways of telling a window or popup, of making an entry and of opening
// it, and each area's entries in the order the catalogue lists them.

#include "support/ProgramWindowCatalog.h"

#include <functional>
#include <utility>

namespace velmo::test::catalogkit {

using Match = std::function<bool(const ShownWindow&)>;
using Step = std::function<bool(CatalogSteps&)>;

// The box ConfirmOnClose and ConfirmWithTitle ask in.
constexpr char kConfirmOnClose[] = "app/base/DialogUtils.cpp:confirm";

// A step's wait: the program answers at once.
constexpr int kStepMs = 15000;

inline QLatin1String l1(const char* text)
{
    return QLatin1String(text);
}

// The catalogue as it is made: entries in order, parents before their children.
class CatalogAdder
{
public:
    explicit CatalogAdder(QList<CatalogEntry>& entries) : mEntries(entries) {}
    CatalogEntry* operator()(CatalogEntry e)
    {
        mEntries.append(std::move(e));
        return &mEntries.last();
    }
    const QList<CatalogEntry>& entries() const { return mEntries; }

private:
    QList<CatalogEntry>& mEntries;
};

// A window of the class (and, when given, the title) that is no popup.
Match windowOfClass(const char* className, const char* title = nullptr);
// The entry's window is one of the class (and title).
void showsWindow(CatalogEntry& e, const char* className, const char* title = nullptr);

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

Match popupMatch(const PopupKey& key, const QString& rootClass);

enum class OpenBy
{
    Click,
    ClickArrow, // an editable box opens its list from its arrow only
    Hover,
};

// Opens a popup from its opener, found through the popups the program holds.
Step openFromOpener(const Match& popup, OpenBy by);
// A menu opened by a widget the program names (a button with a menu, a drop-down button).
Step clickToOpen(const QString& name, const char* windowClass = nullptr);
// A window of its own, of the class, and the steps that open it.
CatalogEntry windowEntry(const char* name, const char* windowClass, Step open, unsigned needs = NeedNothing);
// A popup of a window, opened from its opener as the program holds it.
CatalogEntry popupEntry(const QString& parent, const char* name, const PopupKey& key, const char* rootClass,
                        OpenBy by);
// A menu a button the program names opens (a click), or a right click on a widget it names.
CatalogEntry menuEntry(const QString& parent, const char* name, const char* menuObject, const char* button,
                       int mouseButton = 1);
// A submenu opened by the pointer over its entry in the open menu.
CatalogEntry submenuEntry(const QString& parent, const char* name, const char* menuObject, const char* item);
// A question the entry `parent` asks (a message box titled `title`), made at `asks`.
CatalogEntry questionEntry(const QString& parent, const char* name, const char* title,
                           const QStringList& asks, Step open);

// Whether the named tool button or menu entry shows checked in the last answer.
bool checkedNamed(CatalogSteps& steps, const QString& name, const QString& role);
// A screenshot of the middle of the screen with the overlay and an action, the area dragged.
Step overlayShot(const char* action, QRect area = QRect());
// A direct shot of an area, handed to the action without the overlay.
Step directShot(const char* action);
// A click on the pin (the one the entry of that name opened, where it names one), until it has
// A picture pinned from a file, once the pin shows.
bool pinPictureShown(CatalogSteps& steps, const QString& name, QSize size);
// the keys.
bool keysToPin(CatalogSteps& steps, const char* pinClass, const QString& pinEntry = QString());

// A canvas with its tool bar shown: every tool as a state of its own, each with its options'
// popups, the tool groups' menus and the colour picker of the palette (CatalogCanvasEntries.cpp).
void addCanvas(CatalogAdder& add, const QString& canvas, const char* rootClass);

// Each area's entries (Catalog<Area>Entries.cpp).
void addOverlayEntries(CatalogAdder& add);
void addImageEditEntries(CatalogAdder& add);
void addSaveEntries(CatalogAdder& add);
void addLongAndCustomShotEntries(CatalogAdder& add);
void addCountdownAndPrintEntries(CatalogAdder& add);
void addImagePinEntries(CatalogAdder& add);
void addOtherPinEntries(CatalogAdder& add);
void addPinMenuEntries(CatalogAdder& add);
void addPinGroupEntries(CatalogAdder& add);
void addTranslationEntries(CatalogAdder& add);
void addOcrEntries(CatalogAdder& add);
void addTableAndFormulaEntries(CatalogAdder& add);
void addImageTranslationEntries(CatalogAdder& add);
void addRecordingEntries(CatalogAdder& add);
void addPlaybackEntries(CatalogAdder& add);
void addSettingsEntries(CatalogAdder& add);
void addSettingsQuestionEntries(CatalogAdder& add);
void addClosingQuestionEntries(CatalogAdder& add);
void addSignInEntries(CatalogAdder& add);
// The desktop's own: the tray icon's menu and the desktop bar, as a toolbar and as its ball
// (ProgramWindowCatalogDesktop.cpp).
void addDesktopEntries(CatalogAdder& add);

} // namespace velmo::test::catalogkit
