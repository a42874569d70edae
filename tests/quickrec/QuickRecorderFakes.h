#pragma once

#include "recording/QuickRecordBackend.h"

#include "movie/record/ScreenFrameSource.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSet>

#include <memory>

namespace quickrec {

// What the fake source and encoder did and are to do, shared with the test.
struct BackendScript
{
    // The recorder's clock: the system's unless manualClock, then nowMs, moved by the test.
    bool manualClock = false;
    qint64 nowMs = 0;
    // Source
    bool sourceMissing = false;
    bool withCursor = false;
    QSize pictureSize; // empty: the area's size
    int noPictureYet = 0; // hasFrameChanged answers false this many times
    int captures = 0;
    QList<QRect> areaUpdates;
    // Encoder
    bool encoderMissing = false;
    bool encoderInvalid = false;
    QuickVideoEncoder::Settings settings;
    QSet<int> refuse;       // indices refused
    int busyTicks = 0;      // isBusy answers true this many times
    QList<int> added;       // indices taken, in order
    QList<qint64> addedKeys; // QImage::cacheKey of each taken picture
    QList<QSize> addedSizes;
    int busyPolls = 0;  // isAllWorkersIdle answers false this many times
    int closingPolls = 0; // isClosed answers false this many times after requestClose
    bool closeRequested = false;
    bool waitedForClose = false;
    int encoderDeleted = 0;
};

// Whole files; writing creates the folder.
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);

// The backend of a quick recorder over the script.
QuickRecordBackend fakeBackend(std::shared_ptr<BackendScript> script);

} // namespace quickrec
