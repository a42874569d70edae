// cut_short_write <target> <bytes>: writes the file the way the program writes its data
// (SafeFile: beside the target, renamed over it at the end) and is killed with SIGKILL half way,
// leaving what such a write leaves. The target itself is untouched.
#include "platform/files/SafeFile.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        return 2;
    }
    velmo::platform::SafeFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly)) {
        return 1;
    }
    file.write(QByteArray(QByteArray(argv[2]).toInt(), 'x'));
    std::fflush(nullptr);
    std::raise(SIGKILL);
    return 0;
}
