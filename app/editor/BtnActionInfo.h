#pragma once

#include <QChar>
#include <QString>
#include <QVariant>

// One finishing button of an action bar: glyph, what it does, where it stands and the built-in
// shortcut its tool tip names.
struct BtnActionInfo
{
    enum Area
    {
        AreaBar = 256,
        AreaPanel = 512,
        AreaHidden = 768,
    };
    static constexpr int kAreaMask = 0xFF00;
    static constexpr int kOrderMask = 0xFF;
    // In the panel area: the button that stands for the panel.
    static constexpr int kPanelButtonFlag = 0x10000;

    QChar icon;
    QVariant id;
    int flags = AreaBar;
    const char* text = ""; // untranslated
    int shortcutId = -1;   // -1: no shortcut in the tool tip
    QString shortcutClass; // empty: the common built-in shortcuts

    // The area of the flags; anything but the three known areas counts as the bar.
    int area() const;
    int order() const { return flags & kOrderMask; }
};
