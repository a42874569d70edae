// Writes its working folder and every argument, each ended by a zero byte, to
// $VELMO_ARGV_RECORD_DIR/argv-<pid>, so a test can check the exact argument vector it got.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* dir = std::getenv("VELMO_ARGV_RECORD_DIR");
    if (!dir) {
        return 2;
    }
    std::string record;
    char cwd[4096] = {};
    if (getcwd(cwd, sizeof(cwd))) {
        record += cwd;
    }
    record += '\0';
    for (int i = 0; i < argc; ++i) {
        record += argv[i];
        record += '\0';
    }
    const std::string target = std::string(dir) + "/argv-" + std::to_string(getpid());
    const std::string temp = target + ".part";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        return 3;
    }
    std::fwrite(record.data(), 1, record.size(), f);
    std::fclose(f);
    return std::rename(temp.c_str(), target.c_str()) == 0 ? 0 : 4;
}
