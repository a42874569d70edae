#pragma once

#include "movie/JuxMovieGlobal.h"
#include "movie/playback/KeyMetaFile.h"

#include <QString>
#include <QVector>

// One box of the key overlay.
struct KeyRun
{
    enum Kind { None = 0, Typed = 1, Single = 2, Modifiers = 4, Combination = 8 };
    QString text;
    int kind = None;
    int time = 0;  // ms of its last update
    int count = 1;
};

struct KeyDisplayItem
{
    int frame = 0;
    KeyRun run;
    QVector<KeyRun> history;  // oldest first
};

struct KeyDisplayRules
{
    int keepTime = 3;      // seconds a run stays after its last update
    int historyCount = 5;  // runs shown at most, the current one included
    int runLength = 20;    // typed characters before a run is closed
};

// Turns the key entries into one display item per frame in which something is shown.
class JUXMOVIE_EXPORT KeyDisplayItems
{
public:
    static QVector<KeyDisplayItem> build(const QVector<KeyMetaFile::Entry>& entries, quint32 frameRate, int frameCount,
                                         const KeyDisplayRules& rules);
};
