#pragma once

#include "../draw/AnimatedValue.h"
#include "../draw/Surface.h"
#include "../draw/UiElement.h"
#include "HostAttachment.h"
#include "InputContext.h"
#include "PathEditor.h"
#include "RepaintTracker.h"
#include "TransitionOverlay.h"
#include "WindowAccessibility.h"
#include "XConnection.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace juxui {

// The interface's window on the library's own X connection: its own undecorated top-level
// window (or a borrowed one of the setup program), the view child that shows the pages, one
// input-only child per element, the cross-fade overlay, focus and Tab order of our own, the
// one-line path editor, and the event handling of the modal loops. Everything is painted into
// one back buffer; a change of state repaints it whole, animations only what they move.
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
    // After a change the frame shows at once (the phase of the closing card).
    void repaint();
    // The bar moves (or its status line changes): only its area is painted again.
    void invalidateProgress();
    // A new progress value eases to its target while the window shows a progress page.
    bool easesProgress() const;
    xcb_window_t hostWindow() const { return m_host; }
    xcb_window_t viewWindow() const { return m_view; }
    xcb_window_t transitionWindow() const { return m_transition ? m_transition->window() : 0; }
    // What was sent to the view, for checking that animations send only what they move.
    RepaintTracker& repaints() { return m_repaint; }
    // The frame as the view was last painted.
    cairo_surface_t* backBuffer() const { return m_backBuffer.handle(); }

private:
    InterfaceWindow() = default;
    bool setUp(xcb_window_t host, bool owns, int dpi);
    void paint();
    void present(const DeviceRect& rect);
    // Keeps the frame on screen as the old frame of a cross-fade to what the change brings.
    void prepareCrossFade();
    // One step of every animation: what moved is marked for painting, values at their end snap.
    void tickAnimations(double now);
    void invalidateElement(int index);
    void invalidateEditor();
    void handle(xcb_generic_event_t* event);
    void handleKey(xcb_key_press_event_t* event);
    // A key after the input method: its keysym (0 for composed text alone) and text.
    void handleKeyPress(uint32_t sym, const std::string& text);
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
    // The tree follows the focus and the path box's text.
    void publishFocus();
    // After an edit of the path: repaint; the first change on page 10 enables the start button.
    void afterPathEdit(bool changed);
    int elementAt(xcb_window_t window) const;
    bool editorShown() const;
    bool animating(double now) const;
    double animationMs(double ms) const { return m_animations ? ms : 0.0; }
    void destroyElementWindows();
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
    bool m_hostMapped = false;
    bool m_shutdownRunning = false;
    bool m_fadePending = true;
    AnimatedValue m_fade;
    bool m_painted = false;
    std::unique_ptr<TransitionOverlay> m_transition;
    // A dialog or menu was open at the last rebuild: fades to or from one are shorter.
    bool m_hadOverlay = false;
    double m_crossFadeMs = 180.0;
    RepaintTracker m_repaint;
    HostAttachment m_attachment;
    float m_scale = 1.0f;
    int m_width = 720;
    int m_height = 480;
    std::vector<UiElement> m_elements;
    int m_focus = -1;    // element index, or kEditorFocus
    bool m_cues = false; // focus rings shown (keyboard use)
    int m_pressed = -1;
    PathEditor m_pathEditor;
    InputContext m_input;
    WindowAccessibility m_access;
    bool m_pathEdited = false;
    Surface m_backBuffer;
    static constexpr int kEditorFocus = -2;
};

} // namespace juxui
