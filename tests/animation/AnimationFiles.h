#pragma once

#include "platform/media/animation/JuxAnimationEncoder.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace animtest {

// An encoder of the format, made through its own class.
std::unique_ptr<JuxAnimationEncoder> makeEncoder(JuxAnimationEncoder::Format format, QSize size,
                                                 const QString& path, int fps, int quality = 90);
const char* suffix(JuxAnimationEncoder::Format format);

// A picture whose left half is `left` and right half `right`.
QImage twoColours(QSize size, QColor left, QColor right);

// What a file holds, read by the tools people use: ffprobe and ffmpeg for GIF and APNG,
// webpmux and dwebp for WebP.
struct Animation
{
    QString codec;          // as ffprobe names it; "webp" for a WebP file webpmux reads
    int frames = -1;        // pictures stored
    QList<int> durationsMs; // of each picture
    QString frameRate;      // ffprobe's r_frame_rate ("50/1"); empty for WebP
    QList<QImage> pictures; // each picture decoded as shown (RGB888)
    int loops = -1;         // times played, 0 for ever; -1 when the file does not say
    QString errors;         // what the tools complained about
};
Animation readAnimation(JuxAnimationEncoder::Format format, const QString& path);

// Whether a colour is within `tolerance` of another in every channel.
bool near(QColor actual, QColor expected, int tolerance);

// The files in a folder, sorted.
QStringList filesIn(const QString& folder);

} // namespace animtest
