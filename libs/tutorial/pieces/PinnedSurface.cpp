#include "tutorial/pieces/PinnedSurface.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/TutorialArtwork.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QSvgRenderer>

namespace {

const char* const kAppWindowArtwork = ":/VelmoTutorial/Animation/app_window.svg";
// The window picture's content card.
const QRectF kAppContentCard(76, 84, 200, 120);
const QRectF kPinnedWindowRect(20, 20, 200, 120);

} // namespace

PinnedSurface::PinnedSurface(QWidget* parent) : SceneGraphic(parent) {}

PinnedSurface::~PinnedSurface() = default;

void PinnedSurface::setGlow(double glow)
{
    if (glow == m_glow) {
        return;
    }
    m_glow = glow;
    invalidateGraphic();
}

double PinnedSurface::glow() const
{
    return m_glow;
}

int PinnedSurface::pictureRenders() const
{
    return m_pictureRenders;
}

QSizeF PinnedSurface::logicalSize() const
{
    return QSizeF(240, 160);
}

void PinnedSurface::onPixelRatioChanged()
{
    m_windowPicture = QPixmap();
    SceneGraphic::onPixelRatioChanged();
}

void PinnedSurface::onThemeChanged()
{
    m_windowPicture = QPixmap();
    SceneGraphic::onThemeChanged();
}

void PinnedSurface::ensureWindowPicture()
{
    const double s = devicePixelRatioF() * PixelRatio();
    const QSize target(qRound(kPinnedWindowRect.width() * s), qRound(kPinnedWindowRect.height() * s));
    if (!m_windowPicture.isNull() && m_windowPicture.size() == target) {
        return;
    }
    m_windowPicture = QPixmap(target);
    m_windowPicture.fill(Qt::transparent);
    QSvgRenderer renderer(TutorialArtwork::ThemedSvg(QString::fromLatin1(kAppWindowArtwork), ColorTheme()));
    renderer.setViewBox(kAppContentCard);
    QPainter picture(&m_windowPicture);
    picture.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&picture, QRectF(QPointF(0, 0), QSizeF(target)));
    ++m_pictureRenders;
}

void PinnedSurface::paintGraphic(QPainter& painter)
{
    using namespace TutorialColors;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    ensureWindowPicture();

    painter.save();
    painter.setOpacity(painter.opacity() * m_glow);
    QColor shadow = accent(theme);
    shadow.setAlpha(100);
    DrawRoundedRectShadow(&painter, m_shadowCache, kPinnedWindowRect, 0, 14, shadow, 0);
    painter.restore();

    painter.drawPixmap(kPinnedWindowRect, m_windowPicture, QRectF(m_windowPicture.rect()));

    painter.save();
    painter.setOpacity(painter.opacity() * m_glow);
    PieceDrawing::strokeRect(painter, QRectF(21, 21, 198, 118), accent(theme), 2);
    painter.restore();
}
