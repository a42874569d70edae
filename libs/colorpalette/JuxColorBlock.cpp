#include "colorpalette/JuxColorBlock.h"

#include "colorpalette/ColorBlockPainter.h"
#include "colorpalette/ColorDragData.h"
#include "colorpalette/JuxColorBlockListWidget.h"
#include "colorpalette/JuxColorPalette.h"
#include "widget/DialogUtils.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

using namespace ColorDragData;

JuxColorBlock::JuxColorBlock(int index, QColor color, int shape, QWidget* parent)
    : QWidget(parent), mColor(color), mIndex(index), mShape(shape)
{
    setFixedSize(mSize, mSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAcceptDrops(true);
}

void JuxColorBlock::setColor(const QColor& color)
{
    mColor = color;
    update();
}

void JuxColorBlock::setBlockSize(int size)
{
    mSize = size;
    setFixedSize(size, size);
}

JuxColorPalette* JuxColorBlock::palette() const
{
    auto* list = qobject_cast<JuxColorBlockListWidget*>(parentWidget());
    return list ? list->palette() : nullptr;
}

void JuxColorBlock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintColorBlock(&painter, mShape, mColor, mSize, mHovered, false);
}

void JuxColorBlock::enterEvent(QEvent*)
{
    mHovered = true;
    update();
}

void JuxColorBlock::leaveEvent(QEvent*)
{
    mHovered = false;
    update();
}

void JuxColorBlock::mousePressEvent(QMouseEvent* event)
{
    mPressPos = event->pos();
    mDragged = false;
}

void JuxColorBlock::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton || (event->pos() - mPressPos).manhattanLength() <= 0.3 * mSize) {
        return;
    }
    auto* data = new QMimeData;
    data->setText(mColor.name(QColor::HexArgb));
    data->setData(QLatin1String(kColorIndexMime), encodeIndex(mIndex));
    data->setData(QLatin1String(kPaletteMime), paletteMarker(palette()));
    QPixmap pixmap(mSize, mSize);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        paintColorBlock(&painter, mShape, mColor, mSize, mHovered, false);
    }
    QPointer<JuxColorBlock> self(this);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(pixmap);
    drag->exec(Qt::MoveAction);
    if (self) {
        mDragged = true;
    }
}

void JuxColorBlock::mouseReleaseEvent(QMouseEvent* event)
{
    QPointer<JuxColorPalette> palette = this->palette();
    if (!palette) {
        return;
    }
    const int index = mIndex;
    if (palette->mode() == JuxColorPalette::PaletteModeEdit) {
        bool canceled = false;
        const QColor chosen =
            getColorByDialog(mColor, this, tr("Choose Color"), {}, QColorDialog::ShowAlphaChannel, &canceled);
        if (canceled || !palette) {
            return;
        }
        palette->setWaitingColor(index, chosen);
        palette->setMainColor(chosen, true);
        return;
    }
    if (mDragged || event->button() != Qt::LeftButton) {
        return;
    }
    if (event->modifiers() != Qt::ControlModifier) {
        palette->setMainColor(mColor, true);
        return;
    }
    const QColor start = mColor;
    bool canceled = false;
    QColor chosen = getColorByDialog(
        start, this, tr("Choose Color"),
        [palette, index](const QColor& colour) {
            if (palette) {
                palette->setWaitingColor(index, colour);
                palette->setMainColor(colour, true);
            }
        },
        QColorDialog::ShowAlphaChannel, &canceled);
    if (!palette) {
        return;
    }
    if (canceled) {
        chosen = start;
    }
    palette->setWaitingColor(index, chosen);
    palette->setMainColor(chosen, true);
}

void JuxColorBlock::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!QColor::isValidColor(data->text())) {
        event->ignore();
        return;
    }
    if (data->hasFormat(QLatin1String(kColorIndexMime))) {
        const int other = indexFromSamePalette(data, palette());
        if (other < 0 || other == mIndex) {
            event->ignore();
            return;
        }
    }
    mHovered = true;
    update();
    event->acceptProposedAction();
}

void JuxColorBlock::dragLeaveEvent(QDragLeaveEvent*)
{
    mHovered = false;
    update();
}

void JuxColorBlock::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!QColor::isValidColor(data->text())) {
        event->ignore();
        return;
    }
    JuxColorPalette* palette = this->palette();
    if (data->hasFormat(QLatin1String(kColorIndexMime))) {
        const int other = indexFromSamePalette(data, palette);
        if (other < 0 || other == mIndex) {
            event->ignore();
            return;
        }
        palette->exchangeColor(mIndex, other);
        event->acceptProposedAction();
        return;
    }
    if (palette) {
        palette->setWaitingColor(mIndex, QColor(data->text()));
    }
    event->acceptProposedAction();
}
