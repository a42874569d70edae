#include "SharedState.h"

namespace juxui {

namespace {

SharedState g_state;

} // namespace

SharedState& state()
{
    return g_state;
}

void notifyHost()
{
    if (g_state.hostNotify) {
        g_state.hostNotify();
    }
}

} // namespace juxui
