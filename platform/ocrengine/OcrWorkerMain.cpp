// VelmoOcrWorker: reads one recognition request on its standard input (to its end), recognises
// it and writes the answer on its standard output. The program starts one per recognition.
#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/OcrWorkerMessages.h"

#include <QByteArray>
#include <QDebug>

#include <cerrno>
#include <csignal>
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
    QByteArray input;
    JuxOcr::OcrWorkerMessages::Request request;
    if (!readInput(&input) || !JuxOcr::OcrWorkerMessages::decodeRequest(input, &request)) {
        qWarning().noquote() << "[VelmoOcrWorker::main] the request could not be read";
        return 2;
    }
    input = QByteArray();
    JuxOcr::JuxOcrError error;
    const JuxOcr::TextBlockList result = JuxOcr::JuxOcrEngine::recognizeInProcess(
        request.image, request.modelPath, request.languageCode, nullptr, &error);
    return writeOutput(JuxOcr::OcrWorkerMessages::encodeAnswer(result, error)) ? 0 : 1;
}
