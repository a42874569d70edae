#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// What the overlay needs of the annotation editor bound to it. ScreenShotEdit implements it and
// attaches itself to the view while it exists (ScreenShotView::setShotEdit); tests put a fake in
// its place. Without one the overlay's annotation commands report that no editor is available.
class ShotEditHook
{
public:
    virtual ~ShotEditHook();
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
    // The annotations with their undo history for the screenshot history; empty without any.
    virtual QByteArray saveToHistory() { return QByteArray(); }
    // False when the stored annotations were damaged.
    virtual bool loadFromHistory(const QByteArray& mark)
    {
        Q_UNUSED(mark);
        return false;
    }
};
