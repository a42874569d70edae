// systemutils_test_window CLASS TITLE X Y WIDTH HEIGHT RRGGBB [above] [fullscreen] [menu]
// Maps one window filled with the colour, prints its id and stays until stdin closes. With
// "menu" it also opens a popup menu as toolkits do (override-redirect, typed as a popup menu,
// holding the keyboard) that closes on Escape.
#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 8) {
        std::fprintf(stderr, "usage: %s CLASS TITLE X Y WIDTH HEIGHT RRGGBB [above] [fullscreen]\n", argv[0]);
        return 2;
    }
    const std::string cls = argv[1];
    const std::string title = argv[2];
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    const int w = std::atoi(argv[5]);
    const int h = std::atoi(argv[6]);
    const uint32_t colour = uint32_t(std::strtoul(argv[7], nullptr, 16));
    bool above = false;
    bool fullscreen = false;
    bool menu = false;
    for (int i = 8; i < argc; ++i) {
        above = above || std::strcmp(argv[i], "above") == 0;
        fullscreen = fullscreen || std::strcmp(argv[i], "fullscreen") == 0;
        menu = menu || std::strcmp(argv[i], "menu") == 0;
    }

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // The server hands a new client the id range of one that just left, and the window manager
    // may still be tidying up after that client's window; a window id of its own avoids the mix-up.
    for (int i = getpid() % 997; i > 0; --i) {
        xcb_generate_id(c);
    }
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {colour, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(x), int16_t(y), uint16_t(w),
                      uint16_t(h), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);

    // WM_CLASS is "instance\0class\0".
    std::string wmClass = cls;
    wmClass += '\0';
    wmClass += cls;
    wmClass += '\0';
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        uint32_t(wmClass.size()), wmClass.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 8,
                        uint32_t(title.size()), title.data());
    const uint32_t pid = uint32_t(getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1,
                        &pid);
    char host[256] = {};
    gethostname(host, sizeof(host) - 1);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                        uint32_t(std::strlen(host)), host);
    xcb_size_hints_t hints = {};
    xcb_icccm_size_hints_set_position(&hints, 1, x, y);
    xcb_icccm_size_hints_set_size(&hints, 1, w, h);
    xcb_icccm_set_wm_normal_hints(c, window, &hints);
    std::vector<xcb_atom_t> states;
    if (above) {
        states.push_back(atom(c, "_NET_WM_STATE_ABOVE"));
    }
    if (fullscreen) {
        states.push_back(atom(c, "_NET_WM_STATE_FULLSCREEN"));
        const uint32_t bypass = 1;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_BYPASS_COMPOSITOR"),
                            XCB_ATOM_CARDINAL, 32, 1, &bypass);
    }
    if (!states.empty()) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                            uint32_t(states.size()), states.data());
    }
    xcb_map_window(c, window);
    xcb_flush(c);
    std::printf("%u\n", window);
    std::fflush(stdout);

    xcb_window_t popup = XCB_NONE;
    xcb_keycode_t escape = 0;
    if (menu) {
        const xcb_setup_t* setup = xcb_get_setup(c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
        if (map) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
            for (int i = 0; i < count * map->keysyms_per_keycode && escape == 0; ++i) {
                if (syms[i] == 0xff1b) {
                    escape = xcb_keycode_t(setup->min_keycode + i / map->keysyms_per_keycode);
                }
            }
            std::free(map);
        }
        popup = xcb_generate_id(c);
        const uint32_t popupValues[] = {0xffffff, 1, XCB_EVENT_MASK_KEY_PRESS};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, popup, screen->root, int16_t(x + 20), int16_t(y + 40), 150,
                          100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, popupValues);
        const xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE_POPUP_MENU");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, popup, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                            32, 1, &type);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, popup, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32,
                            1, &window);
        xcb_map_window(c, popup);
        xcb_flush(c);
        // A menu takes the keyboard while it is open; keep trying until the server grants it.
        for (int i = 0; i < 200; ++i) {
            xcb_grab_keyboard_reply_t* grab = xcb_grab_keyboard_reply(
                c, xcb_grab_keyboard(c, 1, popup, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                nullptr);
            const bool granted = grab && grab->status == XCB_GRAB_STATUS_SUCCESS;
            std::free(grab);
            if (granted) {
                break;
            }
            usleep(10000);
        }
    }

    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {xcb_get_file_descriptor(c), POLLIN, 0}};
    while (poll(fds, 2, -1) >= 0) {
        if (fds[0].revents != 0) {
            char buffer[64];
            if (read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0) {
                break;
            }
        }
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if (popup != XCB_NONE && (e->response_type & 0x7f) == XCB_KEY_PRESS &&
                reinterpret_cast<xcb_key_press_event_t*>(e)->detail == escape) {
                xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
                xcb_unmap_window(c, popup);
                xcb_flush(c);
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c)) {
            break;
        }
    }
    xcb_disconnect(c);
    return 0;
}
