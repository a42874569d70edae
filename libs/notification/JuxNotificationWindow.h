#pragma once

#include "notification/JuxNotification.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>

class QCheckBox;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

// The card behind JuxNotificationShow: slides in at the work area's corner next to the task bar,
// plays the notification sound, closes after its interval (paused while hovered; never for one
// that stays until closed) and fades out.
class JUXNOTIFICATION_EXPORT JuxNotificationWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit JuxNotificationWindow(QWidget* parent = nullptr);
    ~JuxNotificationWindow() override;

    void applyParams(const JuxNotificationParams& params);
    void saveNoAskAgainSelection();
    void updateQSS();

    // The shared window, if any.
    static JuxNotificationWindow* sharedWindow();
    static void setSharedWindow(JuxNotificationWindow* window);
    // A screen area the card rests clear of: the program's tray icon, whose panel may reserve no
    // room in the work area (a card over it takes the clicks meant for the icon).
    static void setKeepClearArea(std::function<QRect()> area);

    QCheckBox* noAskAgainBox() const { return mCheck; }
    QPushButton* mainButton() const { return mMain; }
    QPushButton* closeButton() const { return mClose; }
    QPushButton* closeGlyph() const { return mCloseIcon; }
    QLabel* titleLabel() const { return mTitle; }
    QLabel* textLabel() const { return mText; }
    QLabel* iconLabel() const { return mIcon; }
    int interval() const { return mTimer.interval(); }
    bool isTimerRunning() const { return mTimer.isActive(); }
    bool isClosing() const { return mClosing; }
    bool staysUntilClosed() const { return mParams.staysUntilClosed; }
    double pixelRatio() const { return mRatio; }
    // Where the card comes to rest for the current screen and size.
    QRect endRect() const;

public slots:
    void showAnimated();
    void closeAnimated();
    void closeAnimated(NotificationCloseType type);
    void closeImmediately();
    void onBtnMainClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect slideRect(bool end) const;

    QPoint mPressPoint;
    QPoint mPressWindowPos;
    QWidget* mCentral = nullptr;
    QVBoxLayout* mCardLayout = nullptr;
    QHBoxLayout* mButtonRow = nullptr;
    QLabel* mIcon = nullptr;
    QLabel* mTitle = nullptr;
    QPushButton* mCloseIcon = nullptr;
    QLabel* mText = nullptr;
    QPushButton* mMain = nullptr;
    QPushButton* mClose = nullptr;
    QCheckBox* mCheck = nullptr;
    double mRatio = 1.0;
    JuxNotificationParams mParams;
    QTimer mTimer;
    QPropertyAnimation* mFade = nullptr;
    QPropertyAnimation* mSlide = nullptr;
    bool mClosing = false;
};
