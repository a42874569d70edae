#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QLabel>

class QVariantAnimation;

// A label that paints its pixmap turned about its centre: the loading spinner.
class JUXWIDGET_EXPORT RotatingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit RotatingLabel(QWidget* parent = nullptr);

    double angle() const { return mAngle; }
    void setAngle(double degrees);
    // One turn in three seconds, looping, driving this label; owned by `owner`, not started.
    QVariantAnimation* makeTurningAnimation(QObject* owner);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double mAngle = 0;
};
