#pragma once

#include <QChar>
#include <QKeySequence>
#include <QList>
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

    BtnActionInfo() = default;
    BtnActionInfo(const BtnActionInfo&) = default;
    BtnActionInfo& operator=(const BtnActionInfo&) = default;
    virtual ~BtnActionInfo() = default;

    QChar icon;
    QVariant id;
    int flags = AreaBar;
    const char* text = ""; // untranslated
    int shortcutId = -1;   // -1: no shortcut in the tool tip
    QString shortcutClass; // empty: the common built-in shortcuts

    // The area of the flags; anything but the three known areas counts as the bar.
    int area() const;
    int order() const { return flags & kOrderMask; }

    // A descriptor kept in a setting writes the setting instead (which then writes the field).
    virtual void setFlags(int value);
    void setFlag(int mask, bool on);
    // The current key of the button's built-in shortcut; empty without one.
    virtual QKeySequence keySequence() const;
};

// The descriptors of one area (unknown areas read as the bar) by ascending order; equal orders
// keep their list order.
QList<BtnActionInfo*> btnActionInfosOfArea(const QList<BtnActionInfo*>& infos, int area);
