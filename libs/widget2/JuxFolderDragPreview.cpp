#include "widget2/JuxFolderDragPreview.h"

#include "widget2/RotatedGlyph.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace JuxWidget2 {

JuxFolderDragPreview::JuxFolderDragPreview(QWidget* parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("JuxFolderDragPreview"));
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                   Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void JuxFolderDragPreview::setContent(const QString& text, QChar glyph)
{
    mText = text;
    mGlyph = glyph;
    setAccessibleName(text);
    update();
}

void JuxFolderDragPreview::moveToCursor(const QPoint& globalPos)
{
    mAnchor = globalPos;
    placeAtAnchor();
    if (isHidden()) {
        show();
    }
}

void JuxFolderDragPreview::placeAtAnchor()
{
    const double r = PixelRatio();
    setGeometry(mAnchor.x() + qRound(12 * r), mAnchor.y() + qRound(12 * r), qRound(212 * r), qRound(36 * r));
}

void JuxFolderDragPreview::onPixelRatioChanged()
{
    if (isVisible()) {
        placeAtAnchor();
    }
}

void JuxFolderDragPreview::paintEvent(QPaintEvent*)
{
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme.accent);
    const QRectF box(0, 0, 212 * r, 36 * r);
    p.drawRoundedRect(box, 4 * r, 4 * r);
    const QRectF glyph(12 * r, (box.height() - 18 * r) / 2, 18 * r, 18 * r);
    Internal::RotatedGlyph::fill(p, mGlyph.isNull() ? QChar(0xE6F8) : mGlyph, glyph, 0.0,
                                 theme.accentForeground);
    QFont f = font();
    f.setPixelSize(qMax(qRound(13 * r), 1));
    const QFontMetricsF fm(f);
    const QRectF textBox(glyph.right() + 8 * r, 0,
                         std::max(box.right() - 12 * r - glyph.right() - 8 * r, 0.0), box.height());
    p.setFont(f);
    p.setPen(theme.accentForeground);
    p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fm.elidedText(mText, Qt::ElideRight, std::floor(textBox.width())));
}

} // namespace JuxWidget2
