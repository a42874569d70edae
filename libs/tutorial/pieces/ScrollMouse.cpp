#include "tutorial/pieces/ScrollMouse.h"

#include "tutorial/pieces/TutorialArtwork.h"
#include "tutorial/pieces/TutorialColors.h"

namespace {

const char* const kMouseArtwork = ":/VelmoTutorial/Animation/scroll_mouse_body.svg";

} // namespace

ScrollMouse::ScrollMouse(QWidget* parent) : SceneGraphic(parent) {}

void ScrollMouse::setWheelPosition(double position)
{
    if (position == m_wheelPosition) {
        return;
    }
    m_wheelPosition = position;
    invalidateGraphic();
}

double ScrollMouse::wheelPosition() const
{
    return m_wheelPosition;
}

QSizeF ScrollMouse::logicalSize() const
{
    return QSizeF(42, 58);
}

void ScrollMouse::onThemeChanged()
{
    m_bodyRenderer.load(QByteArray());
    SceneGraphic::onThemeChanged();
}

void ScrollMouse::paintGraphic(QPainter& painter)
{
    if (!m_bodyRenderer.isValid()) {
        m_bodyRenderer.load(TutorialArtwork::ThemedSvg(QString::fromLatin1(kMouseArtwork), ColorTheme()));
    }
    m_bodyRenderer.render(&painter, QRectF(0, 0, 42, 58));
    painter.setPen(Qt::NoPen);
    painter.setBrush(TutorialColors::accent(ColorTheme()));
    painter.drawEllipse(QRectF(18.5, m_wheelPosition, 5, 9));
}
