#pragma once

#include <QLabel>

// A label that paints its pixmap turned about its centre: the loading spinner.
class RotatingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit RotatingLabel(QWidget* parent = nullptr);

    double angle() const { return mAngle; }
    void setAngle(double degrees);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double mAngle = 0;
};
