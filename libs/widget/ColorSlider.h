#pragma once

#include <QBrush>
#include <QColor>
#include <QWidget>

// A horizontal track with a round handle at a position from 0 to 1.
class ColorSlider : public QWidget
{
    Q_OBJECT
public:
    explicit ColorSlider(QWidget* parent = nullptr);

    double value = 0.0;
    QColor handleColor;
    double scale = 1.0;
    double margin = 8.0;

    QSize sizeHint() const override;

public slots:
    virtual void setScale(double scale);

protected:
    virtual void drawTrack(QPainter* painter, const QRect& track) = 0;
    virtual void onValueChanged() = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pickAt(const QPoint& pos);
};

class ColorHueSlider : public ColorSlider
{
    Q_OBJECT
public:
    explicit ColorHueSlider(QWidget* parent = nullptr);
    void setHue(double hue);
    double hue() const { return mHue; }

signals:
    void sigHueChanged(double hueFs);

protected:
    void drawTrack(QPainter* painter, const QRect& track) override;
    void onValueChanged() override;

private:
    double mHue = 0.0;
};

class ColorOpacitySlider : public ColorSlider
{
    Q_OBJECT
public:
    explicit ColorOpacitySlider(QWidget* parent = nullptr);
    void refreshHandleColor();
    void setScale(double scale) override;

    qint16 opacity = 0;
    QColor baseColor;

signals:
    void sigOpacityChanged(int opacity);

protected:
    void drawTrack(QPainter* painter, const QRect& track) override;
    void onValueChanged() override;

private:
    QBrush mChecker;
};
