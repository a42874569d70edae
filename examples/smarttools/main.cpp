// Runs one smart editing tool from the command line: the first argument names it.
#include "DetectCommand.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "detect") == 0) {
        return runDetectCommand(argc, argv);
    }
    std::fprintf(stderr, "usage: %s detect <png>\n", argv[0]);
    return 2;
}
