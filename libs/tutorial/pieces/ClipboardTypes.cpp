#include "tutorial/pieces/ClipboardTypes.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

const char* const kHeader = QT_TRANSLATE_NOOP("ClipboardTypes", "Clipboard content");
const QChar kTileGlyphs[] = {QChar(0xE635), QChar(), QChar(0xE682), QChar(0xF307)};

} // namespace

ClipboardTypes::ClipboardTypes(bool detailed, QWidget* parent) : SceneGraphic(parent), m_detailed(detailed) {}

bool ClipboardTypes::isDetailed() const
{
    return m_detailed;
}

int ClipboardTypes::selected() const
{
    return m_selected;
}

void ClipboardTypes::setSelected(int selected)
{
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    invalidateGraphic();
}

QStringList ClipboardTypes::labels() const
{
    return {tr("Image"), tr("Color"), tr("File"), tr("Text")};
}

double ClipboardTypes::itemWidth() const
{
    const QFontMetricsF label(sceneFont(10, 50));
    double width = 60;
    for (const QString& text : labels()) {
        width = std::max(width, label.horizontalAdvance(text) + 20);
    }
    if (m_detailed) {
        width =
            std::max(width, (QFontMetricsF(sceneFont(13, 63)).horizontalAdvance(tr(kHeader)) + 64) * 0.25);
    }
    return width;
}

QSizeF ClipboardTypes::logicalSize() const
{
    const double extra = std::max(0.0, QFontMetricsF(sceneFont(13, 63)).height() - 18);
    return QSizeF(4 * itemWidth() + (m_detailed ? 40 : 24), extra + (m_detailed ? 148 : 34));
}

QRectF ClipboardTypes::tileRect(int index) const
{
    const double width = itemWidth();
    const double margin = m_detailed ? 12 : 4;
    const double top = m_detailed ? 66 : 4;
    const double height = logicalSize().height() - (m_detailed ? 84 : 8);
    return QRectF(margin + index * (width + 4), top, width, height);
}

void ClipboardTypes::paintGraphic(QPainter& painter)
{
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const QSizeF size = logicalSize();
    painter.setPen(PieceDrawing::framePen(TutorialColors::divider(theme), 1));
    painter.setBrush(TutorialColors::surface(theme));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);

    if (m_detailed) {
        drawIcon(painter, QRectF(14, 12, 24, 24), QChar(0xE607), TutorialColors::accent(theme));
        painter.setFont(sceneFont(13, 63));
        painter.setPen(TutorialColors::foreground(theme));
        painter.drawText(QRectF(48, 10, size.width() - 60, 24), Qt::AlignLeft | Qt::AlignVCenter,
                         tr(kHeader));
        painter.setFont(sceneFont(11, 50));
        painter.setPen(TutorialColors::mutedForeground(theme));
        painter.drawText(QRectF(48, 34, size.width() - 60, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         tr("Ready to pin"));
    }

    const QStringList texts = labels();
    for (int i = 0; i < texts.size(); ++i) {
        const QRectF tile = tileRect(i);
        const bool lit = !m_detailed && i == m_selected;
        PieceDrawing::fillRounded(painter, tile, 4,
                                  lit ? TutorialColors::accentSoft(theme)
                                      : TutorialColors::surfaceSecondary(theme));
        QRectF labelRect = tile;
        if (m_detailed) {
            const QRectF icon(tile.x() + tile.width() / 2 - 12, tile.y() + 9, 24, 24);
            if (i == 1) {
                PieceDrawing::fillRounded(painter, icon, 0, TutorialColors::accent(theme));
            } else {
                drawIcon(painter, icon, kTileGlyphs[i], TutorialColors::mutedForeground(theme));
            }
            labelRect = QRectF(tile.x(), tile.y() + 40, tile.width(), tile.height() - 40);
        }
        painter.setFont(sceneFont(10, 50));
        painter.setPen(lit ? TutorialColors::accent(theme) : TutorialColors::mutedForeground(theme));
        painter.drawText(labelRect, Qt::AlignCenter, texts.at(i));
    }
}
