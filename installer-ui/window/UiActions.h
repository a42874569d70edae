#pragma once

#include <cstdint>

namespace juxui {

class InterfaceWindow;

// What each element's action does: queued for the setup program, done here (options, menus,
// list paging, window buttons, error details, home page, log export), answering a dialog, or
// ending the modal loop.
class UiActions
{
public:
    static void perform(InterfaceWindow& window, int32_t action);

private:
    static bool local(InterfaceWindow& window, int32_t action);
    static bool endsModalLoop(InterfaceWindow& window, int32_t action);
};

} // namespace juxui
