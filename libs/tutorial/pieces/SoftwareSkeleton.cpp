#include "tutorial/pieces/SoftwareSkeleton.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/TutorialColors.h"

SoftwareSkeleton::SoftwareSkeleton(QWidget* parent) : SceneGraphic(parent) {}

void SoftwareSkeleton::setFrame(double cardX, double trailLength, double recordingTint)
{
    if (cardX == m_cardX && trailLength == m_trailLength && recordingTint == m_recordingTint) {
        return;
    }
    m_cardX = cardX;
    m_trailLength = trailLength;
    m_recordingTint = recordingTint;
    invalidateGraphic();
}

QColor SoftwareSkeleton::frameColor() const
{
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const QColor from = TutorialColors::accent(theme);
    const QColor to = TutorialColors::danger(theme);
    auto mix = [this](double a, double b) { return a + (b - a) * m_recordingTint; };
    // Only the channels are blended: a translucent theme colour must not make the frame translucent.
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), 1.0);
}

QSizeF SoftwareSkeleton::logicalSize() const
{
    return QSizeF(292, 220);
}

void SoftwareSkeleton::paintGraphic(QPainter& painter)
{
    paintChrome(painter);
    paintContent(painter);
    PieceDrawing::strokeRect(painter, QRectF(1.5, 1.5, 289, 217), frameColor(), 3);
}

void SoftwareSkeleton::paintChrome(QPainter& painter)
{
    using namespace TutorialColors;
    using PieceDrawing::fillRounded;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    painter.fillRect(QRectF(0, 0, 292, 220), surface(theme));
    painter.fillRect(QRectF(0, 0, 292, 32), surfaceSecondary(theme));
    painter.fillRect(QRectF(0, 31, 292, 1), divider(theme));
    for (const double x : {12.0, 24.0, 36.0}) {
        fillRounded(painter, QRectF(x, 12, 7, 7), 3.5, x == 24.0 ? accentSoft(theme) : surfaceQuaternary(theme));
    }
    fillRounded(painter, QRectF(58, 12, 72, 7), 3, surfaceQuaternary(theme));
    fillRounded(painter, QRectF(252, 9, 24, 14), 3, accentSoft(theme));

    painter.fillRect(QRectF(0, 32, 64, 188), surfaceTertiary(theme));
    fillRounded(painter, QRectF(8, 47, 48, 22), 4, accentSoft(theme));
    for (const QRectF& bar : {QRectF(12, 82, 38, 7), QRectF(12, 103, 44, 7), QRectF(12, 124, 32, 7)}) {
        fillRounded(painter, bar, 3, surfaceQuaternary(theme));
    }

    fillRounded(painter, QRectF(76, 44, 200, 28), 6, surfaceSecondary(theme));
    for (const double x : {84.0, 112.0, 140.0}) {
        fillRounded(painter, QRectF(x, 51, 22, 14), 4, x == 84.0 ? accentSoft(theme) : surfaceQuaternary(theme));
    }
    fillRounded(painter, QRectF(190, 51, 76, 14), 4, surface(theme));
}

void SoftwareSkeleton::paintContent(QPainter& painter)
{
    using namespace TutorialColors;
    using PieceDrawing::fillRounded;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    fillRounded(painter, QRectF(76, 84, 200, 120), 8, surfaceSecondary(theme));

    const double x = m_cardX;
    fillRounded(painter, QRectF(x, 98, 84, 56), 5, surface(theme));
    fillRounded(painter, QRectF(x, 98, 5, 56), 2, accent(theme));
    fillRounded(painter, QRectF(x + 14, 110, 48, 7), 3, surfaceQuaternary(theme));
    fillRounded(painter, QRectF(x + 14, 126, 58, 5), 2, surfaceTertiary(theme));
    fillRounded(painter, QRectF(x + 14, 137, 40, 5), 2, surfaceTertiary(theme));

    for (int i = 0; i < 2; ++i) {
        const double y = 107 + 34 * i;
        const QColor mark = i == 0 ? accent(theme) : surfaceQuaternary(theme);
        fillRounded(painter, QRectF(190, y - 7, 62, 22), 5, i == 0 ? accentSoft(theme) : surface(theme));
        fillRounded(painter, QRectF(198, y, 8, 8), 4, mark);
        fillRounded(painter, QRectF(212, y + 1, 30, 6), 3, mark);
    }

    fillRounded(painter, QRectF(94, 179, 144, 6), 3, surfaceQuaternary(theme));
    fillRounded(painter, QRectF(94, 179, 62, 6), 3, accent(theme));
    painter.setPen(PieceDrawing::framePen(accent(theme), 2));
    painter.setBrush(surface(theme));
    painter.drawEllipse(QRectF(150, 174, 16, 16));

    if (m_trailLength > 0) {
        painter.fillRect(QRectF(132, 123, m_trailLength, 2), accent(theme));
    }
}
