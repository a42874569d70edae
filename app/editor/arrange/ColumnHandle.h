#pragma once

#include "platform/kits/JuxIconLabel.h"

#include <QPoint>

// The grip on top of a tool column: drags of it reorder the columns of the tool-bar dialog.
class ColumnHandle : public JuxIconLabel
{
    Q_OBJECT
public:
    explicit ColumnHandle(QWidget* parent);

    double rotation() const { return mRotation; }
    void setRotation(double degrees);

signals:
    void sigDragStarted();
    void sigDragging(QPoint globalPos);
    void sigDragFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double mRotation = 0.0;
    QPoint mPressPos;
    bool mDragging = false;
};
