#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* target = std::getenv("VELMO_ARG_RECORD");
    if (!target) {
        return 2;
    }
    // Written to a side file and renamed, so a reader never sees half a record.
    char part[4096];
    std::snprintf(part, sizeof part, "%s.part", target);
    FILE* out = std::fopen(part, "w");
    if (!out) {
        return 3;
    }
    char cwd[4096];
    std::fprintf(out, "%s\n", getcwd(cwd, sizeof cwd) ? cwd : "");
    for (int i = 1; i < argc; ++i) {
        std::fprintf(out, "%s\n", argv[i]);
    }
    std::fclose(out);
    if (std::rename(part, target) != 0) {
        return 4;
    }
    // Runs on until it is ended, as a program does that is waited for.
    if (std::getenv("VELMO_ARG_HOLD")) {
        for (;;) {
            pause();
        }
    }
    return 0;
}
