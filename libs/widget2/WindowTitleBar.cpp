#include "widget2/WindowTitleBar.h"

#include "widget2/ThemeControl.h"
#include "widget2/WindowTitleBarButtonGroup.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace JuxWidget2 {

WindowTitleBar::WindowTitleBar(QWidget* parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("windowTitleBar"));
    setAccessibleName(tr("Window title bar"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    mTitleLabel = new QLabel(this);
    mTitleLabel->setObjectName(QStringLiteral("windowTitleBarTitleLabel"));
    mTitleLabel->setAlignment(Qt::AlignCenter);
    mTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    mTitleLabel->setFocusPolicy(Qt::NoFocus);

    mButtonGroup = new WindowTitleBarButtonGroup(this);
    mButtonGroup->installEventFilter(this);
    connect(mButtonGroup, &WindowTitleBarButtonGroup::sigTopmostChanged, this,
            &WindowTitleBar::sigTopmostChanged);
    connect(mButtonGroup, &WindowTitleBarButtonGroup::sigMinimizeRequested, this,
            &WindowTitleBar::sigMinimizeRequested);
    connect(mButtonGroup, &WindowTitleBarButtonGroup::sigMaximizeRestoreRequested, this,
            &WindowTitleBar::sigMaximizeRestoreRequested);
    connect(mButtonGroup, &WindowTitleBarButtonGroup::sigControlButtonChanged, this, [this](int32_t flags) {
        // The close button cannot be hidden through the bar.
        if (flags & 8) {
            updateControlGeometry();
            emit sigControlButtonChanged(flags);
        } else {
            mButtonGroup->setControlButton(flags | 8);
        }
    });
    updateMetrics();
    mButtonGroup->setControlButton(15);
    updateTitlePalette();
}

WindowTitleBar::~WindowTitleBar()
{
    disconnect(mCenterWidgetConnection);
}

void WindowTitleBar::setTitle(const QString& title)
{
    if (title == mTitle) {
        return;
    }
    mTitle = title;
    setAccessibleDescription(title);
    mTitleLabel->setAccessibleName(title);
    updateTitleDisplay();
    emit sigTitleChanged(title);
}

void WindowTitleBar::setAppearance(Appearance appearance)
{
    if (appearance == mAppearance) {
        return;
    }
    mAppearance = appearance;
    updateTitlePalette();
    update();
}

void WindowTitleBar::setDividerVisible(bool visible)
{
    if (visible == mDividerVisible) {
        return;
    }
    mDividerVisible = visible;
    update();
    emit sigDividerVisibleChanged(visible);
}

void WindowTitleBar::setTopmostButtonVisible(bool visible)
{
    const int flags = visible ? (controlButton() | 1) : (controlButton() & ~1);
    mButtonGroup->setControlButton((flags & 7) | 8);
}

void WindowTitleBar::setMinimizeButtonVisible(bool visible)
{
    const int flags = visible ? (controlButton() | 2) : (controlButton() & ~2);
    mButtonGroup->setControlButton((flags & 7) | 8);
}

void WindowTitleBar::setMaximizeButtonVisible(bool visible)
{
    const int flags = visible ? (controlButton() | 4) : (controlButton() & ~4);
    mButtonGroup->setControlButton((flags & 7) | 8);
}

void WindowTitleBar::setControlButton(int flags)
{
    mButtonGroup->setControlButton((flags & 7) | 8);
}

int WindowTitleBar::controlButton() const
{
    return mButtonGroup->controlButton();
}

bool WindowTitleBar::isTopmost() const
{
    return mButtonGroup->isTopmost();
}

SemanticTheme WindowTitleBar::controlTheme() const
{
    switch (mAppearance) {
    case OverlayOnLight:
        return Internal::defaultLightTheme();
    case OverlayOnDark:
        return Internal::defaultDarkTheme();
    default:
        return ColorTheme();
    }
}

QSize WindowTitleBar::sizeHint() const
{
    return QSize(0, qRound(32 * PixelRatio()));
}

QSize WindowTitleBar::minimumSizeHint() const
{
    return sizeHint();
}

void WindowTitleBar::setControlsTopAligned(bool topAligned)
{
    if (topAligned != mControlsTopAligned) {
        mControlsTopAligned = topAligned;
        updateControlGeometry();
    }
}

void WindowTitleBar::updateTitlePalette()
{
    const SemanticTheme theme = controlTheme();
    QPalette palette = mTitleLabel->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, theme.textPrimary);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, theme.textPrimary);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, theme.textSecondary);
    mTitleLabel->setPalette(palette);
}

void WindowTitleBar::updateMetrics()
{
    const double r = PixelRatio();
    QFont f = font();
    f.setPixelSize(qMax(1, qRound(13 * r)));
    f.setWeight(QFont::Medium);
    mTitleLabel->setFont(f);
    setFixedHeight(sizeHint().height());
    updateControlGeometry();
    updateGeometry();
}

