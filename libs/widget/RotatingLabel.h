#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QLabel>

// A label that paints its pixmap turned about its centre: the loading spinner.
class JUXWIDGET_EXPORT RotatingLabel : public QLabel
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
