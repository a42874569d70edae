#pragma once

#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManagerGlobal.h"

#include "wincapture/JuxWinCaptureReading.h"

#include <QDebug>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>

class JuxScreenStreamer;
class QWidget;

// The process-wide list of the monitors the capture features work with, and grabs of any
// rectangle of the virtual desktop (device pixels, no pixel ratio anywhere).
class JUXSCREENMANAGER_EXPORT JuxScreenManager
{
public:
    struct ScreenshotConfig
    {
        int* engineType = nullptr; // live setting: 0 Qt screens only, otherwise graphics capture; 2 when null
        int* hdrFilter = nullptr;  // live setting handed to the capture screens; 2 when null
    };

    static void init(ScreenshotConfig config);
    static JuxScreenManager* instance();
    static bool isInited();
    static void release();

    void refresh();
    void clear();
    const QList<JuxScreen*>& screenList() const { return mScreenList; }
    int size() const { return static_cast<int>(mScreenList.size()); }
    const JuxScreen* primaryScreen() const { return mPrimaryScreen; }
    QRect wholeRect() const { return mWholeRect; }

    const JuxScreen* screenAt(const QPoint& point, bool findNearest, bool nullIfOutside) const;
    const JuxScreen* widgetScreen(const QWidget* widget) const;
    QPixmap grabScreen(const QRect& rect, bool withCursor);
    JuxScreenStreamer* createScreenStreamer(const QRect& rect, bool withCursor,
                                            const JuxWinCaptureReading& reading = JuxWinCaptureReading());
    QString toString() const;

    JuxScreenManager(const JuxScreenManager&) = delete;
    JuxScreenManager& operator=(const JuxScreenManager&) = delete;

private:
    explicit JuxScreenManager(ScreenshotConfig config);
    ~JuxScreenManager();
    static JuxScreenManager* create(ScreenshotConfig config);
    int engineType() const;
    int hdrFilter() const;

    QList<JuxScreen*> mScreenList;
    JuxScreen* mPrimaryScreen = nullptr;
    QRect mWholeRect;
    ScreenshotConfig mConfig;
};

JUXSCREENMANAGER_EXPORT QDebug operator<<(QDebug debug, const JuxScreenManager& manager);
