#pragma once

#include "movie/record/JuxRecordTrackManager.h"

#include <QRect>
#include <QString>
#include <QStringList>

// What the command line asks for; `error` is set when it cannot be used.
struct RecordOptions
{
    QRect area;
    int seconds = 5;
    TrackManagerConfig config;
    QString error;
};

RecordOptions parseRecordOptions(const QStringList& arguments);
QString recordUsage();
