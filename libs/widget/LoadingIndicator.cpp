#include "widget/LoadingIndicator.h"

#include <QPainter>
#include <QTimer>

LoadingIndicator::LoadingIndicator(QWidget* parent) : QWidget(parent), mTimer(new QTimer(this))
{
    connect(mTimer, &QTimer::timeout, this, &LoadingIndicator::onFrame);
    mTimer->start(1000 / mFps);
    setFixedSize(mSize, mSize);
}

LoadingIndicator::~LoadingIndicator()
{
    mTimer->stop();
}

void LoadingIndicator::setSize(int size)
{
    mSize = size;
    setFixedSize(size, size);
    update();
}

void LoadingIndicator::setValue(int value)
{
    mValue = qBound(0, value, 100);
    update();
}

void LoadingIndicator::setWidth(int width)
{
    mWidth = width;
    update();
}

void LoadingIndicator::onFrame()
{
    mAngle += mStep;
    if (mAngle >= 360) {
        mAngle = 0;
    }
    update();
}

void LoadingIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int side = qMin(width(), height());
    QRect square((width() - side) / 2, (height() - side) / 2, side, side);
    const int half = mWidth / 2;
    square.adjust(half, half, -half, -half);
    QPen pen(QBrush(mColor), mWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(square, (mAngle - 90) * 16, mValue * 360 / 100 * 16);
}
