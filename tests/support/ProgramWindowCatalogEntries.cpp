// The entries of the program window catalogue (ProgramWindowCatalog.h): the windows, the
// states of windows that hold popups, and the popups, each area's from a file of its own
// (Catalog<Area>Entries.cpp), listed here in the catalogue's order.
#include "support/CatalogEntryKit.h"
#include "support/ProgramWindowCatalogParts.h"

namespace velmo::test {

QList<CatalogEntry> buildProgramWindowCatalog()
{
    using namespace catalogkit;
    QList<CatalogEntry> all;
    CatalogAdder add(all);
    addOverlayEntries(add);
    addImageEditEntries(add);
    addImagePinEntries(add);
    addSaveEntries(add);
    addTranslationEntries(add);
    addOcrEntries(add);
    addTableAndFormulaEntries(add);
    addRecordingEntries(add);
    addSettingsEntries(add);
    addSettingsQuestionEntries(add);
    addOtherPinEntries(add);
    // After every pin: each pin's menu opens from its pin.
    addPinMenuEntries(add);
    addImageTranslationEntries(add);
    addLongAndCustomShotEntries(add);
    addClosingQuestionEntries(add);
    addSignInEntries(add);
    addCountdownAndPrintEntries(add);
    addPlaybackEntries(add);
    addPinGroupEntries(add);
    addDesktopEntries(&all);
    return all;
}

std::function<bool(const ShownWindow&)> catalogWindowOfClass(const char* className, const char* title)
{
    return catalogkit::windowOfClass(className, title);
}

CatalogEntry catalogSubmenu(const QString& parent, const char* name, const char* menuObject, const char* item)
{
    return catalogkit::submenuEntry(parent, name, menuObject, item);
}

} // namespace velmo::test
