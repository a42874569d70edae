#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QString>

class FloatPanel;
class TrigerEditItemUnredo;

// What the overlay needs of the annotation editor bound to it. ScreenShotEdit implements it and
// attaches itself to the view while it exists (ScreenShotView::setShotEdit); tests put a fake in
// its place. Without one the overlay's annotation commands report that no editor is available.
class ShotEditHook
{
public:
    virtual ~ShotEditHook();
    // The view's annotation command `where` found no editor bound (it binds once an area is chosen).
    static void logMissing(const char* where, bool userRequested);
    // An annotation tool is selected.
    virtual bool isEditMode() const = 0;
    virtual void setMarkBarVisible(bool visible) = 0;
    virtual bool isMarkBarVisible() const = 0;
    virtual void clearAllMark() = 0;
    virtual void setMarkItemReoperateEnable(bool enable) = 0;
    virtual bool isMarkItemReoperateEnable() const = 0;
    // A kind name such as "Arrow" or "Text".
    virtual void switchMarkEditTypeTo(const QString& editType) = 0;
    // True when the current tool took the colour.
    virtual bool applyColorToCurrentTool(const QColor& color) = 0;
    // The user has marks on the shot (a mark made by the program alone, the watermark, is none).
    virtual bool hasMarks() const { return false; }
    // The undo history the marks share with the shot's area; null without one.
    virtual TrigerEditItemUnredo* undoHistory() const { return nullptr; }
    // The annotations with their undo history for the screenshot history; empty without any.
    virtual QByteArray saveToHistory() { return QByteArray(); }
    // The cursor is over a visible layer of the annotation tool bar.
    virtual bool isCursorOverActionBar() const { return false; }
    // The tool bar's rectangle in the scene; empty without a bar.
    virtual QRect actionBarRect() const { return QRect(); }
    // The panel of the further finish buttons, or null.
    virtual FloatPanel* moreButtonsPanel() const { return nullptr; }
    // Finishes pending annotation work before the shot is exported.
    virtual void commitAutoMosaic() {}
    // False when the stored annotations were damaged.
    virtual bool loadFromHistory(const QByteArray& mark)
    {
        Q_UNUSED(mark);
        return false;
    }
};
