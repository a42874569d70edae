#include "actionsbar/ActionsBarLayer.h"

#include "actionsbar/ActionsRowLayout.h"
#include "actionsbar/AdvancedLabel.h"
#include "style/JuxShadowCache.h"
#include "style/JuxStyleTheme.h"
#include "widget/ShadowMarginCut.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

ActionsBarLayer::ActionsBarLayer(ActionsBar* bar)
    : QFrame(bar), mBar(bar), mShadowCache(std::make_unique<JuxShadowCache>())
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    mOuter = new QVBoxLayout(this);
    mOuter->setSpacing(0);
    mOuter->setContentsMargins(mShadowSize, mShadowSize, mShadowSize, mShadowSize);
    mMainWidget = new QWidget(this);
    mMainWidget->setObjectName(QStringLiteral("MainWidget"));
    // Paints the rounded background that the style sheet gives it.
    mMainWidget->setAttribute(Qt::WA_StyledBackground);
    mMainWidget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    mRow = new ActionsRowLayout(mMainWidget);
    mOuter->addWidget(mMainWidget);
}

ActionsBarLayer::~ActionsBarLayer() = default;

QRect ActionsBarLayer::body() const
{
    return rect().adjusted(mShadowSize, mShadowSize, -mShadowSize, -mShadowSize);
}

QRect ActionsBarLayer::edgedBody() const
{
    const int edge = std::min(mShadowSize, 1);
    return body().adjusted(-edge, -edge, edge, edge);
}

void ActionsBarLayer::setMinHeight(int height)
{
    mMinHeight = height;
    setMinimumHeight(height);
}

void ActionsBarLayer::setShadowSize(int size)
{
    if (size == mShadowSize) {
        return;
    }
    mShadowSize = size;
    mOuter->setContentsMargins(size, size, size, size);
    setWrapWidth(mWrapWidth);
    refreshShadow();
    update();
}

void ActionsBarLayer::setBorderRadius(int radius)
{
    if (radius == mBorderRadius) {
        return;
    }
    mBorderRadius = radius;
    refreshShadow();
    update();
}

void ActionsBarLayer::insertItem(QWidget* widget, QWidget* before)
{
    int position = mRow->count();
    if (before) {
        const int at = mRow->indexOf(before);
        position = at < 0 ? 0 : at;
    }
    mRow->insertWidget(position, widget, Qt::AlignHCenter);
    mItems.append(widget);
    // Counted in the bar's size while the bar is still hidden, so that its owner can size and
    // place it before it is shown (its show would show the item anyway). One hidden on purpose
    // stays hidden; a shown bar shows a new item itself once the item is laid out.
    if (!isVisible() && !(widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))) {
        widget->show();
    }
}

bool ActionsBarLayer::takeItem(QWidget* widget)
{
    if (!mItems.removeOne(widget)) {
        return false;
    }
    mRow->removeWidget(widget);
    if (widget == mAdvancedButton) {
        mAdvancedButton = nullptr;
    }
    return true;
}

void ActionsBarLayer::setWrapWidth(int width)
{
    mWrapWidth = width;
    mRow->setWrapWidth(width > 0 ? std::max(1, width - 2 * mShadowSize) : 0);
}

void ActionsBarLayer::setAdvancedButton(AdvancedLabel* button)
{
    mAdvancedButton = button;
}

void ActionsBarLayer::applyDisplayType(ActionsBarAdvancedDisplayType type)
{
    mDisplayType = type;
    for (QWidget* item : qAsConst(mItems)) {
        const QVariant advanced = item->property("TessalAdvanced");
        if (!advanced.isValid()) {
            continue;
        }
        item->setVisible(!(advanced.toBool() && type == ActionsBarAdvancedFolded));
    }
    if (mAdvancedButton) {
        if (type == ActionsBarAdvancedAlwaysShown) {
            mAdvancedButton->hide();
        } else {
            mAdvancedButton->show();
            mAdvancedButton->setOpen(type == ActionsBarAdvancedUnfolded);
            mAdvancedButton->update();
        }
    }
}

bool ActionsBarLayer::event(QEvent* event)
{
    const bool result = QFrame::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        const QSize wanted = sizeHint().expandedTo(QSize(0, mMinHeight));
        if (!(size() == wanted && minimumSize() == wanted && maximumSize() == wanted)) {
            mBar->prepareReAdjustSize(false);
        }
    }
    return result;
}

void ActionsBarLayer::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ActionsBarLayer::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void ActionsBarLayer::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void ActionsBarLayer::wheelEvent(QWheelEvent* event)
{
    event->ignore();
    QFrame::wheelEvent(event);
    if (event->isAccepted()) {
        return;
    }
    if (event->modifiers() == Qt::ControlModifier) {
        emit mBar->sigWheelEventWithCtrl(event);
    } else if (event->modifiers() == Qt::NoModifier) {
        emit mBar->sigWheelEvent(event);
    }
    event->accept();
}

void ActionsBarLayer::enterEvent(QEvent* event)
{
    mHovered = true;
    QFrame::enterEvent(event);
}

void ActionsBarLayer::leaveEvent(QEvent* event)
{
    mHovered = false;
    QFrame::leaveEvent(event);
}

void ActionsBarLayer::refreshShadow()
{
    const QRect r = rect();
    if (r == mShadowRect) {
        return;
    }
    mShadowRect = r;
    if (r.isEmpty()) {
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(r).adjusted(mShadowSize, mShadowSize, -mShadowSize, -mShadowSize),
                        mBorderRadius, mBorderRadius, Qt::AbsoluteSize);
    mShadowCache->generateShadowCache(path, mShadowSize,
                                      JuxStyleTheme::instance()->getColor(QStringLiteral("surface/surface")));
}

void ActionsBarLayer::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        if (ShadowMarginCut::isCut(mBar)) {
            // Square, with an edge as a window manager's frame would draw: its rounded corners and
            // its shadow would show black.
            JuxStyleTheme* theme = JuxStyleTheme::instance();
            painter.fillRect(edgedBody(), theme->getColor(QStringLiteral("divider")));
            painter.fillRect(body(), theme->getColor(QStringLiteral("surface/surface")));
        } else {
            painter.setRenderHint(QPainter::Antialiasing);
            refreshShadow();
            mShadowCache->paintTo(&painter);
        }
    }
    QFrame::paintEvent(event);
}

void ActionsBarLayer::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    refreshShadow();
}

void ActionsBarLayer::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
