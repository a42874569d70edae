#include "RecordingRenderer.h"

#include "movie/playback/JuxPlaybackScreenTrack.h"
#include "movie/playback/JuxPlaybackTrackManager.h"

#include <QPainter>

RecordingRenderer::RecordingRenderer() = default;
RecordingRenderer::~RecordingRenderer() = default;

bool RecordingRenderer::open(const QString& folder, bool progressOverlay, QString* error)
{
    m_manager = std::make_unique<JuxPlaybackTrackManager>(folder, true);
    const QRect area = m_manager->recordArea();
    if (area.isEmpty() || area.width() > 16384 || area.height() > 16384) {
        *error = QStringLiteral("the folder has no readable TrackManager.meta with a record area");
        return false;
    }
    for (JuxPlaybackTrack* track : m_manager->tracks())
        m_hasScreen = m_hasScreen || qobject_cast<JuxPlaybackScreenTrack*>(track);
    // The effect kinds the playback window starts with.
    m_manager->setMouseEffects(1, 1);
    m_manager->setProgressEnabled(progressOverlay);
    // Frames are only rendered into images, as an export does.
    m_manager->setExportMode(true);
    return true;
}

int RecordingRenderer::frameCount() const
{
    return qMax(1, m_manager->totalFrames());
}

void RecordingRenderer::seek(int frame)
{
    m_manager->showFrame(frame);
}

QImage RecordingRenderer::newImage() const
{
    const double ratio = m_manager->devicePixelRatio();
    QImage image(m_manager->recordArea().size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

void RecordingRenderer::paint(QImage* image) const
{
    // The picture covers the whole image (black without one).
    if (!m_hasScreen)
        image->fill(Qt::black);
    QPainter painter(image);
    m_manager->render(&painter);
}
