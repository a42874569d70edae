#include "tutorial/engine/SceneTextLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>

#include <cmath>

bool SceneTextLayout::covers(const QPainter& painter, int flags, const QString& text)
{
    const QFont& font = painter.font();
    const int unsupported = Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextExpandTabs |
                            Qt::TextJustificationForced | Qt::TextWrapAnywhere | Qt::TextSingleLine |
                            Qt::TextDontClip | Qt::AlignJustify | Qt::AlignAbsolute;
    return (flags & Qt::TextWordWrap) && !(flags & unsupported) &&
           painter.layoutDirection() != Qt::RightToLeft && !font.underline() && !font.overline() &&
           !font.strikeOut() && !text.contains(QChar(ushort(0x9c))) && !text.contains(QLatin1Char('\t')) &&
           !text.isRightToLeft();
}

void SceneTextLayout::layOut(const QFont& font, Qt::LayoutDirection direction, const QSizeF& size, int flags,
                             const QString& text)
{
    m_direction = direction;
    m_text = text;
    m_font = font;
    m_size = size;
    m_flags = flags;
    QString prepared = text;
    for (QChar& c : prepared) {
        if (c == QLatin1Char('\r')) {
            c = QLatin1Char(' ');
        } else if (c == QLatin1Char('\n')) {
            c = QChar::LineSeparator;
        }
    }
    m_layout = std::make_unique<QTextLayout>(prepared, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft); // lines are placed below, as QPainter places them
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_width = 0.0;
    m_height = 0.0;
    if (prepared.isEmpty()) {
        return;
    }
    // The same line breaking and line positions as QPainter's formatted text.
    const double leading = QFontMetricsF(font).leading();
    double height = -leading;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(std::max(0.0, size.width()));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0.0, height));
        height += line.ascent() + line.descent();
        m_width = std::max(m_width, line.naturalTextWidth());
        if (height >= size.height()) {
            break;
        }
    }
    m_layout->endLayout();
    m_height = height;
}

void SceneTextLayout::draw(QPainter& painter, const QRectF& box, int flags, const QString& text)
{
    if (!covers(painter, flags, text)) {
        painter.drawText(box, flags, text);
        return;
    }
    if (!m_layout || text != m_text || flags != m_flags || box.size() != m_size ||
        !(painter.font() == m_font) || painter.layoutDirection() != m_direction) {
        layOut(painter.font(), painter.layoutDirection(), box.size(), flags, text);
    }
    if (text.isEmpty()) {
        return;
    }
    double yoff = 0.0;
    if (flags & Qt::AlignBottom) {
        yoff = box.height() - m_height;
    } else if (flags & Qt::AlignVCenter) {
        yoff = (box.height() - m_height) / 2;
    }
    double blockX = 0.0;
    if (flags & Qt::AlignRight) {
        blockX = box.width() - m_width;
    } else if (flags & Qt::AlignHCenter) {
        blockX = (box.width() - m_width) / 2;
    }
    const QRectF bounds(box.x() + blockX, box.y() + yoff, m_width, m_height);
    const bool clip = !box.contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        double xoff = 0.0;
        if (flags & Qt::AlignRight) {
            xoff = box.width() - line.horizontalAdvance();
        } else if (flags & Qt::AlignHCenter) {
            xoff = (box.width() - line.horizontalAdvance()) / 2;
        }
        line.draw(&painter, QPointF(box.x() + xoff, box.y() + yoff));
    }
    if (clip) {
        painter.restore();
    }
}
