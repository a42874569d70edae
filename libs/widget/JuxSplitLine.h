#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QFrame>

// A horizontal separator line across the widget, inset by the horizontal margin.
class JUXWIDGET_EXPORT JuxSplitLine : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(int lineWidth READ getLineWidth WRITE setWidth)
    Q_PROPERTY(int verticalMargin READ getVerticalMargin WRITE setVerticalMargin)
    Q_PROPERTY(int horizontalMargin READ getHorizontalMargin WRITE setHorizontalMargin)
public:
    explicit JuxSplitLine(QWidget* parent = nullptr);

    void setLineColor(QColor color) { mLineColor = color; }
    void setWidth(int width) { mLineWidth = width; }
    void setHorizontalMargin(int margin) { mHorizontalMargin = margin; }
    void setVerticalMargin(int margin);
    QColor getLineColor() const { return mLineColor; }
    int getLineWidth() const { return mLineWidth; }
    int getVerticalMargin() const { return mVerticalMargin; }
    int getHorizontalMargin() const { return mHorizontalMargin; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mLineColor = Qt::red;
    int mLineWidth = 1;
    int mVerticalMargin = 0;
    int mHorizontalMargin = 0;
};
