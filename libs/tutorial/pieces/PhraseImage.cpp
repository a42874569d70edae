#include "tutorial/pieces/PhraseImage.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>

#include <algorithm>

PhraseImage::PhraseImage(QWidget* parent) : SceneGraphic(parent) {}

PhraseImage::~PhraseImage() = default;

QString PhraseImage::phrase() const
{
    return m_phrase;
}

void PhraseImage::setPhrase(const QString& phrase)
{
    if (phrase == m_phrase) {
        return;
    }
    m_phrase = phrase;
    invalidateGraphic();
    updateGeometry();
    emit sigSizeHintChanged();
}

double PhraseImage::linePitch() const
{
    return std::max(QFontMetricsF(sceneFont(18, 63)).height(), 26.0);
}

QSizeF PhraseImage::textSize() const
{
    const QFontMetricsF metrics(sceneFont(18, 63));
    const QStringList lines = m_phrase.split(QLatin1Char('\n'));
    double widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return QSizeF(widest, lines.size() * linePitch());
}

QSizeF PhraseImage::logicalSize() const
{
    const QSizeF block = textSize();
    return QSizeF(std::max(block.width() + 104, 368.0), std::max(block.height() + 144, 222.0));
}

void PhraseImage::paintGraphic(QPainter& painter)
{
    using namespace TutorialColors;
    using PieceDrawing::fillRounded;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const QSizeF size = logicalSize();
    const double w = size.width();
    const double h = size.height();

    painter.fillRect(QRectF(0, 0, w, h), surfaceSecondary(theme));
    painter.fillRect(QRectF(0, h / 2, w, h / 2), surfaceTertiary(theme));
    fillRounded(painter, QRectF(24, 24, 104, 70), 14, accentSoft(theme));
    painter.setBrush(successSoft(theme));
    painter.drawEllipse(QRectF(w - 90, 28, 66, 66));
    fillRounded(painter, QRectF(28, h - 78, 136, 14), 7, surfaceQuaternary(theme));
    fillRounded(painter, QRectF(w - 172, h - 66, 116, 14), 7, surfaceQuaternary(theme));
    fillRounded(painter, QRectF((w - 180) / 2, h - 38, 180, 10), 5, surfaceQuaternary(theme));

    const QSizeF block = textSize();
    const QRectF card((w - block.width() - 40) / 2, 72, block.width() + 40, block.height() + 28);
    fillRounded(painter, card, 10, surface(theme));

    // Each line in its own band of the block's pitch, so the block matches its measured height.
    const double pitch = linePitch();
    painter.setFont(sceneFont(18, 63));
    painter.setPen(foreground(theme));
    const QStringList lines = m_phrase.split(QLatin1Char('\n'));
    const double top = card.top() + (card.height() - block.height()) / 2;
    for (int i = 0; i < lines.size(); ++i) {
        painter.drawText(QRectF(card.left(), top + i * pitch, card.width(), pitch), Qt::AlignCenter, lines.at(i));
    }

    PieceDrawing::strokeRect(painter, QRectF(1.5, 1.5, w - 3, h - 3), accent(theme), 3);
}
