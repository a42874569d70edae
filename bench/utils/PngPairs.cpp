// Two builds of the PNG writer side by side: png_pairs LIB_A LIB_B CORPUS_DIR [PAIRS] [NAME_PART]
//
// The speed of a shared virtual machine drifts by up to two times within minutes, so runs of two
// builds one after the other compare the spells more than the builds. Both libraries are loaded
// into one process (dlopen with RTLD_DEEPBIND, each with its own coder pool) and alternate encode
// by encode, the order swapped every pair; a pair is won by the faster encode of the two. Times
// are the thread's processor time of FastPng::encode on one thread, from the pixels as a QImage of
// Format_RGB32 holds them (B, G, R, X words). Each picture's files are decoded by the other
// library and compared with the source pixels before any timing.
#include <dirent.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using EncodeFn = bool (*)(const void*, uint32_t, uint32_t, uint32_t, size_t, std::vector<uint8_t>&, uint32_t);
using DecodeFn = int (*)(const void*, size_t, std::vector<uint8_t>&, uint32_t&, uint32_t&, uint32_t&,
                         uint32_t);
using ThreadsFn = void (*)(unsigned);

struct Library
{
    EncodeFn encode = nullptr;
    DecodeFn decode = nullptr;
};

Library load(const char* path)
{
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
    if (!handle) {
        std::fprintf(stderr, "cannot load %s: %s\n", path, dlerror());
        std::exit(2);
    }
    Library lib;
    lib.encode =
        reinterpret_cast<EncodeFn>(dlsym(handle, "_ZN5velmo4kits7FastPng6encodeEPKvjjjmRSt6vectorIhSaIhEEj"));
    lib.decode = reinterpret_cast<DecodeFn>(
        dlsym(handle, "_ZN5velmo4kits7FastPng6decodeEPKvmRSt6vectorIhSaIhEERjS8_S8_j"));
    auto threads = reinterpret_cast<ThreadsFn>(dlsym(handle, "_ZN5velmo4kits7FastPng13setMaxThreadsEj"));
    if (!lib.encode || !lib.decode || !threads) {
        std::fprintf(stderr, "%s lacks the FastPng entry points\n", path);
        std::exit(2);
    }
    threads(1);
    return lib;
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Picture
{
    std::string name;
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> bgrx;
    std::vector<uint8_t> rgb;
};

bool readPicture(const Library& lib, const std::string& path, Picture& picture)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> rgba;
    uint32_t channels = 0;
    if (lib.decode(file.data(), file.size(), rgba, picture.width, picture.height, channels, 4) != 0) {
        return false;
    }
    const size_t pixels = size_t(picture.width) * picture.height;
    picture.bgrx.resize(pixels * 4);
    picture.rgb.resize(pixels * 3);
    for (size_t i = 0; i < pixels; ++i) {
        picture.bgrx[i * 4] = rgba[i * 4 + 2];
        picture.bgrx[i * 4 + 1] = rgba[i * 4 + 1];
        picture.bgrx[i * 4 + 2] = rgba[i * 4];
        picture.bgrx[i * 4 + 3] = 0xFF;
        std::memcpy(&picture.rgb[i * 3], &rgba[i * 4], 3);
    }
    return true;
}

bool encode(const Library& lib, const Picture& p, std::vector<uint8_t>& out)
{
    return lib.encode(p.bgrx.data(), p.width, p.height, 3, size_t(p.width) * 4, out, 1);
}

bool decodesTo(const Library& lib, const std::vector<uint8_t>& file, const Picture& p)
{
    std::vector<uint8_t> rgb;
    uint32_t w = 0;
    uint32_t h = 0;
    uint32_t c = 0;
    return lib.decode(file.data(), file.size(), rgb, w, h, c, 3) == 0 && w == p.width && h == p.height &&
           rgb == p.rgb;
}

// One library in a process of its own, which encodes a picture when asked through `in` and answers
// through `out`: {seconds, bytes, ok}. The first request of a picture also checks its file and warms up.
struct Answer
{
    double seconds;
    uint64_t bytes;
    int ok;
};

[[noreturn]] void serve(const char* path, const std::string& dir, const std::vector<std::string>& names,
                        int in, int out)
{
    const Library lib = load(path);
    int current = -1;
    Picture p;
    std::vector<uint8_t> file;
    int index = 0;
    while (read(in, &index, sizeof index) == sizeof index) {
        Answer answer{0, 0, 1};
        if (index != current) {
            current = index;
            p = Picture();
            answer.ok = readPicture(lib, dir + "/" + names[size_t(index)], p) && encode(lib, p, file) &&
                        decodesTo(lib, file, p);
            encode(lib, p, file);
        }
        const double start = cpuSeconds();
        answer.ok = answer.ok && encode(lib, p, file);
        answer.seconds = cpuSeconds() - start;
        answer.bytes = file.size();
        if (write(out, &answer, sizeof answer) != sizeof answer) {
            break;
        }
    }
    _exit(0);
}

