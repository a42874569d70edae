#include "movie/record/TrackFileWriter.h"

#include "utils/LogSafe.h"

#include <QDebug>
#include <QSaveFile>

bool TrackFileWriter::write(const QString& path, const QByteArray& bytes, const QString& logPrefix)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        // commit() does not see a failure of the flush it makes itself (a short write on a full
        // disk), so the data is flushed and checked first.
        ok = file.write(bytes) == bytes.size() && file.flush();
        if (!ok) {
            file.cancelWriting();
        }
        ok = file.commit() && ok;
    }
    if (!ok) {
        qWarning().noquote() << logPrefix << describePathForLog(path) << "error=" << file.error();
    }
    return ok;
}
