#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QObject>

class QWidget;

// Keeps the vertical scroll handle of a scroll area invisible until the mouse is over the area.
class JUXWIDGET_EXPORT AttachScrollWhenHover : public QObject
{
    Q_OBJECT
public:
    static void attach(QWidget* widget);
    explicit AttachScrollWhenHover(QWidget* widget);
    ~AttachScrollWhenHover() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHandleHidden(bool hidden);
};
