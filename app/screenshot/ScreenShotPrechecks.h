#pragma once

#include <QString>

#include <functional>

class ScreenShotBgLayer;
class QPixmap;
class QPoint;

// What an interactive screenshot request meets before the overlay opens: an open recording
// window turns it into the stop or start question, a playback being exported refuses it, and
// the playback window is painted into the frozen screens.
class ScreenShotPrechecks
{
public:
    // The question box: 1 for the confirm button; `checked` tells the "Don't ask again" box.
    using Question = std::function<int(const QString& title, const QString& message, const QString& confirm,
                                       bool* checked)>;
    static void setQuestion(Question question);

    // True when a recording window was there and the request became its question.
    static bool handleRecordingWindow();
    static bool isPlaybackExporting();
    // Paints a grab of a window at its global top-left over every screen image it covers.
    static void paintOverBackground(ScreenShotBgLayer* layer, const QPixmap& grab, const QPoint& topLeft);
};
