#pragma once

#include "widget2/BaseWidget.h"

namespace JuxWidget2 {

// A thin dashed separator line, horizontal or vertical, stretched by layouts along its
// orientation. It never takes focus or mouse input.
class JUXWIDGET2_EXPORT Divider : public BaseWidget
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY sigOrientationChanged)
    Q_PROPERTY(double lineOpacity READ lineOpacity WRITE setLineOpacity NOTIFY sigLineOpacityChanged)
public:
    explicit Divider(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);
    ~Divider() override;

    Qt::Orientation orientation() const { return mOrientation; }
    void setOrientation(Qt::Orientation orientation);
    double lineOpacity() const { return mLineOpacity; }
    // Non-finite becomes 1.0; others are clamped to 0..1.
    void setLineOpacity(double opacity);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void sigOrientationChanged(Qt::Orientation orientation);
    void sigLineOpacityChanged(double opacity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateSizePolicy();

    Qt::Orientation mOrientation;
    double mLineOpacity = 1.0;
};

} // namespace JuxWidget2
