#pragma once

#include "../playmanager/RecordingFolder.h"

#include "movie/export/PlaybackExportParams.h"
#include "support/ScopedEnv.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class JuxPlaybackExportDialog;
class JuxPlaybackTrackManager;

// What one export returned and which error boxes it showed (each answered at once).
struct ExportOutcome
{
    int result = 0;
    QStringList errorBoxes;
    bool done() const { return result & 1; }
};

// Runs `params` through the export dialog; `whileShown` sees the dialog every few milliseconds.
ExportOutcome runExport(const PlaybackExportParams& params,
                        const std::function<void(JuxPlaybackExportDialog&)>& whileShown = {});

// A recording of `seconds` at 25 fps (a grey ramp of 160 x 120) with its own temporary folder
// (TMPDIR) and an output folder, both private to the test.
class ExportFixture
{
public:
    explicit ExportFixture(int seconds = 10);
    ~ExportFixture();

    RecordingFolder& folder() { return m_folder; }
    bool ready() const { return m_ready; }
    // Writes "TrackManager.meta" naming the voice sources present.
    bool writeMeta(bool systemAudio, bool microphone);
    JuxPlaybackTrackManager& manager();
    PlaybackExportParams params(int format, const QString& outputName);
    QString output(const QString& name) const { return m_out.filePath(name); }
    // Everything left in the test's temporary folder.
    QStringList leftInTemp() const;
    QStringList leftInOutput() const;

private:
    RecordingFolder m_folder;
    QTemporaryDir m_temp;
    QTemporaryDir m_out;
    QByteArray m_tempPath;
    std::unique_ptr<velmo::test::ScopedEnv> m_env;
    std::unique_ptr<JuxPlaybackTrackManager> m_manager;
    int m_frames = 0;
    bool m_ready = false;
};

// ffprobe's streams of `path` as "type=codec" separated by spaces, in the file's order.
QString probeStreams(const QString& path);
QString probeValue(const QString& path, const QString& stream, const QString& entry);
// The audio of `path` band-passed around `frequency`, decoded to mono 8 kHz samples in [-1, 1].
QVector<double> bandPassed(const QString& path, double frequency);
double rms(const QVector<double>& samples, int from = 0, int to = -1);
// Start of the first 10 ms window louder than `threshold` (RMS), in ms; -1 when none is.
int firstLoudMs(const QVector<double>& samples, double threshold);
QString runProgram(const QString& program, const QStringList& args);
// True when `program` ran and exited with 0.
bool runsOk(const QString& program, const QStringList& args);
