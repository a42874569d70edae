#include "tutorial/pieces/TranslatedImage.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/PieceGlyphs.h"
#include "tutorial/pieces/PieceValues.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

const char* const kStepNames[] = {QT_TRANSLATE_NOOP("TranslatedImage", "Original image"),
                                  QT_TRANSLATE_NOOP("TranslatedImage", "Detecting text"),
                                  QT_TRANSLATE_NOOP("TranslatedImage", "Replacing text"),
                                  QT_TRANSLATE_NOOP("TranslatedImage", "Translated image")};

} // namespace

TranslatedImage::TranslatedImage(QWidget* parent) : SceneGraphic(parent) {}

void TranslatedImage::setText(const QString& source, const QString& translated)
{
    m_sourceText = source;
    m_translatedText = translated;
    invalidateGraphic();
    emit sigSizeHintChanged();
}

void TranslatedImage::setTargetLanguageName(const QString& name)
{
    if (name == m_targetLanguage) {
        return;
    }
    m_targetLanguage = name;
    invalidateGraphic();
    updateGeometry();
    emit sigSizeHintChanged();
}

QString TranslatedImage::targetLanguageName() const
{
    return m_targetLanguage.isEmpty() ? tr("English") : m_targetLanguage;
}

void TranslatedImage::setStage(double stage)
{
    if (stage == m_stage) {
        return;
    }
    m_stage = stage;
    invalidateGraphic();
}

double TranslatedImage::stage() const
{
    return m_stage;
}

QString TranslatedImage::stepName() const
{
    // Halves round up; NaN and negative stages show the first step.
    const double rounded = std::isnan(m_stage) ? 0.0 : std::floor(m_stage + 0.5);
    const int k = static_cast<int>(std::clamp(rounded, 0.0, 3.0));
    return tr(kStepNames[k]);
}

QPointF TranslatedImage::copyCenter() const
{
    const QSizeF size = logicalSize();
    return QPointF(size.width() - 24, size.height() - barHeight() / 2);
}

double TranslatedImage::barHeight() const
{
    return std::max(QFontMetricsF(sceneFont(10, QFont::Normal)).height() + 18, 34.0);
}

double TranslatedImage::phraseHeight() const
{
    const int n = std::max(m_sourceText.count(QLatin1Char('\n')), m_translatedText.count(QLatin1Char('\n')));
    return std::max(QFontMetricsF(sceneFont(18, QFont::Medium)).lineSpacing() * (n + 1) + 12, 64.0);
}

QSizeF TranslatedImage::logicalSize() const
{
    const QFontMetricsF big(sceneFont(18, QFont::Medium));
    const QFontMetricsF small(sceneFont(10, QFont::Normal));
    double w = 296;
    for (const QString& text : {m_sourceText, m_translatedText}) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            w = std::max(w, big.horizontalAdvance(line) + 60);
        }
    }
    const double chip = std::max(small.horizontalAdvance(targetLanguageName()) + 12,
                                 small.horizontalAdvance(tr("Auto Detect")) + 16);
    w = std::max(w, 2 * chip + 72);
    for (const char* step : kStepNames) {
        w = std::max(w, small.horizontalAdvance(tr(step)) + 64);
    }
    return QSizeF(w, phraseHeight() + 2 * barHeight() + 142);
}

void TranslatedImage::paintGraphic(QPainter& painter)
{
    using namespace TutorialColors;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const QSizeF size = logicalSize();
    const double w = size.width();
    const double h = size.height();
    const double bh = barHeight();
    const double ph = phraseHeight();

    painter.setPen(PieceDrawing::framePen(divider(theme), 1));
    painter.setBrush(surface(theme));
    painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, bh - 1), 6, 6);
    painter.drawRoundedRect(QRectF(0.5, bh + 8, w - 1, ph + 126), 6, 6);
    painter.drawRoundedRect(QRectF(6, bh + 14, w - 12, ph + 114), 6, 6);
    painter.setBrush(surfaceSecondary(theme));
    painter.drawRoundedRect(QRectF(0.5, h - bh, w - 1, bh - 1), 6, 6);

    paintLanguageBar(painter, w, bh);

    using PieceDrawing::fillRounded;
    fillRounded(painter, QRectF(24, bh + 32, 52, 8), 4, accentSoft(theme));
    fillRounded(painter, QRectF(90, bh + 34, w - 188, 6), 3, divider(theme));
    fillRounded(painter, QRectF(w - 72, bh + 34, 48, 6), 3, divider(theme));
    painter.fillRect(QRectF(24, bh + 60, w - 48, 1), divider(theme));
    const double y = bh + ph + 86;
    fillRounded(painter, QRectF(50, y, 92, 7), 3, divider(theme));
    fillRounded(painter, QRectF(154, y, w - 214, 7), 3, divider(theme));

    paintPhrase(painter, QRectF(24, bh + 70, w - 48, ph + 10));
    paintStatusBar(painter, w, h, bh);
}

