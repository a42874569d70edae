#include "movie/record/TrackFileWriter.h"

#include "utils/LogSafe.h"

#include <QDebug>
#include <QSaveFile>

bool TrackFileWriter::write(const QString& path, const QByteArray& bytes, const QString& logPrefix)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        ok = file.write(bytes) == bytes.size();
        ok = file.commit() && ok;
    }
    if (!ok) {
        qWarning().noquote() << logPrefix << describePathForLog(path) << "error=" << file.error();
    }
    return ok;
}
