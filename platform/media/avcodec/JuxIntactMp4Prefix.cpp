#include "JuxIntactMp4Prefix.h"

#include "JuxMp4BoxScanner.h"

#include <QDebug>
#include <QFile>
#include <QVector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

int openPrefix(AVFormatContext** format, const QString& path, qint64 end)
{
    // FFmpeg's subfile protocol reads bytes [start, end) of the file named after ",,:".
    const QByteArray url = "subfile,,start,0,end," + QByteArray::number(end) + ",,:" + QFile::encodeName(path);
    return avformat_open_input(format, url.constData(), nullptr, nullptr);
}

} // namespace

int juxOpenIntactMp4Prefix(AVFormatContext** format, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return AVERROR(ENOENT);
    }
    const qint64 size = file.size();
    const JuxMp4BoxScanner::Plan plan = JuxMp4BoxScanner(file).plan();
    file.close();
    if (!plan.usable) {
        return AVERROR_INVALIDDATA;
    }
    // The end of each whole fragment, as long as nothing in between is left out.
    QVector<qint64> ends;
    qint64 end = 0;
    const int headerBoxes = plan.keep.size() - plan.fragments;
    for (int i = 0; i < plan.keep.size() && plan.keep[i].offset == end; ++i) {
        end += plan.keep[i].size;
        if (i >= headerBoxes && end < size) {
            ends.append(end);
        }
    }
    // Largest prefix that opens, taking that a prefix opens when a longer one does.
    int lo = 0;
    int hi = ends.size() - 1;
    int best = -1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        AVFormatContext* trial = nullptr;
        if (openPrefix(&trial, path, ends[mid]) >= 0) {
            avformat_close_input(&trial);
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    if (best < 0) {
        return AVERROR_INVALIDDATA;
    }
    qInfo() << "[juxOpenIntactMp4Prefix] Reading the first" << best + 1 << "fragments," << ends[best] << "of"
            << size << "bytes";
    return openPrefix(format, path, ends[best]);
}
