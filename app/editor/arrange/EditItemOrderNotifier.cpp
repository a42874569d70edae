#include "editor/arrange/EditItemOrderNotifier.h"
#include "utils/AppBound.h"

EditItemOrderNotifier* EditItemOrderNotifier::instance()
{
    return AppBound<EditItemOrderNotifier>::get([] { return new EditItemOrderNotifier; });
}
