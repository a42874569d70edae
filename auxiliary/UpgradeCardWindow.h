#pragma once

#include <string>

struct xcb_connection_t;

// The "Velmo is Upgrading" card on X11: an undecorated notice with rounded (shaped) corners in
// the lower right of the work area, drawn with cairo and pango. Used by one thread only.
class UpgradeCardWindow
{
public:
    UpgradeCardWindow() = default;
    ~UpgradeCardWindow();
    UpgradeCardWindow(const UpgradeCardWindow&) = delete;
    UpgradeCardWindow& operator=(const UpgradeCardWindow&) = delete;

    bool create();
    int connectionFd() const;
    void show();
    bool shown() const { return m_shown; }
    void advanceSpinner();
    // Handles queued X events; false when the connection broke.
    bool processEvents();

    static int ScreenDpi(const std::string& resourceManager);
    static bool ChineseTexts();

private:
    void paint();
    void applyShape();
    void placeAtWorkAreaCorner();

    xcb_connection_t* m_connection = nullptr;
    unsigned m_window = 0;
    unsigned m_root = 0;
    void* m_visual = nullptr;
    int m_dpi = 96;
    int m_width = 280;
    int m_height = 76;
    int m_spinnerStep = 0;
    bool m_shown = false;
};
