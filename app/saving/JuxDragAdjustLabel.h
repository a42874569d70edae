#pragma once

#include <QLabel>
#include <QPointer>

class JuxValueInputWithLabel;

// "W", "H" or "%": dragging it sideways changes its number field, one step per two pixels.
class JuxDragAdjustLabel : public QLabel
{
    Q_OBJECT
public:
    explicit JuxDragAdjustLabel(const QString& text, QWidget* parent = nullptr);
    void setTarget(JuxValueInputWithLabel* target);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<JuxValueInputWithLabel> mTarget;
    bool mDragging = false;
    QPoint mPressPos;
    int mStartValue = 0;
    int mPixelsPerStep = 2;
};
