#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
class TrigerGraphicEditManage;

// Writes a canvas as its mark-edit stream and reads one back. A load replaces the canvas only
// when the item maps were read whole; a damaged undo history brings the items back without it.
class MarkEditCanvasIO
{
public:
    static void save(TrigerGraphicEditManage* manage, QIODevice* device);
    static QByteArray saveToBytes(TrigerGraphicEditManage* manage);
    // False when anything of the stream was damaged.
    static bool load(TrigerGraphicEditManage* manage, const QByteArray& bytes);
    // Through a temporary file: the old file stays unless the whole stream was written.
    // False, with what failed and where in `failure`, when the old file stays.
    static bool saveToFile(TrigerGraphicEditManage* manage, const QString& path, QString* failure = nullptr);
    // A missing file is an unchanged canvas and answers true.
    static bool loadFromFile(TrigerGraphicEditManage* manage, const QString& path);
};
