#pragma once

#include <QFrame>

// The waiting face's frame: a ring in a blue-to-violet gradient, nothing inside.
class GradientBorderFrame : public QFrame
{
    Q_OBJECT
public:
    explicit GradientBorderFrame(QWidget* parent = nullptr) : QFrame(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};
