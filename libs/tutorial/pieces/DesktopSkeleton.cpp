#include "tutorial/pieces/DesktopSkeleton.h"

#include "tutorial/pieces/TutorialColors.h"

#include <QPainterPath>

namespace {

void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& colour)
{
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, radius, radius);
}

} // namespace

DesktopSkeleton::DesktopSkeleton(QWidget* parent) : SceneGraphic(parent) {}

QSizeF DesktopSkeleton::logicalSize() const
{
    return QSizeF(436, 396);
}

void DesktopSkeleton::paintGraphic(QPainter& painter)
{
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const double ratio = PixelRatio();
    const double w = width() / ratio;
    const double h = height() / ratio;
    const double dx = w - 436.0;
    const double dy = h - 396.0;

    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, w, h), 12, 12);
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, 0, w, h), TutorialColors::surface(theme));
    painter.fillRect(QRectF(0, 0, w, h), TutorialColors::accentSoft(theme));

    painter.fillRect(QRectF(0, dy + 352, w, 44), TutorialColors::surface(theme));
    painter.fillRect(QRectF(0, dy + 352, w, 1), TutorialColors::defaultFill(theme));

    for (const double y : {96.0, 150.0, 204.0}) {
        fillRounded(painter, QRectF(dx + 402, y - 26, 20, 20), 4, TutorialColors::surface(theme));
        fillRounded(painter, QRectF(dx + 400, y, 24, 4), 2, TutorialColors::defaultFill(theme));
    }

    painter.translate(dx / 2, dy);
    fillRounded(painter, QRectF(156, 363, 20, 20), 5, TutorialColors::accentSoft(theme));
    for (int i = 0; i < 3; ++i) {
        const QColor colour =
            i == 1 ? TutorialColors::surfaceSecondary(theme) : TutorialColors::surface(theme);
        fillRounded(painter, QRectF(188 + 30 * i, 362, 22, 22), 5, colour);
    }
    fillRounded(painter, QRectF(224, 386, 10, 2), 1, TutorialColors::accent(theme));

    painter.translate(dx / 2, 0);
    fillRounded(painter, QRectF(336, 364, 48, 20), 10, TutorialColors::surfaceSecondary(theme));
    fillRounded(painter, QRectF(392, 368, 24, 4), 2, TutorialColors::defaultFill(theme));
    fillRounded(painter, QRectF(392, 376, 16, 4), 2, TutorialColors::defaultFill(theme));
}