void TranslatedImage::paintLanguageBar(QPainter& painter, double w, double bh)
{
    using namespace TutorialColors;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const double c = (w - 72) / 2;
    painter.setPen(PieceDrawing::framePen(accent(theme), 1));
    painter.setBrush(accentSoft(theme));
    painter.drawRoundedRect(QRectF(6, 5, c, bh - 10), 5, 5);
    painter.setFont(sceneFont(10, QFont::Normal));
    painter.drawText(QRectF(14, 0, c - 16, bh), Qt::AlignLeft | Qt::AlignVCenter, tr("Auto Detect"));
    painter.setPen(foreground(theme));
    painter.drawText(QRectF(w - c, 0, c - 12, bh), Qt::AlignLeft | Qt::AlignVCenter, targetLanguageName());
    drawIcon(painter, QRectF(w / 2 - 12, bh / 2 - 12, 24, 24), PieceGlyphs::LanguageSeparator, foreground(theme));
}

void TranslatedImage::paintPhrase(QPainter& painter, const QRectF& phrase)
{
    using namespace TutorialColors;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const double a = PieceValues::clampTo(m_stage - 1);
    const double b = PieceValues::clampTo(m_stage - 2);
    const double base = painter.opacity();
    const QRectF textRect = phrase.adjusted(6, 0, -6, 0);
    auto drawPhrase = [&](const QString& text, double opacity) {
        if (opacity <= 0) {
            return;
        }
        painter.setOpacity(base * opacity);
        painter.setFont(sceneFont(18, QFont::Medium));
        painter.setPen(foreground(theme));
        painter.drawText(textRect, Qt::AlignCenter, text);
    };

    drawPhrase(m_sourceText, (1 - a) * (1 - b));
    painter.setOpacity(base * (1 - b) * a * 0.94);
    painter.fillRect(phrase, surfaceSecondary(theme));
    drawPhrase(m_translatedText, b);

    const double frame = std::min(std::isnan(m_stage) ? 0.0 : std::max(m_stage, 0.0), 1.0) * (1 - b);
    if (frame > 0) {
        painter.setOpacity(base * frame);
        painter.setPen(PieceDrawing::framePen(accent(theme), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(phrase, 3, 3);
        const double x = phrase.x() + (phrase.width() - 4) * PieceValues::clampTo(m_stage / 2);
        painter.fillRect(QRectF(x, phrase.y() + 2, 2, phrase.height() - 4), accent(theme));
    }
    painter.setOpacity(base);
}

void TranslatedImage::paintStatusBar(QPainter& painter, double w, double h, double bh)
{
    using namespace TutorialColors;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    painter.setFont(sceneFont(10, QFont::Normal));
    painter.setPen(mutedForeground(theme));
    painter.drawText(QRectF(12, h - bh, w - 60, bh), Qt::AlignLeft | Qt::AlignVCenter, stepName());

    painter.save();
    painter.setOpacity(painter.opacity() * (0.36 + 0.64 * PieceValues::clampTo(m_stage - 2)));
    PieceDrawing::fillRounded(painter, QRectF(w - 40, h - bh + 1, 32, bh - 2), 6, accentSoft(theme));
    drawIcon(painter, QRectF(w - 36, h - bh / 2 - 12, 24, 24), PieceGlyphs::Copy, foreground(theme));
    painter.restore();
}
