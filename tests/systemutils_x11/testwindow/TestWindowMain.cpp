// systemutils_test_window CLASS TITLE X Y WIDTH HEIGHT RRGGBB [above] [fullscreen]
// Maps one window filled with the colour, prints its id and stays until stdin closes.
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
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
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
    for (int i = 8; i < argc; ++i) {
        above = above || std::strcmp(argv[i], "above") == 0;
        fullscreen = fullscreen || std::strcmp(argv[i], "fullscreen") == 0;
    }

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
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
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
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
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_BYPASS_COMPOSITOR"), XCB_ATOM_CARDINAL,
                            32, 1, &bypass);
    }
    if (!states.empty()) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                            uint32_t(states.size()), states.data());
    }
    xcb_map_window(c, window);
    xcb_flush(c);
    std::printf("%u\n", window);
    std::fflush(stdout);

    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {xcb_get_file_descriptor(c), POLLIN, 0}};
    while (poll(fds, 2, -1) >= 0) {
        if (fds[0].revents != 0) {
            char buffer[64];
            if (read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0) {
                break;
            }
        }
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            std::free(e);
        }
        if (xcb_connection_has_error(c)) {
            break;
        }
    }
    xcb_disconnect(c);
    return 0;
}
