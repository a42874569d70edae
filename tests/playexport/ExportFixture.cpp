#include "ExportFixture.h"

#include "movie/export/JuxPlaybackExportDialog.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "notification/JuxMsgBox.h"
#include "notification/JuxToastsMessage.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <cmath>

ExportOutcome runExport(const PlaybackExportParams& params,
                        const std::function<void(JuxPlaybackExportDialog&)>& whileShown)
{
    ExportOutcome outcome;
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                if (!box->property("answered").toBool()) {
                    box->setProperty("answered", true);
                    outcome.errorBoxes << box->text();
                    box->done(QMessageBox::Ok);
                }
            } else if (auto* own = qobject_cast<JuxMsgBox*>(widget); own && own->isVisible()) {
                // The export's failures speak through the program's message box.
                if (!own->property("answered").toBool()) {
                    own->setProperty("answered", true);
                    outcome.errorBoxes << own->messageLabel()->text();
                    own->done(1);
                }
            } else if (auto* dialog = qobject_cast<JuxPlaybackExportDialog*>(widget);
                       dialog && dialog->isVisible() && whileShown) {
                whileShown(*dialog);
            }
        }
    });
    watch.start();
    outcome.result = runPlaybackExport(params, nullptr);
    return outcome;
}

void ExportTest::TearDown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<JuxToastsMessage*>(widget))
            delete widget;
    }
}

ExportFixture::ExportFixture(int seconds)
{
    m_frames = seconds * 25;
    m_tempPath = m_temp.path().toLocal8Bit();
    m_env = std::make_unique<velmo::test::ScopedEnv>("TMPDIR", m_tempPath.constData());
    m_ready = m_temp.isValid() && m_out.isValid() && m_folder.writeVideo(m_frames) && writeMeta(false, false);
}

ExportFixture::~ExportFixture()
{
    m_manager.reset();
}

bool ExportFixture::writeMeta(bool systemAudio, bool microphone)
{
    m_manager.reset();
    return m_folder.writeMeta(
        RecordingFolder::meta(m_frames, 25, {{"systemAudio", systemAudio}, {"microphoneAudio", microphone}}));
}

JuxPlaybackTrackManager& ExportFixture::manager()
{
    if (!m_manager)
        m_manager = std::make_unique<JuxPlaybackTrackManager>(m_folder.path(), false);
    return *m_manager;
}

PlaybackExportParams ExportFixture::params(int format, const QString& outputName)
{
    PlaybackExportParams params;
    params.format = format;
    params.outputPath = output(outputName);
    params.playbackManager = &manager();
    params.fps = 25;
    params.quality = 60;
    return params;
}

QStringList ExportFixture::leftInTemp() const
{
    return QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList ExportFixture::leftInOutput() const
{
    return QDir(m_out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QString runProgram(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(120000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool runsOk(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QString probeStreams(const QString& path)
{
    const QString json =
        runProgram(QStringLiteral("ffprobe"),
                   {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                    QStringLiteral("stream=codec_type,codec_name"), QStringLiteral("-of"),
                    QStringLiteral("json"), path});
    QStringList streams;
    for (const QJsonValue stream :
         QJsonDocument::fromJson(json.toUtf8()).object().value("streams").toArray()) {
        streams << stream.toObject().value("codec_type").toString() + QLatin1Char('=') +
                       stream.toObject().value("codec_name").toString();
    }
    return streams.join(QLatin1Char(' '));
}

QString probeValue(const QString& path, const QString& stream, const QString& entry)
{
    return runProgram(QStringLiteral("ffprobe"),
                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                       QStringLiteral("-select_streams"), stream, QStringLiteral("-show_entries"),
                       QStringLiteral("stream=") + entry, QStringLiteral("-of"),
                       QStringLiteral("default=nw=1:nk=1"), path})
        .trimmed();
}

QVector<double> bandPassed(const QString& path, double frequency)
{
    QProcess ffmpeg;
    ffmpeg.start(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-vn"),
         QStringLiteral("-af"),
         QStringLiteral("bandpass=f=%1:width_type=h:w=60,bandpass=f=%1:width_type=h:w=60").arg(frequency),
         QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"), QStringLiteral("8000"),
         QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-")});
    QVector<double> samples;
    if (!ffmpeg.waitForFinished(120000))
        return samples;
    const QByteArray raw = ffmpeg.readAllStandardOutput();
    const auto* values = reinterpret_cast<const qint16*>(raw.constData());
    for (int i = 0; i < raw.size() / 2; ++i)
        samples << values[i] / 32768.0;
    return samples;
}

double rms(const QVector<double>& samples, int from, int to)
{
    if (to < 0 || to > samples.size())
        to = samples.size();
    double sum = 0;
    for (int i = from; i < to; ++i)
        sum += samples[i] * samples[i];
    return to > from ? std::sqrt(sum / (to - from)) : 0.0;
}

int firstLoudMs(const QVector<double>& samples, double threshold)
{
    constexpr int window = 80; // 10 ms at 8 kHz
    for (int start = 0; start + window <= samples.size(); start += window / 2) {
        if (rms(samples, start, start + window) > threshold)
            return start / 8;
    }
    return -1;
}
