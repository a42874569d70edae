#include "tutorial/pieces/CaptureSelectionOverlay.h"
#include "tutorial/pieces/PieceValues.h"

#include "tutorial/pieces/TutorialColors.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

CaptureSelectionOverlay::CaptureSelectionOverlay(QWidget* parent) : JuxWidget2::BaseWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor CaptureSelectionOverlay::recognitionColor()
{
    return QColor(51, 136, 255);
}

QRectF CaptureSelectionOverlay::selection() const
{
    return m_selection;
}

double CaptureSelectionOverlay::maskOpacity() const
{
    return m_maskOpacity;
}

double CaptureSelectionOverlay::selectionOpacity() const
{
    return m_selectionOpacity;
}

void CaptureSelectionOverlay::setFrame(const QRectF& selection, double maskOpacity, double selectionOpacity)
{
    const double mask = PieceValues::clampTo(maskOpacity);
    const double frame = PieceValues::clampTo(selectionOpacity);
    if (selection == m_selection && mask == m_maskOpacity && frame == m_selectionOpacity) {
        return;
    }
    m_selection = selection;
    m_maskOpacity = mask;
    m_selectionOpacity = frame;
    update();
}

void CaptureSelectionOverlay::setDimensionsVisible(bool visible)
{
    m_dimensionsVisible = visible;
    update();
}

void CaptureSelectionOverlay::setSelectionStyle(double lineWidth, bool accentBorder)
{
    m_lineWidth = std::max(0.0, lineWidth);
    m_accentBorder = accentBorder;
    update();
}

void CaptureSelectionOverlay::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (m_maskOpacity == 0.0 && m_selectionOpacity == 0.0) {
        return;
    }
    const double r = PixelRatio();
    const double k = isEnabled() ? 1.0 : TutorialColors::kDisabledOpacity;
    const QRectF whole(rect());
    QPainter painter(this);
    QPainterPath clip;
    clip.addRoundedRect(whole, 12 * r, 12 * r);
    painter.setClipPath(clip);

    const QRectF sel(m_selection.topLeft() * r, m_selection.size() * r);
    const QRectF visible = sel.intersected(whole);
    const double w = whole.width();
    const double h = whole.height();
    painter.setOpacity(k * m_maskOpacity);
    const QColor dim(0, 0, 0, 120);
    painter.fillRect(QRectF(0, 0, w, visible.top()), dim);
    painter.fillRect(QRectF(0, visible.top(), visible.left(), visible.height()), dim);
    painter.fillRect(QRectF(visible.right(), visible.top(), w - visible.right(), visible.height()), dim);
    painter.fillRect(QRectF(0, visible.bottom(), w, h - visible.bottom()), dim);
    if (m_selectionOpacity == 0.0) {
        return;
    }

    painter.setOpacity(k * m_selectionOpacity);
    painter.setBrush(Qt::NoBrush);
    const double lw = r * m_lineWidth;
    const QColor border = m_accentBorder ? TutorialColors::accent(ColorTheme()) : recognitionColor();
    // A zero-width pen would be Qt's one-pixel cosmetic line: width 0 means no border.
    if (lw > 0) {
        painter.setPen(QPen(border, lw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(sel.adjusted(lw / 2, lw / 2, -lw / 2, -lw / 2));
    }
    if (m_dimensionsVisible) {
        paintBadge(painter, sel, r);
    }
}

void CaptureSelectionOverlay::paintBadge(QPainter& painter, const QRectF& sel, double r)
{
    QFont badgeFont = font();
    badgeFont.setPixelSize(std::max(1, qRound(11 * r)));
    badgeFont.setWeight(57);
    const QFontMetricsF metrics(badgeFont);
    const QString text = tr("%1 x %2").arg(qRound(m_selection.width())).arg(qRound(m_selection.height()));
    const double boxWidth = metrics.horizontalAdvance(text) + 20 * r;
    const double boxHeight = std::max(metrics.height() + 8 * r, 24 * r);
    const double x = std::max(0.0, std::min(sel.left(), width() - boxWidth));
    const double y = std::max(0.0, sel.top() - boxHeight - 6 * r);
    const QRectF box(x, y, boxWidth, boxHeight);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(recognitionColor());
    painter.drawRoundedRect(box, 4 * r, 4 * r);
    painter.setFont(badgeFont);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
}

void CaptureSelectionOverlay::changeEvent(QEvent* event)
{
    JuxWidget2::BaseWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
        update();
    }
}
