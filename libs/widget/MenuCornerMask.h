#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QObject>

class QMenu;

// Without a compositing manager the see-through corners of a rounded menu show black: the menu
// is then cut to its rounded outline whenever it is shown or resized.
class JUXWIDGET_EXPORT MenuCornerMask : public QObject
{
    Q_OBJECT
public:
    // Owned by the menu; does nothing while a compositing manager runs.
    static void install(QMenu* menu, int radius);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MenuCornerMask(QMenu* menu, int radius);

    int m_radius;
};