struct Worker
{
    int request = -1;
    int answer = -1;
};

Worker startWorker(const char* path, const std::string& dir, const std::vector<std::string>& names)
{
    int down[2];
    int up[2];
    if (pipe(down) != 0 || pipe(up) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(down[1]);
        close(up[0]);
        serve(path, dir, names, down[0], up[1]);
    }
    close(down[0]);
    close(up[1]);
    return {down[1], up[0]};
}

Answer ask(const Worker& worker, int index)
{
    Answer answer{0, 0, 0};
    if (write(worker.request, &index, sizeof index) != sizeof index ||
        read(worker.answer, &answer, sizeof answer) != sizeof answer) {
        answer.ok = 0;
    }
    return answer;
}

} // namespace

int main(int argc, char** argv)
{
    // --same-process: both libraries in this process (the caches and predictors then hold both).
    const bool sameProcess = argc > 1 && std::strcmp(argv[1], "--same-process") == 0;
    if (sameProcess) {
        --argc;
        ++argv;
    }
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: png_pairs [--same-process] LIB_A LIB_B CORPUS_DIR [PAIRS] [NAME_PART]\n");
        return 2;
    }
    const std::string dir = argv[3];
    const int pairs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 40;
    const std::string part = argc > 5 ? argv[5] : "";

    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".png") == 0 &&
                n.find(part) != std::string::npos) {
                names.push_back(n);
            }
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    std::printf("%-32s %10s %10s %6s %12s %12s %8s\n", "picture", "A ms", "B ms", "B won", "A bytes",
                "B bytes", "B MP/s");
    int failures = 0;
    if (!sameProcess) {
        const Worker workers[2] = {startWorker(argv[1], dir, names), startWorker(argv[2], dir, names)};
        for (size_t index = 0; index < names.size(); ++index) {
            std::vector<double> times[2];
            uint64_t bytes[2] = {0, 0};
            int won = 0;
            bool ok = true;
            for (int i = 0; i < pairs; ++i) {
                double t[2];
                for (int j = 0; j < 2; ++j) {
                    const int k = (i + j) & 1;
                    const Answer answer = ask(workers[k], int(index));
                    ok = ok && answer.ok;
                    t[k] = answer.seconds;
                    bytes[k] = answer.bytes;
                    times[k].push_back(t[k]);
                }
                won += t[1] < t[0] ? 1 : 0;
            }
            if (!ok) {
                std::fprintf(stderr,
                             "%s: a library failed or wrote a file that does not decode to the pixels\n",
                             names[index].c_str());
                ++failures;
            }
            const double a = median(times[0]) * 1e3;
            const double b = median(times[1]) * 1e3;
            uint32_t width = 0;
            uint32_t height = 0;
            std::sscanf(names[index].c_str() + names[index].rfind('-') + 1, "%ux%u", &width, &height);
            std::printf("%-32s %10.2f %10.2f %3d/%-2d %12llu %12llu %8.1f\n", names[index].c_str(), a, b, won,
                        pairs, static_cast<unsigned long long>(bytes[0]),
                        static_cast<unsigned long long>(bytes[1]), double(width) * height / (b * 1e3));
            std::fflush(stdout);
        }
        for (const Worker& w : workers) {
            close(w.request);
            close(w.answer);
        }
        while (wait(nullptr) > 0) {
        }
        return failures ? 1 : 0;
    }
    const Library libs[2] = {load(argv[1]), load(argv[2])};
    for (const std::string& name : names) {
        Picture p;
        if (!readPicture(libs[0], dir + "/" + name, p)) {
            std::fprintf(stderr, "%s: not read\n", name.c_str());
            ++failures;
            continue;
        }
        std::vector<uint8_t> out[2];
        for (int k = 0; k < 2; ++k) {
            if (!encode(libs[k], p, out[k]) || !decodesTo(libs[1 - k], out[k], p)) {
                std::fprintf(stderr, "%s: library %c wrote a file that does not decode to the pixels\n",
                             name.c_str(), "AB"[k]);
                ++failures;
            }
        }
        for (int warm = 0; warm < 2; ++warm) {
            encode(libs[0], p, out[0]);
            encode(libs[1], p, out[1]);
        }
        std::vector<double> times[2];
        int won = 0;
        for (int i = 0; i < pairs; ++i) {
            double t[2];
            for (int j = 0; j < 2; ++j) {
                const int k = (i + j) & 1;
                const double start = cpuSeconds();
                encode(libs[k], p, out[k]);
                t[k] = cpuSeconds() - start;
                times[k].push_back(t[k]);
            }
            won += t[1] < t[0] ? 1 : 0;
        }
        const double a = median(times[0]) * 1e3;
        const double b = median(times[1]) * 1e3;
        std::printf("%-32s %10.2f %10.2f %3d/%-2d %12zu %12zu %8.1f\n", name.c_str(), a, b, won, pairs,
                    out[0].size(), out[1].size(), double(p.width) * p.height / (b * 1e3));
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}
