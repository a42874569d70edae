#pragma once

#include "actionsbar/JuxActionsBarGlobal.h"

#include <QPoint>
#include <QPushButton>

class ActionsBar;

// The drag handle every bar carries in its first layer: dragging it places the bar by hand, a
// double-click returns it to automatic placement.
class JUXACTIONSBAR_EXPORT MoveMarker : public QPushButton
{
    Q_OBJECT
public:
    MoveMarker(ActionsBar* bar, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ActionsBar* mBar;
    QPoint mPressBarPos;
    QPoint mPressCursorPos;
};
