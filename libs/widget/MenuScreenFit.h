#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class QMenu;
class QScreen;

// Keeps a menu in one column on a screen too low for it: each time it is about to show, its
// rows are set closer where that makes it fit the work area, and a menu that still does not fit
// scrolls instead of breaking into columns that run past the screen's side. A submenu that Qt
// puts over its parent's entries (at the screen's side, where the two are wider than the screen)
// opens beside the parent instead, on the side with more room.
class JUXWIDGET_EXPORT MenuScreenFit : public QObject
{
    Q_OBJECT
public:
    // The fit lives as long as the menu.
    static void attach(QMenu* menu);

    bool isCompact() const { return mCompact; }

    // Where a submenu Qt placed at `placed` goes beside its parent menu in the work area: left of
    // the parent where it fits there, else on the side with more room, kept inside the area (so
    // over the parent only by what the area lacks); `placed` as it is when it does not cover the
    // parent.
    static QPoint besideParent(const QRect& parent, const QRect& placed, const QRect& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MenuScreenFit(QMenu* menu);
    void fit(const QScreen* screen);
    void setRules(const QString& rules);
    void placeBesideParent();

    QMenu* mMenu;
    QString mRules;
    bool mCompact = false;
};
