#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QMainWindow>
#include <QRect>

class QLabel;
class QTimer;

// A small always-on-top pill counting seconds down. At zero it turns invisible and reports the
// timeout 100 ms later (so a screenshot taken then does not show it); its close cross cancels;
// dragging pauses it. Countdowns started under one key replace each other.
class JUXWIDGET_EXPORT JuxCountdownDialog : public QMainWindow
{
    Q_OBJECT
public:
    struct Params
    {
        int seconds = 3;
        QRect geometry;
        QRect anchorRect;
        QString text;
        bool flag = false;
        QString key;
    };

    static JuxCountdownDialog* startCountdown(const Params& params);
    // The live countdown under the key, if any.
    static JuxCountdownDialog* countdownForKey(const QString& key);

    int remainingSeconds() const { return mRemaining; }
    int elapsedMs() const { return mElapsed; }
    QString currentText() const;
    QRect closeButtonRect() const;

signals:
    void sigTimeout();
    void sigCanceled();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit JuxCountdownDialog(const Params& params);

    void setupUi();
    void applyAnchorGeometry();
    void applyDefaultGeometry();
    void updateCountdownText();
    void handleTimeoutFadeAndClose();
    void finishAndClose();
    void onTick();
    void onProgress();
    int scaled(double value) const;

    Params mParams;
    QLabel* mLabel = nullptr;
    QTimer* mSecondTimer = nullptr;
    QTimer* mProgressTimer = nullptr;
    int mRemaining = 0;
    int mTotalMs = 0;
    int mElapsed = 0;
    double mRatio = 1.0;
    bool mFinished = false;
    bool mTimeoutPending = false;
    bool mDragging = false;
    QPoint mDragOffset;
    bool mCrossHovered = false;
};
