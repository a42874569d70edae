#pragma once

#include <QVector>
#include <QtGlobal>

class QIODevice;

// What of a fragmented MP4 file can be kept: the header boxes and every complete fragment
// (a movie fragment box followed by its media data), up to the first box that is cut off or
// malformed. Reads only box headers, never outside the device, and always ends.
class JuxMp4BoxScanner
{
public:
    struct Range {
        qint64 offset;
        qint64 size;
    };
    struct Plan {
        bool usable = false;   // a movie header and at least one complete fragment
        int fragments = 0;
        QVector<Range> keep;   // in file order
        qint64 droppedBytes = 0;
    };

    explicit JuxMp4BoxScanner(QIODevice& device);
    Plan plan();

private:
    struct Box {
        quint32 type = 0;
        qint64 offset = 0;
        qint64 size = 0;   // whole box
        qint64 header = 0;
        bool complete = false; // inside the limit it was read against
    };

    bool readBox(qint64 offset, qint64 limit, Box* box);
    bool childrenFit(const Box& parent, int depth, quint32 required = 0);

    QIODevice& m_device;
    qint64 m_size;
};
