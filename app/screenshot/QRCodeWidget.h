#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QGraphicsProxyWidget;
class QRCodePopupWidget;

// The mark over one code found in a screenshot. Resting the cursor on the code opens the code's
// popup; leaving it closes the popup after a short delay.
class QRCodeWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHideDelayMs = 300;

    // `codeRect` in scene coordinates.
    QRCodeWidget(const QRect& codeRect, const QString& text, double ratio, int codeType,
                 QWidget* parent = nullptr);

    void linkPopup(QRCodePopupWidget* popup, QGraphicsProxyWidget* popupProxy);
    QRect codeRect() const { return mCodeRect; }
    QString text() const { return mText; }
    // Where the cursor keeps the popup open: the code and the mark (scene coordinates).
    QRectF hoverRect() const;

    void showPopup();
    void hidePopup();
    bool isPopupVisible() const;
    void startHideTimer();
    void stopHideTimer();
    bool isHideTimerActive() const { return mHideTimer.isActive(); }
    // Set when the user closed the popup himself: it does not open again by itself.
    bool popupBlocked() const { return mPopupBlocked; }
    void setPopupBlocked(bool blocked) { mPopupBlocked = blocked; }

signals:
    void sigActionFinish();
    void sigPopupVisibleChanged(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect mCodeRect;
    QString mText;
    double mRatio = 1.0;
    QPointer<QRCodePopupWidget> mPopup;
    QPointer<QGraphicsProxyWidget> mPopupProxy;
    QTimer mHideTimer;
    bool mPopupBlocked = false;
};
