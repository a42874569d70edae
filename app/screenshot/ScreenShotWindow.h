#pragma once

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QVector>

class ScreenShotBgLayer;
class ScreenShotView;
class QTimer;

// The top-most, frameless, transparent window of one interactive screenshot, covering every
// screen. It ignores close requests from outside until the shot ends and deletes itself then.
class ScreenShotWindow : public QMainWindow
{
    Q_OBJECT
public:
    ScreenShotWindow(ScreenShotBgLayer* bgLayer, QWidget* parent = nullptr);
    ~ScreenShotWindow() override;

    static ScreenShotBgLayer* prepareScreenShotBgLayer();

    ScreenShotView* view() const { return mView; }
    void refreshScreenShot();
    void setShown();
    void pinScreenShot();
    QVector<quint64> ownWindowIds() const;
    QRect fixedRect() const { return mFixedRect; }

signals:
    void sigLongScreenShot(QRect shotRect, QMap<QString, QString> varMap);
    void sigGifScreenShot(QRect shotRect, QMap<QString, QString> varMap);

public slots:
    void closeAndRestoreActiveWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool mCloseBlocked = true;
    QRect mFixedRect;
    QList<QWidget*> mExtraWindows;
    bool mShown = false;
    QPointer<ScreenShotView> mView;
};
