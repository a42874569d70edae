// Qt 5's mutex, semaphore, read-write lock, wait condition, thread and future synchronise
// inside Qt's own library, which is not built for ThreadSanitizer: it sees none of their
// ordering and takes every access they guard for a race. Preloaded into the processes of a
// ThreadSanitizer run, this library stands in for those exported functions, calls Qt's own and
// tells the sanitizer what each did. Qt's calls to them from inside its library go there
// directly and stay unseen (tests/sanitize/tsan.supp). A process without the sanitizer's runtime
// only passes through. Built without the sanitizer: its own atomics are not seen.
#include <QCoreApplication>
#include <QFutureInterfaceBase>
#include <QMetaMethod>
#include <QMutex>
#include <QReadWriteLock>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <opencv2/core/utility.hpp>

#include <functional>
#include <new>

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>

extern "C" {
void __tsan_acquire(void* address) __attribute__((weak));
void __tsan_release(void* address) __attribute__((weak));
}

namespace {

template <class F> F real(F* slot, const char* name, const char* library = "libQt5Core.so.5")
{
    if (!*slot) {
        void* found = dlsym(RTLD_NEXT, name);
        if (!found) {
            // A library loaded later by dlopen, as the launcher loads Qt, is not among those
            // after this one: it is asked for by name.
            if (void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD)) {
                found = dlsym(loaded, name);
                dlclose(loaded);
            }
        }
        *slot = reinterpret_cast<F>(found);
    }
    return *slot;
}

void acquired(const void* lock)
{
    if (__tsan_acquire) {
        __tsan_acquire(const_cast<void*>(lock));
    }
}

void releasing(const void* lock)
{
    if (__tsan_release) {
        __tsan_release(const_cast<void*>(lock));
    }
}

// One pass-through per exported function: its Qt original looked up once.
#define VELMO_REAL(type, name) \
    static type originalSlot = nullptr; \
    const type original = real(&originalSlot, name)

using VoidOf = void (*)(void*);
using BoolOf = bool (*)(void*);
using BoolOfInt = bool (*)(void*, int);
using VoidOfInt = void (*)(void*, int);
using BoolOfIntInt = bool (*)(void*, int, int);
using WaitMutexMs = bool (*)(void*, QMutex*, unsigned long);
using WaitMutexDeadline = bool (*)(void*, QMutex*, QDeadlineTimer);
using WaitLockMs = bool (*)(void*, QReadWriteLock*, unsigned long);
using WaitLockDeadline = bool (*)(void*, QReadWriteLock*, QDeadlineTimer);

// A posted event or a queued call: Qt queues it under a lock of its own, so what its sender did
// before (the arguments Qt copies for it among it) looked unordered with its delivery on the
// receiving thread. One mark is released where a post begins (an event posted, a signal emitted,
// a call invoked) and where Qt wakes the receiving thread's loop for it, once it is queued
// (g_main_context_wakeup, which Qt calls in GLib); every event Qt delivers acquires it (Qt's hook
// for each event, registered at the first post). One mark for all threads orders a little more
// than Qt does (a delivery on one thread after a post to another).
int gPosted = 0;

bool eventDelivered(void**)
{
    acquired(&gPosted);
    return false;
}

void posting()
{
    if (!__tsan_release) {
        return;
    }
    static int hooked = 0;
    if (!__atomic_exchange_n(&hooked, 1, __ATOMIC_ACQ_REL)) {
        using Register = bool (*)(QInternal::Callback, qInternalCallback);
        static Register slot = nullptr;
        if (const Register hook = real(&slot, "_ZN9QInternal16registerCallbackENS_8CallbackEPFbPPvE")) {
            hook(QInternal::EventNotifyCallback, eventDelivered);
        }
    }
    releasing(&gPosted);
}

// Work handed to a QThreadPool reaches the pool's thread through Qt's own queue: the wrappers of
// QtPoolsSeen.cpp, loaded beside this library at the first hand-over, acquire the mark on the
// pool's thread before the work runs.
void acquirePosted()
{
    acquired(&gPosted);
}

struct PoolWrappers
{
    QRunnable* (*runnable)(QRunnable*, void (*)()) = nullptr;
    void (*drop)(QRunnable*) = nullptr;
    void (*function)(std::function<void()>*, void (*)()) = nullptr;
};

