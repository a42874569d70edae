#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QPainterPath>
#include <QWidget>

class QFrame;

// A frameless speech-bubble window above a target rectangle, its tail pointing down at it.
class JUXWIDGET_EXPORT BubbleFrame : public QWidget
{
    Q_OBJECT
public:
    explicit BubbleFrame(const QRect& target, QWidget* parent = nullptr);

    void afterLayout();
    QFrame* contentFrame() const { return mContent; }
    QPainterPath bubblePath() const { return mPath; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFrame* mContent;
    QColor mBorderColor{128, 128, 128, 180};
    QColor mBackgroundColor;
    QRect mTarget;
    int mShadowMargin;
    int mTailSize;
    QPainterPath mPath;
    double mPixelRatio;
};
