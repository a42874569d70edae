#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// What "recordarea render" is asked to do; `error` is set when it cannot be used.
struct RenderOptions
{
    QString folder;
    int frame = 0;
    QString out;
    bool progress = true;
    QString error;
};

RenderOptions parseRenderOptions(const QStringList& arguments);
QString renderUsage();

// Logical frame `frame` of a recording folder with every track painted in playback order: the
// picture, the cursor with its effects, the progress box and the typed keys. Null with `error`
// set when the folder cannot be played.
QImage renderRecordingFrame(const RenderOptions& options, QString* error);