const PoolWrappers& poolWrappers()
{
    static PoolWrappers wrappers;
    static int loaded = 0;
    if (__tsan_acquire && !__atomic_exchange_n(&loaded, 1, __ATOMIC_ACQ_REL)) {
        Dl_info self;
        if (dladdr(reinterpret_cast<void*>(&acquirePosted), &self) && self.dli_fname) {
            char path[4096];
            const char* slash = strrchr(self.dli_fname, '/');
            const int folder = slash ? int(slash - self.dli_fname) : 0;
            snprintf(path, sizeof path, "%.*s/libVelmoQtPoolsSeen.so", folder, self.dli_fname);
            if (void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL)) {
                PoolWrappers found;
                found.runnable = reinterpret_cast<decltype(found.runnable)>(dlsym(library, "velmoSeenRunnable"));
                found.drop = reinterpret_cast<decltype(found.drop)>(dlsym(library, "velmoDropSeenRunnable"));
                found.function = reinterpret_cast<decltype(found.function)>(dlsym(library, "velmoSeenFunction"));
                wrappers = found;
            }
        }
    }
    return wrappers;
}

// A QThread's end: Qt marks it finished under a lock of its own, so a wait that finds it finished
// learns nothing of what the thread did. Each thread Qt starts is followed to the return of its
// start routine, which comes right after; a wait or isFinished() that sees the end waits for that
// return and takes its order from it.
struct ThreadEnd
{
    void* thread;
    void* (*routine)(void*);
    int ended;
    ThreadEnd* next;
};

ThreadEnd* gThreadEnds = nullptr;
int gThreadEndsLock = 0;

void lockThreadEnds()
{
    while (__atomic_exchange_n(&gThreadEndsLock, 1, __ATOMIC_ACQUIRE)) {
        sched_yield();
    }
}

void unlockThreadEnds()
{
    __atomic_store_n(&gThreadEndsLock, 0, __ATOMIC_RELEASE);
}

void tellEnded(void* record)
{
    auto* end = static_cast<ThreadEnd*>(record);
    releasing(end);
    __atomic_store_n(&end->ended, 1, __ATOMIC_RELEASE);
}

void* followedStart(void* record)
{
    auto* end = static_cast<ThreadEnd*>(record);
    void* result = nullptr;
    // Told on the way out, also when the thread is cancelled (QThread::terminate).
    pthread_cleanup_push(tellEnded, end);
    result = end->routine(end->thread);
    pthread_cleanup_pop(1);
    return result;
}

bool startedByQt(const void* caller)
{
    Dl_info info;
    return dladdr(caller, &info) && info.dli_fname && strstr(info.dli_fname, "libQt5Core.so");
}

void threadEndSeen(const void* thread)
{
    lockThreadEnds();
    ThreadEnd* end = gThreadEnds;
    while (end && end->thread != thread) {
        end = end->next;
    }
    unlockThreadEnds();
    if (!end) {
        return;
    }
    // The start routine returns right after Qt marks the thread finished; one that never does
    // (ended some other way) is given up on and leaves the order unseen.
    for (int spins = 0; !__atomic_load_n(&end->ended, __ATOMIC_ACQUIRE); ++spins) {
        if (spins > 1000000) {
            return;
        }
        sched_yield();
    }
    acquired(end);
}

} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*routine)(void*),
                              void* argument)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    VELMO_REAL(Create, "pthread_create");
    if (!__tsan_acquire || !startedByQt(__builtin_return_address(0))) {
        return original(thread, attr, routine, argument);
    }
    // QThread::start hands the thread object over.
    auto* end = static_cast<ThreadEnd*>(calloc(1, sizeof(ThreadEnd)));
    end->thread = argument;
    end->routine = routine;
    lockThreadEnds();
    // An earlier run of the same object (or one at its address) is over: unlinked, never freed,
    // as a wait may still hold it.
    for (ThreadEnd** link = &gThreadEnds; *link;) {
        if ((*link)->thread == argument && (*link)->ended) {
            *link = (*link)->next;
        } else {
            link = &(*link)->next;
        }
    }
    end->next = gThreadEnds;
    gThreadEnds = end;
    unlockThreadEnds();
    const int rc = original(thread, attr, followedStart, end);
    if (rc != 0) {
        __atomic_store_n(&end->ended, 1, __ATOMIC_RELEASE);
    }
    return rc;
}

