#pragma once

#include "screenmanager/JuxScreenManagerGlobal.h"

#include <QImage>
#include <QList>
#include <QVector>

#include <thread>

class JuxScreen;

// The screens' pictures read on a thread of their own while the caller does other work (the
// overlay's window is made meanwhile). The screens must live until take() or the destructor.
class JUXSCREENMANAGER_EXPORT JuxScreenStills
{
public:
    // Begins at once; on this thread where no thread can start.
    explicit JuxScreenStills(QList<JuxScreen*> screens);
    ~JuxScreenStills();
    JuxScreenStills(const JuxScreenStills&) = delete;
    JuxScreenStills& operator=(const JuxScreenStills&) = delete;

    // Waits for the reads: one picture per screen, in the screens' order; a null one where that
    // screen is to be read on the GUI thread (JuxScreen::grabStill).
    QVector<QImage> take();

private:
    void read();

    QList<JuxScreen*> mScreens;
    QVector<QImage> mImages;
    std::thread mThread;
};
