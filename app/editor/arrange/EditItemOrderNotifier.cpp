#include "editor/arrange/EditItemOrderNotifier.h"

EditItemOrderNotifier* EditItemOrderNotifier::instance()
{
    static EditItemOrderNotifier notifier;
    return &notifier;
}
