#include "tutorial/pieces/ScrollingTable.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/PieceValues.h"
#include "tutorial/pieces/TutorialArtwork.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QSvgRenderer>

namespace {

const char* const kTableArtwork = ":/VelmoTutorial/Animation/long_shot_table.svg";
const QSizeF kTableSize(292, 660);

} // namespace

ScrollingTable::ScrollingTable(bool compact, QWidget* parent) : SceneGraphic(parent), m_compact(compact) {}

bool ScrollingTable::isCompact() const
{
    return m_compact;
}

double ScrollingTable::scrollOffset() const
{
    return m_scrollOffset;
}

void ScrollingTable::setScrollOffset(double offset)
{
    if (offset == m_scrollOffset) {
        return;
    }
    m_scrollOffset = offset;
    invalidateGraphic();
}

int ScrollingTable::layerRenders() const
{
    return m_layerRenders;
}

QSizeF ScrollingTable::logicalSize() const
{
    return m_compact ? QSizeF(76, 214) : QSizeF(292, 220);
}

void ScrollingTable::onPixelRatioChanged()
{
    m_tableLayer = QPixmap();
    SceneGraphic::onPixelRatioChanged();
}

void ScrollingTable::onThemeChanged()
{
    m_tableLayer = QPixmap();
    SceneGraphic::onThemeChanged();
}

void ScrollingTable::ensureTableLayer()
{
    const double r = devicePixelRatioF() * PixelRatio();
    if (!m_tableLayer.isNull() && PieceValues::sameRatio(m_tableLayer.devicePixelRatioF(), r)) {
        return;
    }
    m_tableLayer = QPixmap(qRound(kTableSize.width() * r), qRound(kTableSize.height() * r));
    m_tableLayer.setDevicePixelRatio(r);
    m_tableLayer.fill(Qt::transparent);
    QSvgRenderer renderer(TutorialArtwork::ThemedSvg(QString::fromLatin1(kTableArtwork), ColorTheme()));
    QPainter layer(&m_tableLayer);
    layer.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&layer, QRectF(QPointF(0, 0), kTableSize));
    ++m_layerRenders;
}

void ScrollingTable::paintGraphic(QPainter& painter)
{
    using namespace TutorialColors;
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    ensureTableLayer();
    const double w = width() / PixelRatio();
    const double h = height() / PixelRatio();
    painter.fillRect(QRectF(0, 0, w, h), surface(theme));
    if (m_compact) {
        painter.drawPixmap(QRectF(2, 2, 72, 250), m_tableLayer, QRectF(m_tableLayer.rect()));
    } else {
        painter.drawPixmap(QPointF(0, m_scrollOffset), m_tableLayer);
    }
    PieceDrawing::strokeRect(painter, QRectF(1.5, 1.5, w - 3, h - 3), m_compact ? success(theme) : accent(theme),
                             3);
}
