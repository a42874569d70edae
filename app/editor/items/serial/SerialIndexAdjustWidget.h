#pragma once

#include <QWidget>

class QPushButton;

// Two small stacked arrow buttons beside the marker badge that step the next number up and down.
class SerialIndexAdjustWidget : public QWidget
{
    Q_OBJECT
public:
    // `scale` <= 0 counts as 1.
    SerialIndexAdjustWidget(int height, double scale, QWidget* parent);

    QPushButton* increaseButton() const { return mIncrease; }
    QPushButton* decreaseButton() const { return mDecrease; }

private:
    QPushButton* mIncrease = nullptr;
    QPushButton* mDecrease = nullptr;
};