void WindowTitleBar::updateControlGeometry()
{
    const int x = qMax(0, width() - mButtonGroup->width());
    const int y = mControlsTopAligned ? 0 : qMax(0, (height() - mButtonGroup->height()) / 2);
    mButtonGroup->move(x, y);
    mButtonGroup->raise();
    updateCenterGeometry();
}

void WindowTitleBar::updateCenterGeometry()
{
    // The title keeps clear of the buttons on both sides, so that it stays centred: as far as
    // the buttons shown reach, not the room of all four.
    const int side = qMin(width() / 2, mButtonGroup->width());
    const QRect centre(side, 0, qMax(width() - 2 * side, 0), height());
    if (mCenterWidget) {
        QSize hint = mCenterWidget->sizeHint();
        if (hint.width() < 0) {
            hint.setWidth(centre.width());
        }
        if (hint.height() < 0) {
            hint.setHeight(centre.height());
        }
        const int maxW = qMin(mCenterWidget->maximumWidth(), centre.width());
        const int maxH = qMin(mCenterWidget->maximumHeight(), centre.height());
        const int w = qBound(qMin(mCenterWidget->minimumWidth(), maxW), hint.width(), maxW);
        const int h = qBound(qMin(mCenterWidget->minimumHeight(), maxH), hint.height(), maxH);
        QRect r(0, 0, w, h);
        r.moveCenter(centre.center());
        mCenterWidget->setGeometry(r);
        mCenterWidget->raise();
    } else {
        mTitleLabel->setGeometry(centre);
    }
    updateTitleDisplay();
}

void WindowTitleBar::updateTitleDisplay()
{
    QString shown;
    if (mTitleLabel->width() >= 1) {
        shown = mTitleLabel->fontMetrics().elidedText(mTitle, Qt::ElideRight, mTitleLabel->width());
    }
    mTitleLabel->setText(shown);
    mTitleLabel->setToolTip(shown == mTitle ? QString() : mTitle);
}

void WindowTitleBar::releaseCenterWidget()
{
    if (!mCenterWidget) {
        return;
    }
    disconnect(mCenterWidgetConnection);
    mCenterWidget->removeEventFilter(this);
    mCenterWidget = nullptr;
    mTitleLabel->show();
    updateControlGeometry();
}

void WindowTitleBar::setCenterWidget(QWidget* widget)
{
    if (widget == mTitleLabel) {
        widget = nullptr;
    }
    if (widget == mCenterWidget) {
        return;
    }
    if (widget && (widget == this || widget->isAncestorOf(this))) {
        qWarning() << "[WindowTitleBar::setCenterWidget] Invalid center widget hierarchy";
        return;
    }
    if (widget) {
        // A centre widget of another bar is let go there first.
        for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
            auto* other = qobject_cast<WindowTitleBar*>(p);
            if (other && other != this && other->mCenterWidget == widget) {
                other->releaseCenterWidget();
                break;
            }
        }
    }
    if (QWidget* old = mCenterWidget) {
        disconnect(mCenterWidgetConnection);
        old->removeEventFilter(this);
        if (widget && old->isAncestorOf(widget)) {
            widget->setParent(this);
        }
        old->hide();
        old->deleteLater();
        mCenterWidget = nullptr;
    }
    if (widget) {
        if (widget->parentWidget() != this) {
            widget->setParent(this);
        }
        mCenterWidget = widget;
        BaseWidget::refreshPixelRatioMetrics(widget);
        widget->installEventFilter(this);
        mCenterWidgetConnection = connect(widget, &QObject::destroyed, this, [this] {
            mCenterWidget = nullptr;
            mTitleLabel->show();
            updateControlGeometry();
        });
        widget->show();
        mTitleLabel->hide();
    } else {
        mTitleLabel->show();
    }
    updateControlGeometry();
}

void WindowTitleBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        mButtonGroup->setEnabled(isEnabled());
        mTitleLabel->setEnabled(isEnabled());
        updateTitlePalette();
    } else if (event->type() == QEvent::FontChange) {
        updateMetrics();
    }
    BaseWidget::changeEvent(event);
}

bool WindowTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mButtonGroup && event->type() == QEvent::Resize) {
        updateControlGeometry();
    } else if (mCenterWidget && watched == mCenterWidget &&
               (event->type() == QEvent::LayoutRequest || event->type() == QEvent::StyleChange ||
                event->type() == QEvent::FontChange)) {
        updateCenterGeometry();
    }
    return BaseWidget::eventFilter(watched, event);
}

void WindowTitleBar::paintEvent(QPaintEvent*)
{
    const SemanticTheme theme = controlTheme();
    const double r = PixelRatio();
    QPainter painter(this);
    if (mAppearance == Standard) {
        painter.fillRect(rect(), theme.surface);
    }
    if (mDividerVisible) {
        QPen pen(theme.border, r, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, height() - r / 2), QPointF(width(), height() - r / 2));
    }
}

void WindowTitleBar::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    updateControlGeometry();
}

void WindowTitleBar::onPixelRatioChanged()
{
    updateMetrics();
}

void WindowTitleBar::onThemeChanged()
{
    updateTitlePalette();
}

} // namespace JuxWidget2
