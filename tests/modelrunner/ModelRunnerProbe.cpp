// Runs the runner once in a process of its own: sets the cache size before anything else (which
// builds the runner), asks for the instance twice and infers twice on the model given, printing
// every log line and every error on standard output. At exit, once the runner's statics are
// gone, it prints how many threads are left beside the count it had before the runner.
#include "modelrunner/JuxModelRunner.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

namespace {

int g_threadsBeforeRunner = 0;

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
        std::printf("log: %s\n", qPrintable(line));
    });
    if (argc != 2) {
        std::printf("usage: modelrunner_probe MODEL\n");
        return 2;
    }
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer starts a thread of its own with the process's second one: started here, it
    // is counted before the runner as after it.
    std::thread([] {}).join();
#endif
    // Registered before the runner exists, so it runs after the runner's statics are destroyed.
    g_threadsBeforeRunner = threadCount();
    std::atexit([] {
        std::printf("threads at exit: %d of %d before the runner\n", threadCount(), g_threadsBeforeRunner);
        std::fflush(stdout);
    });
    JuxModelRunner::setSessionCacheCount(1);
    JuxModelRunner* first = JuxModelRunner::getInstance();
    std::printf("same instance: %s\n", first == JuxModelRunner::getInstance() ? "yes" : "no");
    for (int i = 0; i < 2; ++i) {
        JuxModelRunner::Params params;
        params.modelPath = QString::fromLocal8Bit(argv[1]);
        JuxModelTensor group;
        group.addData({1}, {1.5f});
        group.addData({1}, {2.0f});
        params.inputs = {group};
        try {
            const JuxModelRunner::Result result = first->inference(params);
            std::printf("result: %g\n", double(result.outputs.value(0).floatData.value(0).value(0)));
        } catch (const std::exception& e) {
            std::printf("error: %s\n", e.what());
        }
    }
    return 0;
}
