#pragma once

#include <QString>
#include <QTemporaryDir>

// A recording folder as the recorder leaves it, made once: 60 s of a changing 1920x1080 screen at
// 30 fps (ffmpeg's test pattern encoded at the recorder's settings), the pointer moving every
// frame with a click every two seconds and a wheel step every three, a key every half second.
class PlaybackFolder
{
public:
    static constexpr int kFps = 30;
    static constexpr int kFrames = 60 * kFps;

    static PlaybackFolder& shared();

    QString path() const { return m_dir.filePath(QStringLiteral("recording")); }
    QString video() const { return path() + QStringLiteral("/Screen/screen_record.mp4"); }
    // Ten minutes of 48 kHz stereo 16-bit sound made by sox.
    QString wav();
    QString scratch(const QString& name) const { return m_dir.filePath(name); }
    bool isValid() const { return m_valid; }

private:
    PlaybackFolder();
    void writeScreen();
    void writeMouse();
    void writeKeyboard();
    void writeMeta();

    QTemporaryDir m_dir;
    bool m_valid = false;
};
