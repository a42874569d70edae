// VelmoOcrWorker: reads one recognition request on its standard input (to its end), recognises
// it and writes the answer on its standard output. The program starts one per recognition.
#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/OcrWorkerMessages.h"

#include <QByteArray>
#include <QDebug>
#include <QThreadPool>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

bool readInput(QByteArray* bytes)
{
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n == 0) {
            return true;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (bytes->size() + n > JuxOcr::OcrWorkerMessages::kMaxRequestBytes) {
            return false;
        }
        bytes->append(chunk, int(n));
    }
}

bool writeOutput(const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

int main()
{
    // A worker never outlives the program that asked.
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
        return 3;
    }
    // The engine's network starts a team of four spinning threads per worker whatever
    // omp_set_num_threads says; the program runs as many workers as there are cores, each worth
    // one. Read when the engine's library is loaded, which comes later.
    ::setenv("OMP_THREAD_LIMIT", "1", 1);
    QByteArray input;
    JuxOcr::OcrWorkerMessages::Request request;
    if (!readInput(&input) || !JuxOcr::OcrWorkerMessages::decodeRequest(input, &request)) {
        qWarning().noquote() << "[VelmoOcrWorker::main] the request could not be read";
        return 2;
    }
    input = QByteArray();
    // The toolkit splits a big image's conversions over its pool's threads (one per core) unless
    // it converts on one of them: the run goes on the pool's only thread, this one waits.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    JuxOcr::JuxOcrError error;
    JuxOcr::TextBlockList result;
    pool->start([&] {
        result = JuxOcr::JuxOcrEngine::recognizeInProcess(request.image, request.modelPath,
                                                          request.languageCode, nullptr, &error);
    });
    pool->waitForDone();
    return writeOutput(JuxOcr::OcrWorkerMessages::encodeAnswer(result, error)) ? 0 : 1;
}
