// Fuzz target: the cursor snapshot stored with a screenshot. Any bytes load as a cursor (empty
// when damaged); a loaded cursor dumped again loads with the same position, area and hotspot.
#include "FuzzGuiApplication.h"
#include "FuzzSupport.h"

#include "screenmanager/JuxCursorPixmap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    velmo_fuzz::ensureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QSharedPointer<JuxCursorPixmap> cursor = JuxCursorPixmap::load(velmo_fuzz::inputBytes(data, size));
    VELMO_FUZZ_CHECK(cursor);
    const QByteArray dumped = cursor->dump();
    const QSharedPointer<JuxCursorPixmap> again = JuxCursorPixmap::load(dumped);
    VELMO_FUZZ_CHECK(again->pos() == cursor->pos());
    VELMO_FUZZ_CHECK(again->rect() == cursor->rect());
    VELMO_FUZZ_CHECK(again->hotSpot() == cursor->hotSpot());
    VELMO_FUZZ_CHECK(again->getMousePixmap().size() == cursor->getMousePixmap().size());
    return 0;
}
