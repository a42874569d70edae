#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace avtest {

// A picture that differs from its neighbours everywhere: a colour ramp shifted by `i` and a
// block that walks across, so a decoder off by one frame is caught.
QImage patternFrame(int i, QSize size);

// Mean absolute difference of two same-sized pictures' colour channels, 0 ... 255.
double meanDifference(const QImage& a, const QImage& b);

// Runs a tool and returns its standard output; empty on failure (details in `error`).
QString runTool(const QString& program, const QStringList& args, QString* error = nullptr, int timeoutMs = 60000);

struct VideoProbe {
    QStringList codecs; // every stream, in order
    int width = 0;
    int height = 0;
    int videoFrames = -1; // decoded by ffprobe
    double duration = 0.0;
    QString errors;       // what ffprobe complained about while decoding
    QString colour;       // the video's tags: "range/matrix" in ffprobe's names, as "tv/smpte170m"
};
VideoProbe probe(const QString& path);

} // namespace avtest
