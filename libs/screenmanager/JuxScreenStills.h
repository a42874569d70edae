#pragma once

#include "screenmanager/JuxScreenManagerGlobal.h"

#include <QImage>
#include <QList>
#include <QVector>

#include <memory>
#include <thread>

class JuxScreen;

namespace velmo::platform {
class ServerStill;
}

// The screens' pictures read on a thread of their own while the caller does other work (the
// overlay's window is made meanwhile): from the screens as they are now, or from a still the
// display server froze before. The screens must live until take() or the destructor.
class JUXSCREENMANAGER_EXPORT JuxScreenStills
{
public:
    // Begins at once; on this thread where no thread can start.
    explicit JuxScreenStills(QList<JuxScreen*> screens);
    // Each screen's part of the frozen still (its geometry in desktop device pixels).
    JuxScreenStills(QList<JuxScreen*> screens, std::shared_ptr<velmo::platform::ServerStill> still);
    ~JuxScreenStills();
    JuxScreenStills(const JuxScreenStills&) = delete;
    JuxScreenStills& operator=(const JuxScreenStills&) = delete;

    // Waits for the reads: one picture per screen, in the screens' order; a null one where that
    // screen is to be read on the GUI thread (JuxScreen::grabStill) or the still could not be read.
    QVector<QImage> take();

private:
    void start();
    void read();
    static QImage readFrom(velmo::platform::ServerStill& still, const QRect& rect);

    QList<JuxScreen*> mScreens;
    std::shared_ptr<velmo::platform::ServerStill> mStill;
    QVector<QImage> mImages;
    std::thread mThread;
};
