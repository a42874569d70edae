#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QGraphicsProxyWidget;
class QRCodePopupWidget;

// The mark over one code found in a screenshot: a ring in the theme's accent colour. Resting the
// cursor on the code opens the code's card; leaving both closes it 50 ms later. In direct mode
// the card shows without the mark and stays until its close button closes it.
class QRCodeWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor indicatorColor READ indicatorColor WRITE setIndicatorColor)
    Q_PROPERTY(QColor indicatorBorderColor READ indicatorBorderColor WRITE setIndicatorBorderColor)
    Q_PROPERTY(int indicatorDiameter READ indicatorDiameter WRITE setIndicatorDiameter)
    Q_PROPERTY(int indicatorBorderWidth READ indicatorBorderWidth WRITE setIndicatorBorderWidth)
public:
    static constexpr int kHideDelayMs = 50;
    static constexpr double kPopupZ = 262244.0;

    // `codeRect` in scene coordinates.
    QRCodeWidget(const QRect& codeRect, const QString& text, double ratio, int codeType,
                 QWidget* parent = nullptr);

    void setPopup(QRCodePopupWidget* popup, QGraphicsProxyWidget* popupProxy);
    QRect codeRect() const { return mCodeRect; }
    QString text() const { return mText; }
    // The mark's square, centred on the code (scene coordinates).
    QRect indicatorRect() const;
    // Where the cursor keeps the card open: the code and the mark (scene coordinates).
    QRectF hoverRect() const;

    void showPopup();
    void hidePopup();
    bool isPopupVisible() const;
    void startHideTimer();
    void stopHideTimer();
    bool isHideTimerActive() const { return mHideTimer.isActive(); }
    // Set when the user closed the card himself: it does not open again by itself.
    bool popupBlocked() const { return mPopupClosed; }
    void setPopupBlocked(bool blocked) { mPopupClosed = blocked; }
    void setDirectMode(bool on);
    bool isDirectMode() const { return mDirectMode; }

    // The marks' and cards' style sheet at a pixel ratio.
    static void applyStyle(QWidget* widget, double ratio);

    QColor indicatorColor() const { return mIndicatorColor; }
    void setIndicatorColor(const QColor& color);
    QColor indicatorBorderColor() const { return mIndicatorBorderColor; }
    void setIndicatorBorderColor(const QColor& color);
    int indicatorDiameter() const { return mIndicatorDiameter; }
    void setIndicatorDiameter(int diameter);
    int indicatorBorderWidth() const { return mIndicatorBorderWidth; }
    void setIndicatorBorderWidth(int width);

signals:
    void sigActionFinish();
    void sigPopupVisibleChanged(bool visible);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int side() const { return qRound(32 * mRatio); }
    void placePopup();
    // The screen under the mark in scene coordinates; the scene's rectangle when none is known.
    QRectF popupBounds() const;

    QRect mCodeRect;
    QString mText;
    double mRatio = 1.0;
    int mCodeType = 0;
    QPointer<QRCodePopupWidget> mPopup;
    QPointer<QGraphicsProxyWidget> mPopupProxy;
    QTimer mHideTimer;
    bool mPopupClosed = false;
    bool mDirectMode = false;
    QColor mIndicatorColor = QColor(51, 136, 255);
    QColor mIndicatorBorderColor = Qt::white;
    int mIndicatorDiameter = 28;
    int mIndicatorBorderWidth = 2;
};
