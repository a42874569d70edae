#include "widget/JuxSliderSwitch.h"

#include "style/JuxStyleTheme.h"

#include <QPainter>

JuxSliderSwitch::JuxSliderSwitch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(40, 20);
}

void JuxSliderSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const QRect r = rect();
    const int cy = r.center().y();
    const QRectF track(r.left(), cy - 10, r.width(), 20);
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    QColor trackColour = theme->getColor(QStringLiteral("surface/surface-quaternary"));
    if (!trackColour.isValid()) {
        trackColour = QColor(QStringLiteral("#E6E6E6"));
    }
    painter.setBrush(trackColour);
    painter.drawRoundedRect(track, 10, 10);
    if (isChecked()) {
        QColor accent = theme->getColor(QStringLiteral("ColorMainHover"));
        if (!accent.isValid()) {
            accent = QColor(QStringLiteral("#2D8CFF"));
        }
        painter.setBrush(accent);
        painter.drawRoundedRect(track, 10, 10);
    }
    const int knobX = isChecked() ? r.right() - 13 : r.left() + 13;
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(knobX - 10, cy - 7, 20, 14), 7, 7);
}
