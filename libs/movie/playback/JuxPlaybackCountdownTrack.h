#pragma once

#include "movie/playback/JuxPlaybackTrack.h"

#include <QColor>
#include <QRect>

// Elapsed and total time in a box at the bottom right, or a progress bar along the bottom.
class JUXMOVIE_EXPORT JuxPlaybackCountdownTrack : public JuxPlaybackTrack
{
    Q_OBJECT
public:
    enum DisplayMode { TimeBox = 0, ProgressBar = 1 };

    explicit JuxPlaybackCountdownTrack(const QString& folder);

    void seekToFrame(int frame) override;
    void paint(QPainter* painter) override;
    int nextFrame() override;
    bool isPaintEnabled() const override;

    void setEnabled(bool on) { m_enabled = on; }
    void setTotalFrames(int frames) { m_totalFrames = frames; }
    void setFrameRate(int fps) { m_frameRate = fps; }
    void setSpeed(double speed) { m_speed = speed; }
    // Whether the playback it shows is running (the manager says so at play, pause and the end).
    void setRunning(bool running) { m_running = running; }
    bool isRunning() const { return m_running; }
    void setArea(const QRect& area) { m_area = area; }
    void setRange(int startFrame, int endFrame);
    void setDisplayMode(int mode) { m_displayMode = mode; }
    void setForegroundColor(const QColor& color) { m_foreground = color; }
    void setBackgroundColor(const QColor& color) { m_background = color; }
    void setBarHeight(int height) { m_barHeight = height; }
    void setFontSize(int size);
    void setPixelRatio(double ratio) { m_pixelRatio = ratio; }

    static QString formatTime(int seconds);
    // The box's text, "elapsed/total"; empty when nothing can be shown.
    QString timeText() const;

private:
    int rangeProgressFrame() const;
    void paintTimeBox(QPainter* painter) const;
    void paintProgressBar(QPainter* painter) const;

    bool m_enabled = true;
    bool m_running = false;
    int m_currentFrame = 0;
    int m_totalFrames = 0;
    int m_frameRate = 25;
    double m_speed = 1.0;
    QRect m_area;
    bool m_rangeMode = false;
    int m_rangeStart = 0;
    int m_rangeEnd = 0;
    int m_displayMode = TimeBox;
    QColor m_foreground{0, 122, 255, 255};
    QColor m_background{200, 200, 200, 255};
    int m_barHeight = 6;
    int m_fontSize = 16;
    double m_pixelRatio = 1.0;
};
