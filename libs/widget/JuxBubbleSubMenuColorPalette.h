#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QList>
#include <QWidget>

// A compact grid of round colour dots and one grey "no colour" dot on a dark rounded panel;
// the colour sub-menu of a bubble menu.
class JUXWIDGET_EXPORT JuxBubbleSubMenuColorPalette : public QWidget
{
    Q_OBJECT
public:
    explicit JuxBubbleSubMenuColorPalette(QWidget* parent = nullptr);

    // Colour names separated by ";"; unknown names are skipped.
    void setColorList(const QString& list);
    QList<QColor> colors() const { return mColors; }
    void setCurrentColor(const QColor& color);
    QColor currentColor() const { return mCurrentColor; }
    void clearSelection();
    void updatePixelRatioAndLayout();
    double pixelRatio() const { return mPixelRatio; }
    int hoveredIndex() const { return mHoveredIndex; }

    QRect getColorRect(int index) const;
    QRect getClearButtonRect() const;
    int getColorIndexAt(const QPoint& pos) const;

signals:
    void sigColorChanged(QColor color);
    void sigClearHighlight();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRect cellRect(int index) const;
    int scaled(int metric) const { return static_cast<int>(metric * mPixelRatio); }

    QList<QColor> mColors;
    QColor mCurrentColor;
    int mHoveredIndex = -1;
    double mPixelRatio = 1.0;
    int mDotSize = 22;
    int mDotSpacing = 12;
    int mMargin = 12;
    int mColumns = 6;
    int mCornerRadius = 20;
    int mBorderWidth = 1;
    int mRingWidth = 2;
    int mRingOffset = 3;
    double mClearMarkInset = 0.25;
};
