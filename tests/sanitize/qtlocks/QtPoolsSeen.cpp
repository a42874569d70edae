// Loaded by QtLocksSeen.cpp the first time a Qt process hands work to a QThreadPool: the work is
// wrapped so that, on the pool's thread, it first takes the order of what was done before it was
// handed over, which Qt passes on under locks of its own. A library of its own because it links
// Qt and the C++ runtime, which the preloaded one may not (every process of the run loads that).
#include <QRunnable>

#include <functional>
#include <utility>

namespace {

using Acquire = void (*)();

class SeenRunnable : public QRunnable
{
public:
    SeenRunnable(QRunnable* work, Acquire acquire) : mWork(work), mOwned(work->autoDelete()), mAcquire(acquire)
    {
        setAutoDelete(true);
    }
    ~SeenRunnable() override
    {
        if (mOwned) {
            delete mWork;
        }
    }
    void run() override
    {
        mAcquire();
        mWork->run();
    }
    void disown() { mOwned = false; }

private:
    QRunnable* mWork;
    bool mOwned;
    Acquire mAcquire;
};

} // namespace

extern "C" Q_DECL_EXPORT QRunnable* velmoSeenRunnable(QRunnable* work, Acquire acquire)
{
    return new SeenRunnable(work, acquire);
}

// A wrapper the pool did not take: gone, the work left to its owner.
extern "C" Q_DECL_EXPORT void velmoDropSeenRunnable(QRunnable* wrapper)
{
    auto* seen = static_cast<SeenRunnable*>(wrapper);
    seen->disown();
    delete seen;
}

extern "C" Q_DECL_EXPORT void velmoSeenFunction(std::function<void()>* work, Acquire acquire)
{
    *work = [inner = std::move(*work), acquire] {
        acquire();
        inner();
    };
}
