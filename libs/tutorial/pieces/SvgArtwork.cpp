#include "tutorial/pieces/SvgArtwork.h"

#include "tutorial/pieces/TutorialArtwork.h"

SvgArtwork::SvgArtwork(const QString& resourcePath, const QSizeF& logicalSize, QWidget* parent)
    : SceneGraphic(parent), m_resourcePath(resourcePath), m_logicalSize(logicalSize)
{
}

void SvgArtwork::setViewBox(const QRectF& viewBox)
{
    m_viewBox = viewBox;
    SceneGraphic::onThemeChanged();
}

QSizeF SvgArtwork::logicalSize() const
{
    return m_logicalSize;
}

void SvgArtwork::paintGraphic(QPainter& painter)
{
    if (!m_renderer.isValid()) {
        m_renderer.load(TutorialArtwork::ThemedSvg(m_resourcePath, ColorTheme()));
    }
    if (m_viewBox.isValid()) {
        m_renderer.setViewBox(m_viewBox);
    }
    m_renderer.render(&painter, QRectF(QPointF(0, 0), m_logicalSize));
}

void SvgArtwork::onThemeChanged()
{
    m_renderer.load(QByteArray());
    SceneGraphic::onThemeChanged();
}
