#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

// What the program keeps for the next picture (the last large pixel buffer, the screen grab's
// shared buffer, the PNG coders, freed heap pages at the top of the heap) makes a shot that follows another
// quicker, but would stay with an idle program forever. A few seconds after the last of its
// windows hid, with none shown again, it is given back.
class IdleMemoryRelease : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDelayMs = 3000;
    // The worker pools let an idle thread go after 10 s; what the threads that served the last
    // work kept for themselves returns to the heap only then, and is trimmed once more after.
    static constexpr int kLateTrimMs = 12000;
    static constexpr int kSoonTrimMs = 100;

    // Watches the application's windows from now on.
    static void install();
    // After work that showed no window (a direct shot): the same wait, then the same release.
    static void schedule();
    // Gives everything back at once.
    static void releaseNow();
    // Also done at each release, before the heap is trimmed (libraries loaded for a window that
    // is gone, when nothing of theirs runs).
    static void addRelease(std::function<void()> release);
    // After memory freed while windows stay (an idle pin's pixels): the PNG coders and the heap's
    // free pages go back shortly after, the buffers kept for the next shot stay.
    static void trimSoon();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit IdleMemoryRelease(QObject* parent);
    static IdleMemoryRelease* installed();
    // The buffers and coders kept from the last work, and the heap's free pages; again after
    // work that ended later (the clipboard's packing, the pool threads' last tasks).
    static void giveBackKept();
    void onTimeout();

    QTimer mTimer;
    QTimer mLateTrim;
    QTimer mSoonTrim;
    std::vector<std::function<void()>> mReleases;
};
