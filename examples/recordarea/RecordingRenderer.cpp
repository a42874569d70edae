#include "RecordingRenderer.h"

#include "movie/playback/JuxPlaybackCountdownTrack.h"
#include "movie/playback/JuxPlaybackKeyboardTrack.h"
#include "movie/playback/JuxPlaybackMouseTrack.h"
#include "movie/playback/JuxPlaybackScreenTrack.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <cmath>

namespace {

// What playback reads of "TrackManager.meta", with its defaults.
struct RecordingMeta
{
    QRect area;
    int fps = 25;
    int frameCount = 0;
    double pixelRatio = 1.0;
    double devicePixelRatio = 1.0;
    qint64 durationMs = 0;
    bool screen = true;
    bool mouse = true;
    bool keyboard = false;
};

// Longer than any recording, short enough for a frame map in memory.
constexpr qint64 kMaxFrames = 10000000;

bool readMeta(const QString& folder, RecordingMeta* meta)
{
    QFile file(folder + QStringLiteral("/TrackManager.meta"));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject area = o.value(QLatin1String("recordArea")).toObject();
    meta->area =
        QRect(area.value(QLatin1String("x")).toInt(), area.value(QLatin1String("y")).toInt(),
              area.value(QLatin1String("width")).toInt(), area.value(QLatin1String("height")).toInt());
    const int fps = o.value(QLatin1String("fps")).toInt(25);
    meta->fps = fps > 0 && fps <= 240 ? fps : 25;
    meta->frameCount = qMax(o.value(QLatin1String("actualRecordedFrames")).toInt(),
                            o.value(QLatin1String("totalFrames")).toInt());
    const auto ratio = [&](const char* key) {
        const double r = o.value(QLatin1String(key)).toDouble(1.0);
        return r > 0 && r <= 16 ? r : 1.0;
    };
    meta->pixelRatio = ratio("pixelRatio");
    meta->devicePixelRatio = ratio("devicePixelRatio");
    meta->durationMs = qint64(qBound(0.0, o.value(QLatin1String("duration")).toDouble(0), 1e12));
    const QJsonObject tracks = o.value(QLatin1String("tracks")).toObject();
    meta->screen = tracks.value(QLatin1String("screenTrack")).toBool(true);
    meta->mouse = tracks.value(QLatin1String("mouseTrack")).toBool(true);
    meta->keyboard = tracks.value(QLatin1String("keyboardTrack")).toBool(false);
    return meta->area.width() > 0 && meta->area.height() > 0 && meta->area.width() <= 16384 &&
           meta->area.height() <= 16384;
}

} // namespace

RecordingRenderer::RecordingRenderer() = default;
RecordingRenderer::~RecordingRenderer() = default;

bool RecordingRenderer::open(const QString& folder, bool progressOverlay, QString* error)
{
    RecordingMeta meta;
    if (!readMeta(folder, &meta)) {
        *error = QStringLiteral("the folder has no readable TrackManager.meta with a record area");
        return false;
    }
    m_area = meta.area;
    m_devicePixelRatio = meta.devicePixelRatio;
    QVector<int> mapping;
    if (meta.screen) {
        m_screen = std::make_unique<JuxPlaybackScreenTrack>(meta.devicePixelRatio,
                                                            folder + QStringLiteral("/Screen"), true);
        if (!m_screen->errorText().isEmpty()) {
            *error = m_screen->errorText();
            return false;
        }
        // Frames are only rendered into images, as an export does.
        m_screen->setImageMode(true);
        const qint64 byDuration = meta.durationMs < 1 ? 0 : std::llround(meta.fps * meta.durationMs / 1000.0);
        m_screen->extendFrameMapping(int(qMin(qMax<qint64>(meta.frameCount, byDuration), kMaxFrames)));
        mapping = m_screen->frameIndexes();
        m_frameCount = qMax(1, m_screen->logicFrameCount());
        m_tracks.append(m_screen.get());
    }
    const QString mouseFolder = folder + QStringLiteral("/Mouse");
    if (meta.mouse && QFile::exists(mouseFolder + QStringLiteral("/mousemoves-0.json")) &&
        QFile::exists(mouseFolder + QStringLiteral("/cursor.json"))) {
        m_mouse = std::make_unique<JuxPlaybackMouseTrack>(mouseFolder);
        if (m_mouse->errorText().isEmpty()) {
            m_mouse->setPixelRatio(meta.pixelRatio);
            m_mouse->setFrameMapping(mapping);
            m_mouse->setFrameRate(meta.fps);
            // The effect kinds the playback window starts with.
            m_mouse->setClickEffectType(1);
            m_mouse->setWheelEffectType(1);
            m_tracks.append(m_mouse.get());
        } else {
            m_mouse.reset();
        }
    }
    m_progress = std::make_unique<JuxPlaybackCountdownTrack>(folder);
    m_progress->setEnabled(progressOverlay);
    m_progress->setPixelRatio(meta.pixelRatio);
    m_progress->setTotalFrames(m_frameCount);
    m_progress->setFrameRate(meta.fps);
    m_progress->setArea(meta.area);
    m_tracks.append(m_progress.get());
    const QString keyFolder = folder + QStringLiteral("/Keyboard");
    if (meta.keyboard && QFile::exists(keyFolder + QStringLiteral("/keyboard.keymeta"))) {
        m_keys = std::make_unique<JuxPlaybackKeyboardTrack>(keyFolder, m_frameCount, meta.pixelRatio);
        if (m_keys->errorText().isEmpty()) {
            m_tracks.append(m_keys.get());
        } else {
            m_keys.reset();
        }
    }
    return true;
}

void RecordingRenderer::seek(int frame, bool overlaysOnly)
{
    for (JuxPlaybackTrack* track : qAsConst(m_tracks)) {
        if (!overlaysOnly || track != m_screen.get()) {
            track->seekToFrame(frame);
        }
    }
}

QImage RecordingRenderer::newImage() const
{
    QImage image(m_area.size() * m_devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_devicePixelRatio);
    return image;
}

void RecordingRenderer::paint(QImage* image) const
{
    // The picture covers the whole image (black without one).
    if (!m_screen) {
        image->fill(Qt::black);
    }
    QPainter painter(image);
    for (JuxPlaybackTrack* track : m_tracks) {
        if (track->isPaintEnabled()) {
            track->paint(&painter);
        }
    }
}
