#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QVector>

class QIODevice;

// The reader's view of "keyboard.keymeta": a 32-byte little-endian header and n 12-byte entries.
struct KeyMetaFile
{
    struct Header
    {
        char magic[4] = {'J', 'U', 'X', 'K'};
        quint32 count = 0;
        quint32 frameRate = 0;
        qint32 width = -1;
        qint32 height = -1;
    };

    struct Entry
    {
        qint32 key = 0;  // a Qt key code; 0 marks a capture switch
        bool down = false;
        qint32 frame = 0;
    };

    Header header;
    QVector<Entry> entries;

    // Reads the whole device. False when it is not exactly 32 + 12 × n bytes long, when an entry
    // cannot be read, or when the header's frame rate is 0 (times are divided by it).
    static JUXMOVIE_EXPORT bool read(QIODevice* device, KeyMetaFile* out);

    static constexpr qint64 kHeaderSize = 32;
    static constexpr qint64 kEntrySize = 12;
};
