#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QWidget>

class QTimer;

// A dark rounded card with a ring of fading dashes and a caption. It centres itself in its parent,
// falls back to half size when the parent is small and hides when even that does not fit.
class JUXWIDGET_EXPORT LoadingLabel : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingLabel(QString text, QWidget* parent = nullptr);
    ~LoadingLabel() override;

    double fitScale() const { return mFitScale; }
    bool fits() const { return mFits; }
    bool isAnimating() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize sizeFor(double factor) const;
    void calculateSize();
    void centre();
    void onFrame();

    int mSpinnerSize = 40;
    int mDashWidth = 6;
    int mFontSize = 14;
    int mLeftPadding = 20;
    int mTopPadding = 16;
    int mRightPadding = 20;
    int mBottomPadding = 14;
    int mSpacing = 12;
    int mCornerRadius = 8;
    double mFitScale = 1.0;
    bool mFits = true;
    QString mText;
    QColor mForeground = Qt::white;
    QColor mBackground{64, 64, 64};
    QTimer* mTimer;
    int mAngle = 0;
    int mStep = 5;
    int mFps = 60;
    bool mLaying = false;
};
