#include "movie/record/WavSegmentMerger.h"

#include "movie/record/WavHeader.h"
#include "platform/files/SafeFile.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QFile>

namespace {

constexpr qint64 kCopyBlock = 1024 * 1024;

} // namespace

WavSegmentMerger::WavSegmentMerger(Texts texts) : m_texts(std::move(texts)) {}

bool WavSegmentMerger::merge(const QStringList& segments, const QString& target) const
{
    if (segments.isEmpty()) {
        qWarning().noquote() << m_texts.nothingToMerge;
        return false;
    }
    if (segments.size() == 1) {
        if (QFile::rename(segments.first(), target))
            return true;
        qWarning().noquote() << m_texts.renameFailed << describePathForLog(segments.first()) << "to"
                             << describePathForLog(target);
        return false;
    }
    return join(segments, target);
}

bool WavSegmentMerger::join(const QStringList& segments, const QString& target) const
{
    velmo::platform::SafeFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << m_texts.openTargetFailed << describePathForLog(target);
        return false;
    }
    QByteArray reference;
    quint64 total = 0;
    QStringList joined;
    bool written = true;
    for (const QString& segment : segments) {
        QFile in(segment);
        if (!in.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << m_texts.openSegmentFailed << describePathForLog(segment);
            continue;
        }
        if (in.size() < WavHeader::kSize) {
            qWarning().noquote() << m_texts.segmentTooShort << describePathForLog(segment);
            continue;
        }
        const QByteArray header = in.read(WavHeader::kSize);
        if (!WavHeader::isCanonical(header)) {
            qWarning().noquote() << m_texts.headerUnreadable << describePathForLog(segment);
            continue;
        }
        const QByteArray format = header.mid(WavHeader::kFormatOffset, WavHeader::kFormatSize);
        // The first usable segment gives the header, whichever its number.
        if (reference.isEmpty()) {
            reference = format;
            written = out.write(header) == header.size();
        } else if (format != reference) {
            qWarning().noquote() << m_texts.formatMismatch;
        }
        for (QByteArray block = in.read(kCopyBlock); written && !block.isEmpty(); block = in.read(kCopyBlock)) {
            written = out.write(block) == block.size();
            total += quint64(block.size());
        }
        written = written && in.error() == QFileDevice::NoError;
        if (!written)
            break;
        joined << segment;
    }
    if (reference.isEmpty()) {
        out.cancelWriting();
        qWarning().noquote() << m_texts.headerUnreadable << describePathForLog(target);
        return false;
    }
    if (!written || !WavHeader::finalise(&out, total) || !out.commit()) {
        out.cancelWriting();
        qWarning().noquote() << m_texts.writeFailed << describePathForLog(target) << "error=" << int(out.error());
        return false;
    }
    for (const QString& segment : joined) {
        if (!QFile::remove(segment))
            qWarning().noquote() << m_texts.deleteFailed << describePathForLog(segment);
    }
    return true;
}

bool WavSegmentMerger::checkJoined(const QString& target, const QString& invalidText)
{
    QFile file(target);
    if (!file.exists() || file.size() <= WavHeader::kSize) {
        qWarning().noquote() << invalidText << describePathForLog(target);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote()
            << "[WavSegmentMerger::checkJoined] Cannot open the merged WAV file to compute its duration:"
            << describePathForLog(target);
        return false;
    }
    if (file.read(WavHeader::kSize).size() < WavHeader::kSize) {
        qWarning().noquote()
            << "[WavSegmentMerger::checkJoined] Cannot read the WAV header to compute the duration:"
            << describePathForLog(target);
        return false;
    }
    return true;
}
