// Stands in for libFuzzer where clang's -fsanitize=fuzzer is missing: runs the seed corpus, then
// mutations of it from a fixed random seed, for a bounded number of inputs and time.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional, as with libFuzzer: a target that needs set-up defines it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

const char* const kTokens[] = {"linear-gradient(",
                               "radial-gradient(",
                               "conic-gradient(",
                               "repeating-linear-gradient(",
                               "circle",
                               " at ",
                               "from ",
                               "calc(",
                               "rgba(",
                               "hsl(",
                               "#",
                               "%",
                               "px",
                               "deg",
                               "turn",
                               ")",
                               "(",
                               ",",
                               ";",
                               ":",
                               "background-image",
                               "background-size",
                               "transparent",
                               " ",
                               "-",
                               "1e308",
                               "0",
                               "auto"};

QByteArray mutate(QByteArray input, QRandomGenerator& random)
{
    const int steps = 1 + random.bounded(8);
    for (int i = 0; i < steps; ++i) {
        const int at = input.isEmpty() ? 0 : random.bounded(input.size() + 1);
        switch (random.bounded(4)) {
        case 0:
            if (!input.isEmpty() && at < input.size()) {
                input.remove(at, 1 + random.bounded(qMin(8, input.size() - at)));
            }
            break;
        case 1:
            input.insert(at, kTokens[random.bounded(int(sizeof(kTokens) / sizeof(kTokens[0])))]);
            break;
        case 2:
            input.insert(at, char(random.bounded(256)));
            break;
        default:
            if (!input.isEmpty()) {
                const int from = random.bounded(input.size());
                input.insert(at, input.mid(from, 1 + random.bounded(32)));
            }
            break;
        }
    }
    return input.left(8192);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder> [runs] [seconds]\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize) {
        LLVMFuzzerInitialize(&argc, &argv);
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 20000;
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 10;
    QList<QByteArray> corpus;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly)) {
            corpus.append(f.readAll());
        }
    }
    if (corpus.isEmpty()) {
        std::fprintf(stderr, "empty corpus\n");
        return 2;
    }
    for (const QByteArray& seed : corpus) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.constData()), size_t(seed.size()));
    }
    QRandomGenerator random(20240601u);
    QElapsedTimer clock;
    clock.start();
    int done = 0;
    for (; done < runs && clock.elapsed() < seconds * 1000; ++done) {
        const QByteArray input = mutate(corpus.at(random.bounded(corpus.size())), random);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    }
    std::printf("%d inputs ran without a fault\n", done + int(corpus.size()));
    return 0;
}
