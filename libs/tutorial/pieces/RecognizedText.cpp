#include "tutorial/pieces/RecognizedText.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/PieceValues.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// Characters of a line covered by the remaining count, rounded half up, within 0..length.
int coveredCharacters(int lineLength, double remaining)
{
    const double rounded = std::floor(remaining + 0.5);
    return static_cast<int>(std::clamp(rounded, 0.0, static_cast<double>(lineLength)));
}

} // namespace

RecognizedText::RecognizedText(QWidget* parent) : SceneGraphic(parent) {}

RecognizedText::~RecognizedText() = default;

QString RecognizedText::text() const
{
    return m_text;
}

void RecognizedText::setText(const QString& text)
{
    if (text == m_text) {
        return;
    }
    m_text = text;
    invalidateGraphic();
    updateGeometry();
    emit sigSizeHintChanged();
}

void RecognizedText::setSelection(double progress, double caretOpacity)
{
    if (progress == m_selectionProgress && caretOpacity == m_caretOpacity) {
        return;
    }
    m_selectionProgress = progress;
    m_caretOpacity = caretOpacity;
    invalidateGraphic();
}

double RecognizedText::linePitch() const
{
    return std::max(QFontMetricsF(sceneFont(17, 57)).height(), 30.0);
}

QPointF RecognizedText::selectionEnd(double progress) const
{
    const QStringList lines = m_text.split(QLatin1Char('\n'));
    double remaining = PieceValues::clampTo(progress) * m_text.size();
    int index = 0;
    while (index < lines.size() - 1 && lines.at(index).size() < remaining) {
        remaining -= lines.at(index).size() + 1;
        ++index;
    }
    const QString& line = lines.at(index);
    const int n = coveredCharacters(line.size(), remaining);
    const QFontMetricsF metrics(sceneFont(17, 57));
    return QPointF(metrics.horizontalAdvance(line.left(n)) + 18, 22 + index * linePitch());
}

QPointF RecognizedText::selectionEnd() const
{
    return selectionEnd(m_selectionProgress);
}

QPointF RecognizedText::selectionHandle(double progress) const
{
    return selectionEnd(progress) + QPointF(4, (linePitch() - 3) / 2);
}

QPointF RecognizedText::selectionHandle() const
{
    return selectionHandle(m_selectionProgress);
}

QSizeF RecognizedText::logicalSize() const
{
    const QFontMetricsF metrics(sceneFont(17, 57));
    const QStringList lines = m_text.split(QLatin1Char('\n'));
    double widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return QSizeF(std::max(widest + 36, 296.0), std::max(lines.size() * linePitch() + 44, 210.0));
}

void RecognizedText::paintGraphic(QPainter& painter)
{
    using namespace TutorialColors;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const QSizeF size = logicalSize();
    painter.setPen(PieceDrawing::framePen(divider(theme), 1));
    painter.setBrush(surfaceSecondary(theme));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 8, 8);

    const QFont font = sceneFont(17, 57);
    const QFontMetricsF metrics(font);
    const double lh = linePitch();
    painter.setFont(font);
    double remaining = PieceValues::clampTo(m_selectionProgress) * m_text.size();
    const QStringList lines = m_text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const double y = 22 + i * lh;
        const int n = coveredCharacters(line.size(), remaining);
        if (n > 0) {
            PieceDrawing::fillRounded(painter, QRectF(14, y, metrics.horizontalAdvance(line.left(n)) + 8, lh - 3), 3,
                                      accentSoft(theme));
        }
        painter.setPen(foreground(theme));
        painter.drawText(QPointF(18, y + metrics.ascent()), line);
        remaining -= line.size() + 1;
    }

    if (m_caretOpacity > 0) {
        const QPointF end = selectionEnd();
        painter.setOpacity(painter.opacity() * PieceValues::clampTo(m_caretOpacity));
        painter.fillRect(QRectF(end.x() + 1, end.y() + 1, 2, lh - 6), accent(theme));
    }
}
