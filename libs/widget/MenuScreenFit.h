#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QObject>

class QMenu;
class QScreen;

// Keeps a menu in one column on a screen too low for it: each time it is about to show, its
// rows are set closer where that makes it fit the work area, and a menu that still does not fit
// scrolls instead of breaking into columns that run past the screen's side.
class JUXWIDGET_EXPORT MenuScreenFit : public QObject
{
    Q_OBJECT
public:
    // The fit lives as long as the menu.
    static void attach(QMenu* menu);

    bool isCompact() const { return mCompact; }

private:
    explicit MenuScreenFit(QMenu* menu);
    void fit(const QScreen* screen);
    void setRules(const QString& rules);

    QMenu* mMenu;
    QString mRules;
    bool mCompact = false;
};
