// The entries of the program window catalogue (ProgramWindowCatalog.h): the windows, the
// states of windows that hold popups, and the popups, each area's from a file of its own
// (Catalog<Area>Entries.cpp), listed here in the catalogue's order.
#include "support/CatalogEntryKit.h"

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
    addDesktopEntries(add);
    return all;
}

} // namespace velmo::test
