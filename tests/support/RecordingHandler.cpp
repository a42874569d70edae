#include "support/RecordingHandler.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace velmo::test {

bool installRecordingHandler(const QString& mimeType)
{
    const QString apps =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications";
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!QDir().mkpath(apps) || !QDir().mkpath(config)) {
        return false;
    }
    QFile entry(apps + QStringLiteral("/velmo-test-recorder.desktop"));
    QFile defaults(config + QStringLiteral("/mimeapps.list"));
    if (!entry.open(QIODevice::WriteOnly) || !defaults.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray desktop = QStringLiteral("[Desktop Entry]\nType=Application\nName=Recorder\n"
                                              "Exec=%1/velmo_arg_recorder %f\nMimeType=%2;\n")
                                   .arg(TestEnvironment::binDir(), mimeType)
                                   .toUtf8();
    const QByteArray list =
        QStringLiteral("[Default Applications]\n%1=velmo-test-recorder.desktop\n").arg(mimeType).toUtf8();
    return entry.write(desktop) == desktop.size() && defaults.write(list) == list.size();
}

QString recordedArgument(const QString& record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The working folder first, then one argument a line.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).value(1);
}

} // namespace velmo::test
