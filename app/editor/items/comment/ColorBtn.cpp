#include "editor/items/comment/ColorBtn.h"

#include "base/AppHelpers.h"
#include "style/JuxStyleTheme.h"
#include "widget/DialogUtils.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

ColorBtn::ColorBtn(const QString& label, QWidget* parent) : QPushButton(parent), mLabel(label) {}

int ColorBtn::plainHeight() const
{
    return QPushButton::sizeHint().height();
}

QRect ColorBtn::labelRect() const
{
    const int h = plainHeight();
    return QRect(0, 0, h, h);
}

QRect ColorBtn::swatchRect() const
{
    const int h = plainHeight();
    const int m = int(std::lround(0.2 * h));
    return QRect(h, 0, h, h).adjusted(m, m, -m, -m);
}

QSize ColorBtn::sizeHint() const
{
    const int h = plainHeight();
    return QSize(swatchRect().right() + 1 + int(std::lround(0.2 * h)), h);
}

void ColorBtn::setColor(const QColor& color)
{
    mColor = color;
    update();
}

void ColorBtn::takeColor(const QColor& color)
{
    if (color.isValid() && color != mColor) {
        mColor = color;
        update();
        emit sigColorChanged(mColor);
    }
}

void ColorBtn::mousePressEvent(QMouseEvent* event)
{
    if (!isChecked() || labelRect().contains(event->pos())) {
        QPushButton::mousePressEvent(event);
        event->accept();
        return;
    }
    bool canceled = false;
    const QColor chosen = getColorByDialog(mColor, this, tr("Select Color"), [this](const QColor& c) { takeColor(c); },
                                           QColorDialog::ShowAlphaChannel, &canceled);
    if (!canceled) {
        takeColor(chosen);
    }
    event->accept();
}

void ColorBtn::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setPen(isChecked() ? QColor(Qt::white) : QColor(JuxStyleTheme::instance()->getVar(QStringLiteral("ColorFg0"))));
    painter.drawText(labelRect(), Qt::AlignCenter, mLabel);
    if (!isChecked()) {
        return;
    }
    const QRect swatch = swatchRect();
    if (mColor.alpha() < 255) {
        painter.setPen(Qt::NoPen);
        painter.fillRect(swatch, TransparentTileBrush());
    }
    painter.setPen(QPen(Qt::black));
    painter.setBrush(mColor);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}
