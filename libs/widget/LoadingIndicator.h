#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QWidget>

class QTimer;

// A small spinning arc, animated at 60 frames per second from construction.
class JUXWIDGET_EXPORT LoadingIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingIndicator(QWidget* parent = nullptr);
    ~LoadingIndicator() override;

    void setSize(int size);
    void setValue(int value);
    void setWidth(int width);
    int value() const { return mValue; }
    int angle() const { return mAngle; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onFrame();

    QColor mColor{QStringLiteral("#3388ff")};
    int mWidth = 4;
    int mValue = 70;
    int mSize = 20;
    int mAngle = 0;
    int mStep = 5;
    int mFps = 60;
    QTimer* mTimer;
};
