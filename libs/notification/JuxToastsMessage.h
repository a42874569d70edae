#pragma once

#include "notification/JuxNotificationGlobal.h"

#include <QFrame>
#include <QPointer>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QScreen;
class QTimer;

// A short, self-deleting message strip near the top of a screen or of a parent widget: fades in,
// stays for its display time, fades out. Never takes the keyboard focus.
class JUXNOTIFICATION_EXPORT JuxToastsMessage : public QFrame
{
    Q_OBJECT
public:
    enum ToastType
    {
        ToastSuccess = 0,
        ToastMessage = 1,
        ToastWarning = 2,
        ToastError = 3,
    };
    struct Params
    {
        int type = ToastMessage;
        QString text;
        int displayTime = 2000;
        bool showCloseButton = false;
    };

    JuxToastsMessage(Params params, QWidget* parent);
    ~JuxToastsMessage() override;

    void popup();
    static void showMessage(Params params, QWidget* parent);
    // How long a reader needs for `text`: a second to see it, then about fifteen characters a
    // second, at most twenty seconds. Callers with longer texts than a confirmation show it so long.
    static int readingTimeMs(const QString& text);
    void setDisplayScreen(QScreen* screen);
    void closeToast();

    bool closeButtonVisible() const;
    QPushButton* closeButton() const { return mClose; }
    QLabel* label() const { return mLabel; }
    QFrame* frame() const { return mFrame; }
    double pixelRatio() const { return mRatio; }
    bool isAutoCloseRunning() const;

signals:
    void sigMessageAutoClosed();
    void sigMessageManuallyClosed();

public slots:
    void onAutoCloseTimeout();
    void onFadeOutFinished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateQSS();
    void fadeIn();
    void fadeOut();

    Params mParams;
    QFrame* mFrame = nullptr;
    QLabel* mLabel = nullptr;
    QPushButton* mClose = nullptr;
    QTimer* mTimer = nullptr;
    QPropertyAnimation* mAnimation = nullptr;
    QGraphicsOpacityEffect* mEffect = nullptr;
    double mRatio = 1.0;
    bool mManuallyClosed = false;
    QPointer<QScreen> mScreen;
};
