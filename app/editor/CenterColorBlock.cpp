#include "editor/CenterColorBlock.h"

#include <QPainter>

CenterColorBlock::CenterColorBlock(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("colorBlock"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(16, 16);
    setBaseSize(16, 16);
}

CenterColorBlock::~CenterColorBlock() = default;

void CenterColorBlock::setColor(const QColor& color)
{
    mColor = color;
    update();
}

void CenterColorBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r(1, 1, width() - 2, height() - 2);
    painter.fillRect(r, mColor);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}
