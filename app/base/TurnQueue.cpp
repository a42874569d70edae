#include "base/TurnQueue.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <deque>
#include <utility>

namespace {

class Runner : public QObject
{
public:
    explicit Runner(QObject* parent) : QObject(parent)
    {
        mTurn.setSingleShot(true);
        mTurn.setInterval(0);
        connect(&mTurn, &QTimer::timeout, this, &Runner::runOne);
    }

    void post(QObject* context, std::function<void()> step)
    {
        mSteps.emplace_back(QPointer<QObject>(context), std::move(step));
        arm();
    }

    int pending() const { return int(mSteps.size()); }

private:
    void arm()
    {
        if (!mRunning && !mSteps.empty() && !mTurn.isActive()) {
            mTurn.start();
        }
    }

    void runOne()
    {
        while (!mSteps.empty()) {
            auto [context, step] = std::move(mSteps.front());
            mSteps.pop_front();
            if (!context) {
                continue;
            }
            mRunning = true;
            step();
            mRunning = false;
            break;
        }
        arm();
    }

    std::deque<std::pair<QPointer<QObject>, std::function<void()>>> mSteps;
    QTimer mTurn;
    bool mRunning = false;
};

Runner* runner()
{
    static QPointer<Runner> instance;
    if (!instance && QCoreApplication::instance()) {
        instance = new Runner(QCoreApplication::instance());
    }
    return instance;
}

} // namespace

namespace TurnQueue {

void post(QObject* context, std::function<void()> step)
{
    if (!context || !step) {
        return;
    }
    Runner* queue = runner();
    if (!queue || QThread::currentThread() != queue->thread() || context->thread() != queue->thread()) {
        qWarning() << "[TurnQueue::post] refused a step from another thread or without an application";
        return;
    }
    queue->post(context, std::move(step));
}

int pending()
{
    return runner() ? runner()->pending() : 0;
}

} // namespace TurnQueue
