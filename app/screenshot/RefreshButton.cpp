#include "screenshot/RefreshButton.h"

#include "platform/kits/VelmoIcon.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVariantAnimation>

#include <algorithm>

RefreshButton::RefreshButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
}

void RefreshButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        setChecked(true);
        startSpin();
        emit refreshStarted();
    }
}

void RefreshButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        setChecked(false);
        stopSpin();
        emit refreshStopped();
    }
}

// The text is emptied while spinning; paintEvent draws the glyph turned instead.
void RefreshButton::startSpin()
{
    if (mGlyphText.isEmpty()) {
        mGlyphText = text();
    }
    style()->unpolish(this);
    style()->polish(this);
    setText(QString());
    if (!mSpin) {
        mSpin = new QVariantAnimation(this);
        mSpin->setDuration(1000);
        mSpin->setStartValue(0.0);
        mSpin->setEndValue(360.0);
        mSpin->setLoopCount(-1);
        connect(mSpin, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            mAngle = value.toDouble();
            update();
        });
    }
    mAngle = 0;
    mSpin->start();
}

void RefreshButton::stopSpin()
{
    if (mSpin) {
        mSpin->stop();
    }
    mAngle = 0;
    update();
    if (!mGlyphText.isEmpty()) {
        setText(mGlyphText);
    }
}

bool RefreshButton::isSpinning() const
{
    return mSpin && mSpin->state() == QAbstractAnimation::Running;
}

void RefreshButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!isSpinning() || mGlyphText.isEmpty()) {
        return;
    }
    const double size = 0.6 * std::min(width(), height());
    QPainterPath path = getVelmoIconFontPath(mGlyphText.at(0), size);
    if (path.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.rotate(-mAngle);
    painter.translate(-path.boundingRect().center());
    painter.fillPath(path, palette().color(QPalette::ButtonText));
}
