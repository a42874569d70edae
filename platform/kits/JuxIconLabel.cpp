#include "platform/kits/JuxIconLabel.h"

#include "platform/kits/IconGlyphPainter.h"
#include "platform/kits/VelmoIcon.h"

#include <QPainter>

JuxIconLabel::JuxIconLabel(QWidget* parent) : QFrame(parent)
{
    VelmoIcon::ensureFontLoaded();
}

void JuxIconLabel::setIconChar(const QChar& glyph)
{
    if (glyph == mGlyph) {
        return;
    }
    mGlyph = glyph;
    update();
}

void JuxIconLabel::setIconSize(int pixels)
{
    pixels = qMax(pixels, 0);
    if (pixels == mIconSize) {
        return;
    }
    mIconSize = pixels;
    updateGeometry();
    update();
}

void JuxIconLabel::setPadding(int pixels)
{
    pixels = qMax(pixels, 0);
    if (pixels == mPadding) {
        return;
    }
    mPadding = pixels;
    updateGeometry();
    update();
}

void JuxIconLabel::setIconColor(const QColor& colour)
{
    mIconColor = colour;
    update();
}

QSize JuxIconLabel::sizeHint() const
{
    const int side = mIconSize + 2 * mPadding + 2 * frameWidth();
    const QMargins m = contentsMargins();
    return QSize(side + m.left() + m.right(), side + m.top() + m.bottom());
}

QSize JuxIconLabel::minimumSizeHint() const
{
    return sizeHint();
}

void JuxIconLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QColor colour = mIconColor.isValid()
                              ? mIconColor
                              : palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                                QPalette::WindowText);
    velmo::kits::paintIconGlyph(painter, contentsRect(), mGlyph, mIconSize, colour, font());
}
