#include "colorpalette/JuxColorBlockMain.h"

#include "colorpalette/ColorBlockPainter.h"
#include "colorpalette/ColorDragData.h"
#include "colorpalette/JuxColorPalette.h"
#include "widget/DialogUtils.h"

#include <QConicalGradient>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <cmath>

using namespace ColorDragData;

JuxColorBlockMain::JuxColorBlockMain(int shape, QColor color, int size, QWidget* parent)
    : QWidget(parent), mColor(color), mSize(size), mShape(shape)
{
    setFixedSize(size, size);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAcceptDrops(true);
    setToolTip(tr("Click to set color, wheel to adjust opacity, Ctrl+wheel to adjust brightness"));
}

JuxColorPalette* JuxColorBlockMain::palette() const
{
    return qobject_cast<JuxColorPalette*>(parentWidget());
}

void JuxColorBlockMain::setColor(const QColor& color)
{
    mColor = color;
    update();
}

int JuxColorBlockMain::ringWidth() const
{
    return int(std::round(0.06 * mSize));
}

int JuxColorBlockMain::ringGap() const
{
    return int(std::round(0.05 * mSize));
}

void JuxColorBlockMain::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int w = ringWidth();
    const int g = ringGap();
    if (mRing.isNull() || mRing.size() != QSize(mSize, mSize) || mRingWidth != w || mRingGap != g) {
        mRing = QPixmap(mSize, mSize);
        mRing.fill(Qt::transparent);
        QPainter ring(&mRing);
        ring.setRenderHint(QPainter::Antialiasing);
        QConicalGradient gradient(mSize / 2.0, mSize / 2.0, 0);
        const double stops[] = {0, 0.166, 0.333, 0.5, 0.666, 0.833, 1};
        const int hues[] = {0, 60, 120, 180, 240, 300, 0};
        for (int i = 0; i < 7; ++i) {
            gradient.setColorAt(stops[i], QColor::fromHsv(hues[i], 200, 255));
        }
        ring.setPen(Qt::NoPen);
        ring.setBrush(gradient);
        const QRectF all(0, 0, mSize, mSize);
        if (mShape != 0) {
            ring.drawRoundedRect(all, 0.25 * mSize, 0.25 * mSize);
        } else {
            ring.drawEllipse(all);
        }
        ring.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        ring.setBrush(Qt::black);
        const QRectF inner(w, w, mSize - 2 * w, mSize - 2 * w);
        if (mShape != 0) {
            ring.drawRoundedRect(inner, 0.25 * (mSize - 2 * w), 0.25 * (mSize - 2 * w));
        } else {
            ring.drawEllipse(inner);
        }
        mRingWidth = w;
        mRingGap = g;
    }
    painter.drawPixmap(0, 0, mRing);
    painter.translate(w + g, w + g);
    paintColorBlock(&painter, mShape, mColor, innerSwatchSize(), mHovered, true);
}

void JuxColorBlockMain::enterEvent(QEvent*)
{
    mHovered = true;
    update();
}

void JuxColorBlockMain::leaveEvent(QEvent*)
{
    mHovered = false;
    update();
}

void JuxColorBlockMain::mousePressEvent(QMouseEvent* event)
{
    mDragging = false;
    mPressPos = event->pos();
}

void JuxColorBlockMain::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton || (event->pos() - mPressPos).manhattanLength() <= 0.3 * mSize) {
        return;
    }
    mDragging = true;
    auto* data = new QMimeData;
    data->setText(mColor.name(QColor::HexArgb));
    data->setData(QLatin1String(kMainColorMime), mColor.name(QColor::HexRgb).toUtf8());
    QPixmap pixmap(mSize, mSize);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        paintColorBlock(&painter, mShape, mColor, mSize, mHovered, false);
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(pixmap);
    drag->exec(Qt::MoveAction);
}

void JuxColorBlockMain::mouseReleaseEvent(QMouseEvent*)
{
    if (mDragging) {
        return;
    }
    QPointer<JuxColorPalette> palette = this->palette();
    if (!palette) {
        return;
    }
    const QColor result = getColorByDialog(
        mColor, this, tr("Choose Color"),
        [palette](const QColor& colour) {
            if (palette) {
                palette->setMainColor(colour, true);
            }
        },
        QColorDialog::ShowAlphaChannel, nullptr);
    if (palette && result.isValid()) {
        palette->setMainColor(result, true);
    }
}

bool JuxColorBlockMain::acceptsDrop(const QMimeData* data) const
{
    return data->hasText() && !data->hasFormat(QLatin1String(kMainColorMime)) &&
           QColor::isValidColor(data->text());
}

void JuxColorBlockMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (!acceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    mHovered = true;
    update();
}

void JuxColorBlockMain::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->ignore();
    mHovered = false;
    update();
}

void JuxColorBlockMain::dropEvent(QDropEvent* event)
{
    if (!acceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    if (JuxColorPalette* palette = this->palette()) {
        palette->setMainColor(QColor(event->mimeData()->text()), true);
    }
    event->acceptProposedAction();
}

void JuxColorBlockMain::wheelEvent(QWheelEvent* event)
{
    event->accept();
    JuxColorPalette* palette = this->palette();
    if (!palette) {
        return;
    }
    const bool up = event->angleDelta().y() > 0;
    if (event->modifiers() == Qt::ControlModifier) {
        QColor hsl = mColor.toHsl();
        double l = hsl.lightnessF();
        if (up && l <= 0.95) {
            l += 0.05;
        } else if (!up && l >= 0.1) {
            l -= 0.05;
        }
        palette->setMainColor(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), l, hsl.alphaF()).toRgb(),
                              true);
    } else if (event->modifiers() == Qt::NoModifier) {
        QColor c = mColor;
        double a = c.alphaF();
        if (up && a <= 0.95) {
            a += 0.05;
        } else if (!up && a >= 0.1) {
            a -= 0.05;
        }
        c.setAlphaF(a);
        palette->setMainColor(c, true);
    }
}
