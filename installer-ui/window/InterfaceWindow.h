#pragma once

#include "PathEditor.h"
#include "XConnection.h"
#include "../draw/Surface.h"
#include "../draw/AnimatedValue.h"
#include "../draw/UiElement.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace juxui {

// The interface's window on the library's own X connection: its own undecorated top-level
// window (or a borrowed one of the setup program), the view child that shows the pages, one
// input-only child per element, focus and Tab order of our own, the one-line path editor, and
// the event handling of the modal loops. Everything is painted into one back buffer.
class InterfaceWindow
{
public:
    ~InterfaceWindow();

    // The interface in use, or null.
    static InterfaceWindow* current();
    // JuxUI_Create / JuxUI_Attach; 1 when the view exists.
    static int create(int32_t page, int dpi);
    static int attach(uint32_t host, int dpi);
    // Ends the interface (fades nothing: the window is hidden and destroyed).
    static void destroy();
    // Handles what the X server sent since the last call (the setup program's own loop cannot
    // see our connection).
    static void pumpCurrent();

    void show();
    void beginClose();
    // After a change of page, dialog, menu, language, flags or texts: new elements, full paint.
    void rebuild();
    int runModal();
    int confirm(int32_t dialog);
    bool dismissMenu();
    // Handles pending events; with `waitMs` above 0 first waits up to that long for one.
    void pump(int waitMs);

    // Used by the actions.
    void perform(int32_t action);
    void minimize();
    void focusAction(int32_t action);
    void closeTitleMenu();
    void openTitleMenu(float x, float y);
    void animateChecks(int32_t action, float target);
    bool closing() const { return m_closing; }
    bool alive() const;
    bool pathEdited() const { return m_pathEdited; }
    // While running copies are closed, Esc dismisses nothing.
    void setShutdownRunning(bool running) { m_shutdownRunning = running; }
    void repaint() { paint(); }
    xcb_window_t hostWindow() const { return m_host; }
    xcb_window_t viewWindow() const { return m_view; }

private:
    InterfaceWindow() = default;
    bool setUp(xcb_window_t host, bool owns, int dpi);
    void paint();
    void putImage(cairo_surface_t* frame);
    // Keeps the frame on screen as the old frame of a cross-fade to what the change brings.
    void prepareCrossFade();
    void handle(xcb_generic_event_t* event);
    void handleKey(xcb_key_press_event_t* event);
    bool handleEditorKey(uint32_t sym, const std::string& text);
    void handleButton(xcb_button_press_event_t* event, bool press);
    void handleCrossing(xcb_window_t window, bool entered);
    void requestClose();
    void escape(bool inModalLoop);
    void moveFocus(bool backwards);
    void setFocus(int index);
    void setCues(bool shown);
    void pasteClipboard();
    void insertText(const std::u16string& text);
    // After an edit of the path: repaint; the first change on page 10 enables the start button.
    void afterPathEdit(bool changed);
    void startDrag(int16_t rootX, int16_t rootY);
    int elementAt(xcb_window_t window) const;
    bool editorShown() const;
    bool animating(double now) const;
    double animationMs(double ms) const { return m_animations ? ms : 0.0; }
    void destroyElementWindows();
    void applyShape();
    // _NET_WM_WINDOW_OPACITY of the host, 0..1 (shown only under a compositing manager).
    void setOpacity(double value);
    static bool readAnimationsSetting();

    XConnection m_x;
    xcb_window_t m_host = 0;
    xcb_window_t m_view = 0;
    xcb_window_t m_editor = 0;
    bool m_owns = false;
    bool m_hostGone = false;
    bool m_closing = false;
    bool m_animations = true;
    bool m_needsPaint = true;
    bool m_wasAnimating = false;
    bool m_shutdownRunning = false;
    bool m_fadePending = true;
    AnimatedValue m_fade;
    AnimatedValue m_blend;
    bool m_painted = false;
    Surface m_oldFrame;
    Surface m_composed;
    float m_scale = 1.0f;
    int m_width = 720;
    int m_height = 480;
    std::vector<UiElement> m_elements;
    int m_focus = -1;      // element index, or kEditorFocus
    bool m_cues = false;   // focus rings shown (keyboard use)
    int m_pressed = -1;
    PathEditor m_pathEditor;
    bool m_pathEdited = false;
    Surface m_backBuffer;
    static constexpr int kEditorFocus = -2;
};

} // namespace juxui
