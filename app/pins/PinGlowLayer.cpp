#include "pins/PinGlowLayer.h"

#include <QEvent>
#include <QPainter>

PinGlowLayer::PinGlowLayer(QWidget* content) : QWidget(content->parentWidget()), mContent(content)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    if (parentWidget()) {
        setGeometry(parentWidget()->rect());
        parentWidget()->installEventFilter(this);
    }
    content->installEventFilter(this);
    stackUnder(content);
    show();
}

QRect PinGlowLayer::contentRect() const
{
    if (!mContent || mContent->isHidden()) {
        return QRect();
    }
    return QRect(mContent->mapTo(parentWidget(), QPoint(0, 0)) - pos(), mContent->size());
}

void PinGlowLayer::updateGlow()
{
    const QRect content = contentRect();
    if (content.isEmpty()) {
        return;
    }
    update(mGlow.glowRegion(content, rect()));
}

void PinGlowLayer::setColor(const QColor& color)
{
    if (mGlow.setColor(color)) {
        updateGlow();
    }
}

void PinGlowLayer::setBlurRadius(double radius)
{
    if (mGlow.setBlurRadius(radius)) {
        updateGlow();
    }
}

void PinGlowLayer::setBorderRadius(double radius, const QSize& referenceSize)
{
    // The corners to repaint are those of the old and the new radius.
    updateGlow();
    if (mGlow.setBorderRadius(radius, referenceSize)) {
        updateGlow();
    }
}

void PinGlowLayer::setFrameMode(int mode)
{
    // The halo's corners go or come with the mode.
    updateGlow();
    if (mGlow.setFrameMode(mode)) {
        updateGlow();
    }
}

void PinGlowLayer::setSolidBand(int width)
{
    if (mGlow.setSolidBand(width)) {
        updateGlow();
    }
}

bool PinGlowLayer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == parentWidget() && type == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    } else if (watched == mContent && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                                       type == QEvent::Hide)) {
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void PinGlowLayer::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const QRect content = contentRect();
    if (content.isEmpty()) {
        return;
    }
    QPainter painter(this);
    mGlow.paint(&painter, content);
}
