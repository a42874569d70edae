#include "widget/JuxBubbleSubMenuColorPalette.h"

#include "style/PixelRatio.h"
#include "widget/JuxBubbleMenu.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

JuxBubbleSubMenuColorPalette::JuxBubbleSubMenuColorPalette(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking, true);
    setAttribute(Qt::WA_StyledBackground, true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
}

void JuxBubbleSubMenuColorPalette::setColorList(const QString& list)
{
    mColors.clear();
    const QStringList parts = list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString name = part.trimmed();
        if (QColor::isValidColor(name)) {
            mColors.append(QColor(name));
        }
    }
    if (!mColors.isEmpty()) {
        updatePixelRatioAndLayout();
    }
    update();
}

void JuxBubbleSubMenuColorPalette::setCurrentColor(const QColor& color)
{
    mCurrentColor = color;
    update();
}

void JuxBubbleSubMenuColorPalette::clearSelection()
{
    mCurrentColor = QColor();
    update();
}

void JuxBubbleSubMenuColorPalette::updatePixelRatioAndLayout()
{
    if (mColors.isEmpty()) {
        return;
    }
    if (auto* menu = qobject_cast<JuxBubbleMenu*>(parentWidget())) {
        mPixelRatio = menu->pixelRatio();
    } else {
        mPixelRatio = getPixelRatio(this);
    }
    const int d = scaled(mDotSize);
    const int s = scaled(mDotSpacing);
    const int m = scaled(mMargin);
    const int rows = (mColors.size() + mColumns) / mColumns;
    setFixedSize(2 * m + s * (mColumns - 1) + d * mColumns, 2 * m + s * (rows - 1) + d * rows);
}

QRect JuxBubbleSubMenuColorPalette::cellRect(int index) const
{
    const int d = scaled(mDotSize);
    const int s = scaled(mDotSpacing);
    const int m = scaled(mMargin);
    return QRect(m + (index % mColumns) * (d + s), m + (index / mColumns) * (d + s), d, d);
}

QRect JuxBubbleSubMenuColorPalette::getColorRect(int index) const
{
    if (index < 0 || index >= mColors.size()) {
        return QRect();
    }
    return cellRect(index);
}

QRect JuxBubbleSubMenuColorPalette::getClearButtonRect() const
{
    return cellRect(mColors.size());
}

int JuxBubbleSubMenuColorPalette::getColorIndexAt(const QPoint& pos) const
{
    auto inside = [&pos](const QRect& cell) {
        const QPointF c = QRectF(cell).center();
        return std::hypot(pos.x() - c.x(), pos.y() - c.y()) <= cell.width() / 2.0;
    };
    if (inside(getClearButtonRect())) {
        return mColors.size();
    }
    for (int i = 0; i < mColors.size(); ++i) {
        if (inside(cellRect(i))) {
            return i;
        }
    }
    return -1;
}

void JuxBubbleSubMenuColorPalette::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int index = getColorIndexAt(event->pos());
    if (index == mColors.size()) {
        emit sigClearHighlight();
    } else if (index >= 0) {
        mCurrentColor = mColors.at(index);
        emit sigColorChanged(mCurrentColor);
        update();
    }
}

void JuxBubbleSubMenuColorPalette::mouseMoveEvent(QMouseEvent* event)
{
    const int index = getColorIndexAt(event->pos());
    if (index != mHoveredIndex) {
        mHoveredIndex = index;
        update();
        setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void JuxBubbleSubMenuColorPalette::leaveEvent(QEvent* event)
{
    mHoveredIndex = -1;
    setCursor(Qt::ArrowCursor);
    update();
    QWidget::leaveEvent(event);
}

void JuxBubbleSubMenuColorPalette::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updatePixelRatioAndLayout();
}

void JuxBubbleSubMenuColorPalette::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int radius = scaled(mCornerRadius);
    const QRect panel = rect().adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(50, 50, 50, 255));
    painter.drawRoundedRect(panel, radius, radius);
    painter.setPen(QPen(QColor(80, 80, 80, 255), scaled(mBorderWidth)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(panel, radius, radius);

    const int w = scaled(mRingWidth);
    const int o = scaled(mRingOffset);
    auto ring = [&](const QRect& cell) {
        painter.setPen(QPen(Qt::white, w));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(cell.adjusted(-o, -o, o, o));
    };
    for (int i = 0; i < mColors.size(); ++i) {
        const QRect cell = cellRect(i);
        painter.setPen(Qt::NoPen);
        painter.setBrush(mColors.at(i));
        painter.drawEllipse(cell);
        if (mColors.at(i) == mCurrentColor || i == mHoveredIndex) {
            ring(cell);
        }
    }
    const QRect clear = getClearButtonRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(100, 100, 100, 255));
    painter.drawEllipse(clear);
    const int k = static_cast<int>(clear.width() * mClearMarkInset);
    painter.setPen(QPen(Qt::white, w));
    painter.drawLine(clear.left() + k, clear.top() + k, clear.right() - k, clear.bottom() - k);
    if (mHoveredIndex == mColors.size()) {
        ring(clear);
    }
}
