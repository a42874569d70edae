#pragma once

#include <QPushButton>

// One checkable badge style in the marker tool's style panel, drawn as a preview of the next
// marker.
class SerialStyleButton : public QPushButton
{
    Q_OBJECT
public:
    SerialStyleButton(double scale, int style, QWidget* parent);

    int style() const { return mStyle; }
    int number() const { return mNumber; }
    void setNumber(int number);

signals:
    void sigStyleChanged(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mStyle = 0;
    int mNumber = 1;
};