bool QThread::wait(QDeadlineTimer deadline)
{
    using Wait = bool (*)(void*, QDeadlineTimer);
    VELMO_REAL(Wait, "_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = original(this, deadline);
    if (ended) {
        threadEndSeen(this);
    }
    return ended;
}

bool QThread::wait(unsigned long time)
{
    using Wait = bool (*)(void*, unsigned long);
    VELMO_REAL(Wait, "_ZN7QThread4waitEm");
    const bool ended = original(this, time);
    if (ended) {
        threadEndSeen(this);
    }
    return ended;
}

bool QThread::isFinished() const
{
    using Finished = bool (*)(const void*);
    VELMO_REAL(Finished, "_ZNK7QThread10isFinishedEv");
    const bool finished = original(this);
    if (finished) {
        threadEndSeen(this);
    }
    return finished;
}

extern "C" void g_main_context_wakeup(void* context)
{
    using Wake = void (*)(void*);
    static Wake wakeSlot = nullptr;
    const Wake original = real(&wakeSlot, "g_main_context_wakeup", "libglib-2.0.so.0");
    posting();
    if (original) {
        original(context);
    }
}

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    using Post = void (*)(QObject*, QEvent*, int);
    VELMO_REAL(Post, "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    posting();
    original(receiver, event, priority);
}

void QMetaObject::activate(QObject* sender, int signal, void** arguments)
{
    using Activate = void (*)(QObject*, int, void**);
    VELMO_REAL(Activate, "_ZN11QMetaObject8activateEP7QObjectiPPv");
    posting();
    original(sender, signal, arguments);
}

void QMetaObject::activate(QObject* sender, const QMetaObject* meta, int signal, void** arguments)
{
    using Activate = void (*)(QObject*, const QMetaObject*, int, void**);
    VELMO_REAL(Activate, "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    posting();
    original(sender, meta, signal, arguments);
}

void QMetaObject::activate(QObject* sender, int offset, int signal, void** arguments)
{
    using Activate = void (*)(QObject*, int, int, void**);
    VELMO_REAL(Activate, "_ZN11QMetaObject8activateEP7QObjectiiPPv");
    posting();
    original(sender, offset, signal, arguments);
}

namespace {

// A call that blocks its caller until another thread ran it: Qt wakes the caller through a
// semaphore of its own, so what the call did looked unordered with what the caller does next.
// Such a call is queued instead, wrapped so that it wakes the caller itself once it ran or was
// dropped (its receiver gone).
struct BlockingWait
{
    pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t woken = PTHREAD_COND_INITIALIZER;
    bool done = false;
    int holders = 2; // the caller and the wrapper, under the mutex
};

void wake(BlockingWait* wait)
{
    pthread_mutex_lock(&wait->mutex);
    wait->done = true;
    pthread_cond_broadcast(&wait->woken);
    pthread_mutex_unlock(&wait->mutex);
}

void letGo(BlockingWait* wait)
{
    pthread_mutex_lock(&wait->mutex);
    const bool last = --wait->holders == 0;
    pthread_mutex_unlock(&wait->mutex);
    if (last) {
        pthread_mutex_destroy(&wait->mutex);
        pthread_cond_destroy(&wait->woken);
        wait->~BlockingWait();
        free(wait);
    }
}

class BlockingCall : public QtPrivate::QSlotObjectBase
{
public:
    BlockingCall(QtPrivate::QSlotObjectBase* call, BlockingWait* wait)
        : QSlotObjectBase(&BlockingCall::impl), mCall(call), mWait(wait)
    {
    }

private:
    static void impl(int which, QSlotObjectBase* self, QObject* receiver, void** arguments, bool*)
    {
        auto* call = static_cast<BlockingCall*>(self);
        if (which == Call) {
            call->mCall->call(receiver, arguments);
            wake(call->mWait);
        } else if (which == Destroy) {
            call->mCall->destroyIfLastRef();
            wake(call->mWait);
            letGo(call->mWait);
            call->~BlockingCall();
            free(call);
        }
    }

    QtPrivate::QSlotObjectBase* mCall;
    BlockingWait* mWait;
};

bool onThisThread(QObject* object)
{
    using ThreadOf = QThread* (*)(const QObject*);
    using Current = QThread* (*)();
    static ThreadOf threadSlot = nullptr;
    static Current currentSlot = nullptr;
    const ThreadOf threadOf = real(&threadSlot, "_ZNK7QObject6threadEv");
    const Current current = real(&currentSlot, "_ZN7QThread13currentThreadEv");
    return !threadOf || !current || threadOf(object) == current();
}

} // namespace

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* result)
{
    using Invoke = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
    VELMO_REAL(Invoke, "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    posting();
    // One with a result, or to this thread (which Qt refuses), stays Qt's.
    if (!__tsan_release || type != Qt::BlockingQueuedConnection || result || !object || onThisThread(object)) {
        return original(object, slot, type, result);
    }
    // Made with the C library's allocator: this library links nothing else.
    auto* wait = new (calloc(1, sizeof(BlockingWait))) BlockingWait;
    auto* call = new (calloc(1, sizeof(BlockingCall))) BlockingCall(slot, wait);
    const bool queued = original(object, call, Qt::QueuedConnection, nullptr);
    pthread_mutex_lock(&wait->mutex);
    while (queued && !wait->done) {
        pthread_cond_wait(&wait->woken, &wait->mutex);
    }
    pthread_mutex_unlock(&wait->mutex);
    letGo(wait);
    return queued;
}

bool QMetaObject::invokeMethod(QObject* object, const char* member, Qt::ConnectionType type,
                               QGenericReturnArgument result, QGenericArgument a0, QGenericArgument a1,
                               QGenericArgument a2, QGenericArgument a3, QGenericArgument a4, QGenericArgument a5,
                               QGenericArgument a6, QGenericArgument a7, QGenericArgument a8, QGenericArgument a9)
{
    using Invoke = bool (*)(QObject*, const char*, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                            QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                            QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument);
    VELMO_REAL(Invoke, "_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument16"
                       "QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    posting();
    return original(object, member, type, result, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

bool QMetaMethod::invoke(QObject* object, Qt::ConnectionType type, QGenericReturnArgument result,
                         QGenericArgument a0, QGenericArgument a1, QGenericArgument a2, QGenericArgument a3,
                         QGenericArgument a4, QGenericArgument a5, QGenericArgument a6, QGenericArgument a7,
                         QGenericArgument a8, QGenericArgument a9) const
{
    using Invoke = bool (*)(const QMetaMethod*, QObject*, Qt::ConnectionType, QGenericReturnArgument,
                            QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                            QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument);
    VELMO_REAL(Invoke, "_ZNK11QMetaMethod6invokeEP7QObjectN2Qt14ConnectionTypeE22QGenericReturnArgument16"
                       "QGenericArgumentS5_S5_S5_S5_S5_S5_S5_S5_S5_");
    posting();
    return original(this, object, type, result, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

void QThreadPool::start(QRunnable* work, int priority)
{
    using Start = void (*)(QThreadPool*, QRunnable*, int);
    VELMO_REAL(Start, "_ZN11QThreadPool5startEP9QRunnablei");
    posting();
    const PoolWrappers& wrappers = poolWrappers();
    original(this, work && wrappers.runnable ? wrappers.runnable(work, acquirePosted) : work, priority);
}

bool QThreadPool::tryStart(QRunnable* work)
{
    using Start = bool (*)(QThreadPool*, QRunnable*);
    VELMO_REAL(Start, "_ZN11QThreadPool8tryStartEP9QRunnable");
    posting();
    const PoolWrappers& wrappers = poolWrappers();
    if (!work || !wrappers.runnable || !wrappers.drop) {
        return original(this, work);
    }
    QRunnable* wrapper = wrappers.runnable(work, acquirePosted);
    const bool started = original(this, wrapper);
    if (!started) {
        wrappers.drop(wrapper);
    }
    return started;
}

void QThreadPool::start(std::function<void()> work, int priority)
{
    using Start = void (*)(QThreadPool*, std::function<void()>, int);
    VELMO_REAL(Start, "_ZN11QThreadPool5startESt8functionIFvvEEi");
    posting();
    if (work && poolWrappers().function) {
        poolWrappers().function(&work, acquirePosted);
    }
    original(this, std::move(work), priority);
}

bool QThreadPool::tryStart(std::function<void()> work)
{
    using Start = bool (*)(QThreadPool*, std::function<void()>);
    VELMO_REAL(Start, "_ZN11QThreadPool8tryStartESt8functionIFvvEE");
    posting();
    if (work && poolWrappers().function) {
        poolWrappers().function(&work, acquirePosted);
    }
    return original(this, std::move(work));
}

// OpenCV's loops run on the calling thread: its pool (TBB) orders them with atomics of its own,
// which the sanitizer does not see, so each band of a loop looked unordered with the others and
// with the caller.
void cv::parallel_for_(const cv::Range& range, const cv::ParallelLoopBody& body, double)
{
    body(range);
}

// A future's end is told inside Qt too; what its task did before is ordered by it.
void QFutureInterfaceBase::reportFinished()
{
    VELMO_REAL(VoidOf, "_ZN20QFutureInterfaceBase14reportFinishedEv");
    releasing(this);
    original(this);
}

void QFutureInterfaceBase::waitForFinished()
{
    VELMO_REAL(VoidOf, "_ZN20QFutureInterfaceBase15waitForFinishedEv");
    original(this);
    acquired(this);
}

bool QFutureInterfaceBase::isFinished() const
{
    using Finished = bool (*)(const void*);
    VELMO_REAL(Finished, "_ZNK20QFutureInterfaceBase10isFinishedEv");
    const bool finished = original(this);
    if (finished) {
        acquired(this);
    }
    return finished;
}

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    VELMO_REAL(VoidOf, "_ZN6QMutex4lockEv");
    original(this);
    acquired(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    VELMO_REAL(BoolOfInt, "_ZN6QMutex7tryLockEi");
    const bool locked = original(this, timeout);
    if (locked) {
        acquired(this);
    }
    return locked;
}

void QMutex::unlock() noexcept
{
    VELMO_REAL(VoidOf, "_ZN6QMutex6unlockEv");
    releasing(this);
    original(this);
}

// The inline lock of a QBasicMutex (a static QMutex's) is seen: its atomic exchange is compiled
// into our code. Only its waits for a contended lock happen in Qt.
void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    VELMO_REAL(VoidOf, "_ZN11QBasicMutex12lockInternalEv");
    original(this);
    acquired(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    VELMO_REAL(BoolOfInt, "_ZN11QBasicMutex12lockInternalEi");
    const bool locked = original(this, timeout);
    if (locked) {
        acquired(this);
    }
    return locked;
}

void QBasicMutex::unlockInternal() noexcept
{
    VELMO_REAL(VoidOf, "_ZN11QBasicMutex14unlockInternalEv");
    releasing(this);
    original(this);
}

void QReadWriteLock::lockForRead()
{
    VELMO_REAL(VoidOf, "_ZN14QReadWriteLock11lockForReadEv");
    original(this);
    acquired(this);
}

void QReadWriteLock::lockForWrite()
{
    VELMO_REAL(VoidOf, "_ZN14QReadWriteLock12lockForWriteEv");
    original(this);
    acquired(this);
}

bool QReadWriteLock::tryLockForRead()
{
    VELMO_REAL(BoolOf, "_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = original(this);
    if (locked) {
        acquired(this);
    }
    return locked;
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    VELMO_REAL(BoolOfInt, "_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = original(this, timeout);
    if (locked) {
        acquired(this);
    }
    return locked;
}

bool QReadWriteLock::tryLockForWrite()
{
    VELMO_REAL(BoolOf, "_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = original(this);
    if (locked) {
        acquired(this);
    }
    return locked;
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    VELMO_REAL(BoolOfInt, "_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = original(this, timeout);
    if (locked) {
        acquired(this);
    }
    return locked;
}

void QReadWriteLock::unlock()
{
    VELMO_REAL(VoidOf, "_ZN14QReadWriteLock6unlockEv");
    releasing(this);
    original(this);
}

void QSemaphore::acquire(int n)
{
    VELMO_REAL(VoidOfInt, "_ZN10QSemaphore7acquireEi");
    original(this, n);
    acquired(this);
}

bool QSemaphore::tryAcquire(int n)
{
    VELMO_REAL(BoolOfInt, "_ZN10QSemaphore10tryAcquireEi");
    const bool taken = original(this, n);
    if (taken) {
        acquired(this);
    }
    return taken;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    VELMO_REAL(BoolOfIntInt, "_ZN10QSemaphore10tryAcquireEii");
    const bool taken = original(this, n, timeout);
    if (taken) {
        acquired(this);
    }
    return taken;
}

void QSemaphore::release(int n)
{
    VELMO_REAL(VoidOfInt, "_ZN10QSemaphore7releaseEi");
    releasing(this);
    original(this, n);
}

// A wait gives its lock up and takes it again inside Qt.
bool QWaitCondition::wait(QMutex* lock, unsigned long time)
{
    VELMO_REAL(WaitMutexMs, "_ZN14QWaitCondition4waitEP6QMutexm");
    releasing(lock);
    const bool woken = original(this, lock, time);
    acquired(lock);
    return woken;
}

bool QWaitCondition::wait(QMutex* lock, QDeadlineTimer deadline)
{
    VELMO_REAL(WaitMutexDeadline, "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    releasing(lock);
    const bool woken = original(this, lock, deadline);
    acquired(lock);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock* lock, unsigned long time)
{
    VELMO_REAL(WaitLockMs, "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    releasing(lock);
    const bool woken = original(this, lock, time);
    acquired(lock);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock* lock, QDeadlineTimer deadline)
{
    VELMO_REAL(WaitLockDeadline, "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    releasing(lock);
    const bool woken = original(this, lock, deadline);
    acquired(lock);
    return woken;
}
