#pragma once

#include <QtCore/qglobal.h>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_BACKGROUNDBLUR_EXPORT Q_DECL_EXPORT
#else
#define VELMO_BACKGROUNDBLUR_EXPORT Q_DECL_IMPORT
#endif

#include <QImage>

#include <functional>
#include <memory>

// BlurImage's blur made beside the GUI: in bands of rows (BlurImageRows) on at most one thread
// fewer than the processor has cores, each of them background (ThreadPriority), so that the GUI
// thread keeps a core and wins the ones it shares. A thread that needs the result at once (an
// export) blurs the bands nobody has begun yet itself, at its own priority.
class VELMO_BACKGROUNDBLUR_EXPORT BackgroundBlur
{
public:
    // Asked before each band by the thread about to blur it: true leaves the bands not yet begun.
    using Stopped = std::function<bool()>;

    // The result has the source's size, premultiplied ARGB32; `target`, when given, is the memory
    // to write it to (of that size and format, not shared with another image).
    BackgroundBlur(const QImage& source, int kernelSize, Stopped stopped, QImage target = QImage());
    ~BackgroundBlur();
    BackgroundBlur(const BackgroundBlur&) = delete;
    BackgroundBlur& operator=(const BackgroundBlur&) = delete;

    // False for a null source or when there is no memory for the result.
    bool isValid() const;
    // Blurs on the calling thread, made background, and on helpers; true once every band is done,
    // false when stopped or not valid.
    bool run();
    // Blurs the bands not begun yet on the calling thread as it is, then waits for the others;
    // true once every band is done. Any thread, also while run() works.
    bool finish();
    // The blurred picture once run() or finish() said true (below kernel 3, the source itself).
    QImage result() const;

    // The most threads one blur takes.
    static int threadCount();
    // The rows of a band for a picture this tall blurred with this kernel.
    static int bandRows(int height, int kernelSize);

private:
    struct State;
    std::shared_ptr<State> mState;
};
