#include "movie/record/TrackFileWriter.h"

#include "platform/files/SafeFile.h"
#include "utils/LogSafe.h"

#include <QDebug>

bool TrackFileWriter::write(const QString& path, const QByteArray& bytes, const QString& logPrefix)
{
    velmo::platform::WriteFailure failure;
    if (velmo::platform::SafeFile::writeAll(path, bytes, &failure)) {
        return true;
    }
    qWarning().noquote() << logPrefix << describePathForLog(path) << "error=" << failure.error << failure.detail;
    return false;
}
