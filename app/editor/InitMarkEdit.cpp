#include "editor/InitMarkEdit.h"

#include "base/StreamMetaTypes.h"
#include "editor/EditItemMeta.h"
#include "editor/MarkConfigBase.h"

void initMarkEdit()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    RegisterStreamMetaTypes();
    initMarkConfig();
    EditItemMeta::registerBuiltInKinds();
    EditItemMeta::initEditItemOrder();
}
