#include "tutorial/pieces/ClipboardPinContent.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/TutorialArtwork.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>
#include <QSvgRenderer>

#include <algorithm>

namespace {

const char* const kSample = QT_TRANSLATE_NOOP("ClipboardPinContent", "Keep what matters close at hand.");
const char* const kFileName = QT_TRANSLATE_NOOP("ClipboardPinContent", "document.pdf");

} // namespace

ClipboardPinContent::ClipboardPinContent(QWidget* parent) : SceneGraphic(parent) {}

void ClipboardPinContent::setType(int type)
{
    const int kind = std::clamp(type, 0, 3);
    if (kind == m_type) {
        return;
    }
    m_type = kind;
    invalidateGraphic();
}

int ClipboardPinContent::type() const
{
    return m_type;
}

QSizeF ClipboardPinContent::logicalSize() const
{
    const QFontMetricsF text(sceneFont(14, 50));
    const QFontMetricsF name(sceneFont(16, 57));
    const double width = std::max(
        {300.0, text.horizontalAdvance(tr(kSample)) + 56, name.horizontalAdvance(tr(kFileName)) + 104});
    return QSizeF(width, std::max(180.0, text.height() * 6 + 60));
}

QRectF ClipboardPinContent::cardRect() const
{
    const QSizeF size = logicalSize();
    QSizeF card;
    switch (m_type) {
    case Image:
        card = QSizeF(176, 132);
        break;
    case Colour:
        card = QSizeF(202, std::max(144.0, QFontMetricsF(sceneFont(13, 50)).height() * 5 + 42));
        break;
    case File:
        card = QSizeF(size.width() - 40, 76);
        break;
    default:
        card = QSizeF(size.width() - 34, std::max(72.0, QFontMetricsF(sceneFont(14, 50)).height() + 40));
        break;
    }
    return QRectF(QPointF((size.width() - card.width()) / 2, (size.height() - card.height()) / 2), card);
}

void ClipboardPinContent::paintGraphic(QPainter& painter)
{
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const QRectF card = cardRect();
    PieceDrawing::fillRounded(painter, card.adjusted(-6, -6, 6, 6), 6, TutorialColors::accentSoft(theme));
    PieceDrawing::fillRounded(painter, card.adjusted(-3, -3, 3, 3), 4, TutorialColors::accentSoft(theme));
    painter.setPen(PieceDrawing::framePen(TutorialColors::accent(theme), 2));
    painter.setBrush(TutorialColors::surface(theme));
    painter.drawRoundedRect(card, 2, 2);

    painter.save();
    painter.translate(card.topLeft());
    const QSizeF size = card.size();
    switch (m_type) {
    case Image: {
        painter.setClipRect(QRectF(QPointF(0, 0), size));
        QSvgRenderer renderer(TutorialArtwork::ThemedSvg(
            QStringLiteral(":/VelmoTutorial/Animation/clipboard_image.svg"), theme));
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        break;
    }
    case Colour:
        paintColour(painter, size);
        break;
    case File:
        paintFile(painter, size);
        break;
    default:
        painter.setFont(sceneFont(14, 50));
        painter.setPen(TutorialColors::foreground(theme));
        painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, tr(kSample));
        break;
    }
    painter.restore();
}

void ClipboardPinContent::paintColour(QPainter& painter, const QSizeF& card)
{
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const double w = card.width();
    // The swatch starts where the inner half of the 2-unit frame ends.
    painter.fillRect(QRectF(1, 1, w - 2, 30), QColor(51, 136, 255));
    painter.setPen(TutorialColors::foreground(theme));
    painter.setFont(sceneFont(16, 57));
    painter.drawText(QRectF(8, 32, w - 16, 25), Qt::AlignCenter, tr("#3388FF"));
    painter.setFont(sceneFont(13, 50));
    const QStringList lines = {tr("RGB: 51, 136, 255"), tr("HSV: 215, 80, 100"), tr("HSL: 215, 100, 60"),
                               tr("HEX: 3388FF")};
    const double row = (card.height() - 60) / 4;
    for (int i = 0; i < lines.size(); ++i) {
        painter.drawText(QRectF(16, 58 + i * row, w - 32, row), Qt::AlignLeft | Qt::AlignVCenter,
                         lines.at(i));
    }
}

void ClipboardPinContent::paintFile(QPainter& painter, const QSizeF& card)
{
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const double w = card.width();
    painter.setPen(PieceDrawing::framePen(TutorialColors::divider(theme), 1));
    painter.setBrush(TutorialColors::surfaceSecondary(theme));
    painter.drawRect(QRectF(14, 12, 38, 48));
    const QRectF badge(23, 31, 24, 20);
    PieceDrawing::fillRounded(painter, badge, 4, TutorialColors::danger(theme));
    painter.setFont(sceneFont(8, 63));
    painter.setPen(theme.accentForeground);
    painter.drawText(badge, Qt::AlignCenter, tr("PDF"));
    painter.setFont(sceneFont(16, 57));
    painter.setPen(TutorialColors::foreground(theme));
    painter.drawText(QRectF(64, 12, w - 76, 26), Qt::AlignLeft | Qt::AlignVCenter, tr(kFileName));
    painter.setFont(sceneFont(13, 50));
    painter.setPen(TutorialColors::mutedForeground(theme));
    painter.drawText(QRectF(64, 38, w - 76, 24), Qt::AlignLeft | Qt::AlignVCenter, tr("98.97 KB"));
}
