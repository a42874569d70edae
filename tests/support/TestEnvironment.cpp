#include "support/TestEnvironment.h"

#include "platform/files/OnnxRuntimeTelemetry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ftw.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

namespace velmo::test {

namespace {
std::unique_ptr<QTemporaryDir>& homeDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

QString& homePath()
{
    static QString path;
    return path;
}

// The owned home's path as bytes, for removeHomeNow().
char gOwnHome[PATH_MAX];

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    std::remove(path);
    return 0;
}

QString addressRecord()
{
    return homePath() + QStringLiteral("/opened-addresses");
}

// Every program of the test finds the desktop's opener first in "<home>/bin": it records web and
// mail addresses and hands everything else (files, the tests' own handlers) to the real one.
void guardAddresses(const QString& root)
{
    const QString real = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    const QString bin = root + QStringLiteral("/bin");
    QDir().mkpath(bin);
    QFile opener(bin + QStringLiteral("/xdg-open"));
    if (!opener.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    const QString quotedRecord = QStringLiteral("'") + addressRecord() + QStringLiteral("'");
    const QString handOver = real.isEmpty() ? QStringLiteral("exit 3")
                                            : QStringLiteral("exec '") + real + QStringLiteral("' \"$@\"");
    opener.write(
        QStringLiteral(
            "#!/bin/sh\n"
            "case \"$1\" in\n"
            "[Hh][Tt][Tt][Pp]:* | [Hh][Tt][Tt][Pp][Ss]:* | [Mm][Aa][Ii][Ll][Tt][Oo]:* | [Ff][Tt][Pp]:*)\n"
            "    printf '%s\\n' \"$1\" >> %1\n"
            "    exit 0 ;;\n"
            "esac\n"
            "%2\n")
            .arg(quotedRecord, handOver)
            .toUtf8());
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + (path.isEmpty() ? QByteArray() : ':' + path));
}
} // namespace

void TestEnvironment::isolateHome()
{
    if (!homePath().isEmpty()) {
        return;
    }
    if (inDeathTestChild()) {
        homePath() = QFile::decodeName(qgetenv("HOME"));
        return;
    }
    auto& dir = homeDir();
    dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmo-test-home-XXXXXX"));
    const QString root = dir->path();
    homePath() = root;
    const QByteArray encoded = QFile::encodeName(root);
    if (encoded.size() < int(sizeof(gOwnHome))) {
        std::memcpy(gOwnHome, encoded.constData(), size_t(encoded.size()) + 1);
    }
    const struct
    {
        const char* var;
        const char* sub;
    } folders[] = {
        {"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"}, {"XDG_CACHE_HOME", ".cache"},
        {"XDG_STATE_HOME", ".local/state"}, {"XDG_RUNTIME_DIR", "run"},
    };
    qputenv("HOME", QFile::encodeName(root));
    for (const auto& f : folders) {
        const QString path = root + QLatin1Char('/') + QLatin1String(f.sub);
        QDir().mkpath(path);
        qputenv(f.var, QFile::encodeName(path));
    }
    QFile::setPermissions(root + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner);
    // Nor does an address handed to the desktop, which a browser would open.
    guardAddresses(root);
    // Tests never leave the machine: the program's upgrade service (the only one it calls by
    // itself) is a loopback port where nothing listens, for this process and the programs it
    // starts. Tests that talk to the service point it at their own loopback server.
    qputenv("VELMO_UPGRADE_ROOT", "http://127.0.0.1:9");
    // No session bus unless a test starts its own (support/PrivateBus): not the user's, and not one
    // that D-Bus would autolaunch on the X display (dbus-x11), which outlives the program that
    // started it and is shared by every test on that display.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Tesseract (the tests' and the program's) on one OpenMP thread: tests run side by side, and
    // its threads spin while they wait, so on a busy machine a reading took ten times as long.
    qputenv("OMP_THREAD_LIMIT", "1");
    // ONNX Runtime's telemetry uploads beyond loopback: off in every test process, as the
    // program turns it off in its own.
    platform::OnnxRuntimeTelemetry::turnOff();
}

QString TestEnvironment::home()
{
    return homePath();
}

QStringList TestEnvironment::openedAddresses()
{
    QFile record(addressRecord());
    if (!record.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool TestEnvironment::inDeathTestChild()
{
    return !GTEST_FLAG_GET(internal_run_death_test).empty();
}

void TestEnvironment::removeHomeNow()
{
    if (gOwnHome[0] != '/') {
        return;
    }
    nftw(gOwnHome, removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    gOwnHome[0] = '\0';
}

QString TestEnvironment::binDir()
{
    const QString fromEnv = qEnvironmentVariable("VELMO_TEST_BINARY_DIR");
    if (!fromEnv.isEmpty()) {
        return fromEnv + QStringLiteral("/bin");
    }
    return QCoreApplication::applicationDirPath();
}

} // namespace velmo::test
