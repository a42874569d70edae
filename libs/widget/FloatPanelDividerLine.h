#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QWidget>

// The dashed horizontal separator between groups inside a float panel; dash and gap are given in
// pixels whatever the line width, the colour is the style sheet's "color".
class JUXWIDGET_EXPORT FloatPanelDividerLine : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double dashLength READ dashLength WRITE setDashLength)
    Q_PROPERTY(double gapLength READ gapLength WRITE setGapLength)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(double horizontalPadding READ horizontalPadding WRITE setHorizontalPadding)
    Q_PROPERTY(double verticalPadding READ verticalPadding WRITE setVerticalPadding)
public:
    explicit FloatPanelDividerLine(QWidget* parent = nullptr);

    double dashLength() const { return mDashLength; }
    void setDashLength(double length);
    double gapLength() const { return mGapLength; }
    void setGapLength(double length);
    double lineWidth() const { return mLineWidth; }
    void setLineWidth(double width);
    double horizontalPadding() const { return mHorizontalPadding; }
    void setHorizontalPadding(double padding);
    double verticalPadding() const { return mVerticalPadding; }
    void setVerticalPadding(double padding);

    // The pen the line is drawn with.
    QPen linePen() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double mDashLength = 4.0;
    double mGapLength = 3.0;
    double mLineWidth = 1.0;
    double mHorizontalPadding = 0.0;
    double mVerticalPadding = 0.0;
};
