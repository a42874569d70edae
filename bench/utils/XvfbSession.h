#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A private X server (Xvfb) of a given size with a window manager, where the benchmark corpus
// starts real X11 programs and takes screenshots of the whole screen. Every process it starts is
// ended with it.
class XvfbSession
{
public:
    XvfbSession(int width, int height);
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    bool isRunning() const;
    QString display() const { return mDisplay; }

    // Starts `program` on this server; `env` adds variables. The process is ended by
    // stopPrograms() or with the session.
    void startProgram(const QString& program, const QStringList& arguments, const QStringList& env = {});
    void stopPrograms();
    // Waits `settleMs`, then until the screen has content and holds still; the root window's
    // pixels (the last look when it never held still), or a null image on failure or when nothing
    // showed within half a minute.
    QImage grabScreen(int settleMs) const;

private:
    QImage grabRoot() const;
    QProcess* spawn(const QString& program, const QStringList& arguments, const QStringList& env);

    QString mDisplay;
    std::unique_ptr<QProcess> mServer;
    std::unique_ptr<QProcess> mWindowManager;
    std::vector<std::unique_ptr<QProcess>> mPrograms;
};
