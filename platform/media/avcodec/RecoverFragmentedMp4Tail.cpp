#include "RecoverFragmentedMp4Tail.h"

#include "JuxMp4BoxScanner.h"
#include "platform/files/SafeFile.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

namespace {

bool copyRanges(QFile& source, const QVector<JuxMp4BoxScanner::Range>& ranges, QIODevice& target)
{
    QByteArray buffer;
    for (const auto& range : ranges) {
        if (!source.seek(range.offset)) {
            return false;
        }
        for (qint64 left = range.size; left > 0;) {
            const qint64 chunk = std::min<qint64>(left, 1 << 20);
            buffer = source.read(chunk);
            if (buffer.size() != chunk || target.write(buffer) != chunk) {
                return false;
            }
            left -= chunk;
        }
    }
    return true;
}

} // namespace

JuxFragmentedMp4RecoveryResult RecoverFragmentedMp4Tail(const QString& damaged, const QString& repaired)
{
    JuxFragmentedMp4RecoveryResult result;
    QFile source(damaged);
    if (!source.open(QIODevice::ReadOnly)) {
        qWarning() << "[RecoverFragmentedMp4Tail] Cannot open the video:" << source.errorString();
        return result;
    }
    JuxMp4BoxScanner scanner(source);
    const JuxMp4BoxScanner::Plan plan = scanner.plan();
    if (!plan.usable) {
        qWarning() << "[RecoverFragmentedMp4Tail] No complete fragment to keep";
        return result;
    }
    velmo::platform::SafeFile target(repaired);
    if (!target.open(QIODevice::WriteOnly)) {
        qWarning() << "[RecoverFragmentedMp4Tail] Cannot write the repaired copy:" << target.errorString();
        return result;
    }
    if (!copyRanges(source, plan.keep, target) || !target.commit()) {
        qWarning() << "[RecoverFragmentedMp4Tail] Writing the repaired copy failed:" << target.errorString();
        return result;
    }
    result.repairedWritten = true;
    result.fragments = plan.fragments;
    result.droppedBytes = plan.droppedBytes;
    qInfo() << "[RecoverFragmentedMp4Tail] Kept" << plan.fragments << "fragments, dropped" << plan.droppedBytes
            << "bytes";
    return result;
}
