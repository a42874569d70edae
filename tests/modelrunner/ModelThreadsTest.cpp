// Inferences from several threads run one at a time, and a capacity change waits for them.
#include "ModelFixtures.h"

#include <QMutex>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace modelrunner_threads_test {

using modelrunner_test::addRequest;
using modelrunner_test::modelPath;

class ModelThreads : public modelrunner_test::ModelRunnerTest
{
};

TEST_F(ModelThreads, TwoThreadsDoNotInterleave)
{
    // The first inference holds the runner in its first cancel poll until the second thread is
    // about to call, and a little longer.
    std::promise<void> firstInside;
    std::promise<void> secondCalling;
    std::future<void> secondIsCalling = secondCalling.get_future();
    JuxModelRunner::Params first = addRequest(modelPath(QStringLiteral("add.onnx")));
    first.inputs.append(first.inputs[0]);
    bool waited = false;
    first.isCanceled = [&] {
        if (!waited) {
            waited = true;
            firstInside.set_value();
            secondIsCalling.wait();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    };
    auto a = std::async(std::launch::async, [&] { return runner->inference(first).outputs.size(); });
    firstInside.get_future().wait();
    auto b = std::async(std::launch::async, [&] {
        secondCalling.set_value();
        return runner->inference(addRequest(modelPath(QStringLiteral("add.onnx")))).outputs.size();
    });
    EXPECT_EQ(a.get(), 2);
    EXPECT_EQ(b.get(), 1);

    QStringList order;
    for (const QString& line : log.lines()) {
        if (line.contains(QStringLiteral("Starting inference."))) {
            order << QStringLiteral("start");
        } else if (line.contains(QStringLiteral("Finished inference."))) {
            order << QStringLiteral("finish");
        }
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("start"), QStringLiteral("finish"), QStringLiteral("start"),
                                  QStringLiteral("finish")}));
}

TEST_F(ModelThreads, TurningTheCacheOffWaitsForTheRunningInference)
{
    JuxModelRunner::setSessionCacheCount(2);
    const QString path = modelPath(QStringLiteral("add.onnx"));
    QMutex eventsMutex;
    QStringList events;
    const auto note = [&](const QString& event) {
        const QMutexLocker lock(&eventsMutex);
        events << event;
    };
    std::promise<void> inside;
    JuxModelRunner::Params slow = addRequest(path);
    std::atomic<int> polls{0};
    // The poll notes itself while the runner still holds its mutex: a note made after
    // inference() returned could land after a capacity change that rightly waited.
    slow.isCanceled = [&] {
        if (polls++ == 1) { // before the group, with the session built and cached
            inside.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            note(QStringLiteral("inference still running"));
        }
        return false;
    };
    auto inference = std::async(std::launch::async, [&] { runner->inference(slow); });
    inside.get_future().wait();
    auto change = std::async(std::launch::async, [&] {
        JuxModelRunner::setSessionCacheCount(0);
        note(QStringLiteral("capacity changed"));
    });
    inference.get();
    change.get();

    EXPECT_EQ(events, (QStringList{QStringLiteral("inference still running"), QStringLiteral("capacity changed")}));
    EXPECT_EQ(modelrunner_test::loggedValue(log, QStringLiteral("Finished inference."), QStringLiteral("cachedSessionCount:")),
              QStringLiteral("1"));
    JuxModelRunner::setSessionCacheCount(2);
    EXPECT_EQ(hitOrMiss(addRequest(path)), QStringLiteral("miss")) << "no session stayed cached";
}

} // namespace modelrunner_threads_test
