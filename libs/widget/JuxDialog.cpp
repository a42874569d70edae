#include "widget/JuxDialog.h"

#include "platform/kits/JuxIconButton.h"
#include "platform/kits/JuxIconLabel.h"
#include "style/JuxGraphicWindowShadowEffect.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "style/ShadowUtils.h"
#include "systemutils/WindowStateUtils.h"
#include "widget/ShadowMarginCut.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSplitterHandle>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {
const QChar kGlyphVelmo(0xE6AC);
const QChar kGlyphClose(0xE62E);
const QChar kGlyphMinimize(0xE6C0);
const QChar kGlyphMaximize(0xE68E);
const QChar kGlyphRestore(0xE6AF);
const QChar kGlyphPinOff(0xE687);
const QChar kGlyphPinOn(0xE688);
} // namespace

JuxDialog::JuxDialog(QWidget* parent, QList<QString> extraStyleSheets, Qt::WindowFlags flags)
    : QDialog(parent,
              flags | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(parent ? Qt::WindowModal : Qt::NonModal);

    mOuterLayout = new QVBoxLayout(this);
    mOuterLayout->setContentsMargins(0, 0, 0, 0);
    mOuterLayout->setSpacing(0);
    mCutToBody = ShadowMarginCut::setUp(this);
    mContainer = new QWidget(this);
    mContainer->setObjectName(QStringLiteral("juxDialogContainer"));
    mContainer->setAttribute(Qt::WA_StyledBackground);
    AddShadowToWindow(mContainer);
    mOuterLayout->addWidget(mContainer);
    mContainerLayout = new QVBoxLayout(mContainer);

    mTitleBar = new QWidget(mContainer);
    mTitleBar->setObjectName(QStringLiteral("titleBarWidget"));
    mTitleLayout = new QHBoxLayout(mTitleBar);
    mTitleLayout->setContentsMargins(0, 0, 0, 0);
    mTitleIcon = new JuxIconLabel(mTitleBar);
    mTitleIcon->setObjectName(QStringLiteral("titleIconLabel"));
    mTitleIcon->setIconChar(kGlyphVelmo);
    mTitleText = new QLabel(mTitleBar);
    mTitleText->setObjectName(QStringLiteral("titleTextLabel"));
    mTitleText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    mTitleText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mCloseButton = makeTitleButton(QStringLiteral("closeButton"), kGlyphClose, tr("Close"));
    mTitleLayout->addWidget(mTitleIcon, 0, Qt::AlignVCenter);
    mTitleLayout->addWidget(mTitleText, 0, Qt::AlignVCenter);
    mTitleLayout->addWidget(mCloseButton, 0, Qt::AlignVCenter);
    mContainerLayout->addWidget(mTitleBar);

    connect(this, &QWidget::windowTitleChanged, mTitleText, &QLabel::setText);
    connect(mCloseButton, &QAbstractButton::clicked, this, &JuxDialog::closeAsUser);

    showMinimizeButton(true);

    mStyleSheets = QStringList{QStringLiteral(":/JuxWidget/JuxDialogQss")} + extraStyleSheets;
    refreshStyleSheet(-1);
    // An open dialog takes the new theme as the desktop or the settings change it.
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this, [this] {
        const double ratio = mAppliedRatio;
        mAppliedRatio = 0;
        refreshStyleSheet(ratio);
        onThemeChanged();
    });
}

JuxDialog::~JuxDialog() = default;

JuxIconButton* JuxDialog::makeTitleButton(const QString& name, QChar glyph, const QString& tip)
{
    auto* button = new JuxIconButton(mTitleBar);
    button->setObjectName(name);
    button->setIconChar(glyph);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(titleButtonIconSize());
    return button;
}

void JuxDialog::removeTitleButton(QPointer<JuxIconButton>& button)
{
    if (!button) {
        return;
    }
    mTitleLayout->removeWidget(button);
    button->hide();
    button->deleteLater();
    button = nullptr;
}

int JuxDialog::titleButtonIconSize() const
{
    return int(currentPixelRatio() * 20);
}

void JuxDialog::closeAsUser()
{
    if (mCloseQuestion && !mCloseQuestion()) {
        return;
    }
    close();
}

bool JuxDialog::event(QEvent* event)
{
    // The window manager's close, before a derived dialog's own closing tears anything down.
    if (event->type() == QEvent::Close && event->spontaneous() && mCloseQuestion && !mCloseQuestion()) {
        event->ignore();
        return true;
    }
    return QDialog::event(event);
}

void JuxDialog::keyPressEvent(QKeyEvent* event)
{
    if (mCloseQuestion && event->matches(QKeySequence::Cancel)) {
        event->accept();
        closeAsUser();
        return;
    }
    QDialog::keyPressEvent(event);
}

void JuxDialog::setMainWidget(QWidget* widget)
{
    if (mMainWidget) {
        mContainerLayout->removeWidget(mMainWidget);
        mMainWidget->deleteLater();
    }
    mMainWidget = widget;
    if (widget) {
        widget->setParent(mContainer);
        if (widget->layout()) {
            widget->layout()->setContentsMargins(0, 0, 0, 0);
        }
        mContainerLayout->addWidget(widget);
    }
}

void JuxDialog::setTitleIconChar(const QChar& glyph)
{
    mTitleIcon->setIconChar(glyph);
}

int JuxDialog::outerShadowMargin() const
{
    return mOuterLayout ? mOuterLayout->contentsMargins().left() : 0;
}

void JuxDialog::refreshStyleSheet(double ratio)
{
    if (ratio <= 0) {
        ratio = isVisible() ? getPixelRatio(this) : getPixelRatio(QCursor::pos());
    }
    if (ratio == mAppliedRatio) {
        return;
    }
    mAppliedRatio = ratio;
    const int shadow = int(std::floor(std::max(ratio, 0.01) * 24 + 0.5));
    mOuterLayout->setContentsMargins(shadow, shadow, shadow, shadow);
    ShadowMarginCut::apply(this);
    const int icon = int(ratio * 20);
    for (JuxIconButton* b :
         {mCloseButton, mMinimizeButton.data(), mMaximizeButton.data(), mTopmostButton.data()}) {
        if (b) {
            b->setIconSize(icon);
        }
    }
    mTitleIcon->setIconSize(icon);
    if (auto* effect = qobject_cast<JuxGraphicWindowShadowEffect*>(mContainer->graphicsEffect())) {
        effect->setBlurRadius(ratio * 16);
        effect->setOffset(0, 0);
    }
    const int c = int(ratio * 16);
    mContainerLayout->setContentsMargins(c, c, c, c);
    mContainerLayout->setSpacing(c);
    mTitleLayout->setSpacing(c / 2);
    AppleStyleParams params;
    params.qssFiles = mStyleSheets;
    params.pixelRatio = ratio;
    params.withCommonWindowQss = false;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
}

void JuxDialog::syncDragOffsetToCursor()
{
    if (mDragging) {
        mDragOffset = QCursor::pos() - frameGeometry().topLeft();
    }
}

bool JuxDialog::isDraggableAt(QWidget* widget) const
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->property("NoWindowDrag").toBool()) {
            return false;
        }
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w) ||
            qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QSplitterHandle*>(w)) {
            return false;
        }
    }
    return true;
}

int JuxDialog::hitTestResizeEdge(const QPoint& pos) const
{
    if (!mSizeAdjustment || !mContainer || !mContainerLayout) {
        return EdgeNone;
    }
    const QPoint p = mContainer->mapFrom(this, pos);
    const QRect r = mContainer->rect();
    if (!r.contains(p)) {
        return EdgeNone;
    }
    const QMargins m = mContainerLayout->contentsMargins();
    const int bl = std::max(1, m.left() / 2);
    const int br = std::max(1, m.right() / 2);
    const int bt = std::max(1, m.top() / 2);
    const int bb = std::max(1, m.bottom() / 2);
    const bool left = m.left() > 0 && p.x() >= r.left() && p.x() < r.left() + bl;
    const bool right = m.right() > 0 && p.x() >= r.right() - br + 1 && p.x() <= r.right();
    const bool top = m.top() > 0 && p.y() >= r.top() && p.y() < r.top() + bt;
    const bool bottom = m.bottom() > 0 && p.y() >= r.bottom() - bb + 1 && p.y() <= r.bottom();
    const int h = left ? EdgeLeft : (right ? EdgeRight : 0);
    const int v = top ? EdgeTop : (bottom ? EdgeBottom : 0);
    return h + v;
}

void JuxDialog::updateCursorForResizeEdge(int edge)
{
    switch (edge) {
    case EdgeLeft:
    case EdgeRight:
        setCursor(Qt::SizeHorCursor);
        break;
    case EdgeTop:
    case EdgeBottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case EdgeTop | EdgeLeft:
    case EdgeBottom | EdgeRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case EdgeTop | EdgeRight:
    case EdgeBottom | EdgeLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void JuxDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mSizeAdjustment) {
        const int edge = hitTestResizeEdge(event->pos());
        if (edge != EdgeNone) {
            mDragging = false;
            mResizing = true;
            if (mMaximized) {
                mMaximized = false;
                updateMaximizeButtonState();
            }
            mResizeEdge = edge;
            mResizePressPoint = event->globalPos();
            mResizeStartGeometry = geometry();
            onWindowResizeStarted();
            event->accept();
            return;
        }
    }
    if (event->button() == Qt::LeftButton && !mResizing) {
        const QPoint inContainer = mContainer->mapFrom(this, event->pos());
        if (mContainer->rect().contains(inContainer) && isDraggableAt(childAt(event->pos()))) {
            mDragging = true;
            mResizing = false;
            mResizeEdge = EdgeNone;
            mDragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void JuxDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (mResizing) {
        mDragging = false;
        const QPoint d = event->globalPos() - mResizePressPoint;
        const QSize m = minimumSize().expandedTo(minimumSizeHint());
        const QRect s = mResizeStartGeometry;
        QRect g = s;
        if (mResizeEdge & EdgeLeft) {
            g.setLeft(std::min(s.left() + d.x(), s.right() + 1 - m.width()));
        }
        if (mResizeEdge & EdgeRight) {
            g.setRight(std::max(s.right() + d.x(), s.left() + m.width() - 1));
        }
        if (mResizeEdge & EdgeTop) {
            g.setTop(std::min(s.top() + d.y(), s.bottom() + 1 - m.height()));
        }
        if (mResizeEdge & EdgeBottom) {
            g.setBottom(std::max(s.bottom() + d.y(), s.top() + m.height() - 1));
        }
        setGeometry(g);
        event->accept();
        return;
    }
    if (mDragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - mDragOffset);
        event->accept();
        return;
    }
    if (mSizeAdjustment) {
        updateCursorForResizeEdge(hitTestResizeEdge(event->pos()));
    }
    QWidget::mouseMoveEvent(event);
}

void JuxDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (mResizing) {
        const bool changed = geometry() != mResizeStartGeometry;
        mDragging = false;
        mResizing = false;
        mResizeEdge = EdgeNone;
        if (mSizeAdjustment) {
            updateCursorForResizeEdge(hitTestResizeEdge(mapFromGlobal(QCursor::pos())));
        } else {
            setCursor(Qt::ArrowCursor);
        }
        onWindowResizeFinished(changed);
    } else {
        mDragging = false;
        mResizing = false;
        mResizeEdge = EdgeNone;
    }
    event->accept();
}

void JuxDialog::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mMaximizeButton &&
        mTitleBar->geometry().contains(mContainer->mapFrom(this, event->pos())) &&
        isDraggableAt(childAt(event->pos()))) {
        mDragging = false;
        mResizing = false;
        mResizeEdge = EdgeNone;
        toggleMaximizeRestore();
        event->accept();
        return;
    }
    QDialog::mouseDoubleClickEvent(event);
}

void JuxDialog::leaveEvent(QEvent* event)
{
    if (mSizeAdjustment && !mResizing) {
        setCursor(Qt::ArrowCursor);
    }
    QDialog::leaveEvent(event);
}

void JuxDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
}

void JuxDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    updateTaskbarVisibility();
}

void JuxDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        updateTaskbarVisibility();
        if (!(windowState() & Qt::WindowMinimized)) {
            applyTopmostToWindow();
        }
    }
}

void JuxDialog::applyTopmostToWindow()
{
    SetWindowTopmost(this, mTopmost, mWindowTypeFlag ? JuxWindowTypeMessage : JuxWindowTypeDefault);
}

void JuxDialog::toggleMaximizeRestore()
{
    if (mMaximized) {
        if (mRestoreGeometry.isValid()) {
            setGeometry(mRestoreGeometry);
        }
        mMaximized = false;
        updateMaximizeButtonState();
        return;
    }
    QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen) {
        screen = QGuiApplication::screenAt(QCursor::pos());
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    mRestoreGeometry = geometry();
    const int a = outerShadowMargin();
    setGeometry(screen->availableGeometry().adjusted(-a, -a, a, a));
    mMaximized = true;
    updateMaximizeButtonState();
}

void JuxDialog::updateMaximizeButtonState()
{
    if (!mMaximizeButton) {
        return;
    }
    mMaximizeButton->setIconChar(mMaximized ? kGlyphRestore : kGlyphMaximize);
    mMaximizeButton->setToolTip(mMaximized ? tr("Restore") : tr("Maximize"));
}

void JuxDialog::showMaximizeButton(bool show)
{
    if (show) {
        if (mMaximizeButton) {
            return;
        }
        mMaximizeButton = makeTitleButton(QStringLiteral("maximizeButton"), kGlyphMaximize, tr("Maximize"));
        updateMaximizeButtonState();
        const int closeIndex = mTitleLayout->indexOf(mCloseButton);
        mTitleLayout->insertWidget(closeIndex > 0 ? closeIndex : 0, mMaximizeButton, 0, Qt::AlignVCenter);
        connect(mMaximizeButton, &QAbstractButton::clicked, this, &JuxDialog::toggleMaximizeRestore);
        return;
    }
    if (mMaximized && mRestoreGeometry.isValid()) {
        setGeometry(mRestoreGeometry);
    }
    mMaximized = false;
    removeTitleButton(mMaximizeButton);
}

void JuxDialog::showMinimizeButton(bool show)
{
    if (show) {
        if (mMinimizeButton) {
            return;
        }
        mMinimizeButton = makeTitleButton(QStringLiteral("minimizeButton"), kGlyphMinimize, tr("Minimize"));
        QWidget* before = mMaximizeButton ? static_cast<QWidget*>(mMaximizeButton) : mCloseButton;
        mTitleLayout->insertWidget(std::max(0, mTitleLayout->indexOf(before)), mMinimizeButton, 0,
                                   Qt::AlignVCenter);
        connect(mMinimizeButton, &QAbstractButton::clicked, this, &JuxDialog::minimizeToTaskbar);
        return;
    }
    removeTitleButton(mMinimizeButton);
}

void JuxDialog::showTopmostButton(bool show)
{
    if (show) {
        if (mTopmostButton) {
            return;
        }
        mTopmostButton = makeTitleButton(QStringLiteral("topMostButton"), kGlyphPinOff, tr("Pin to top"));
        mTopmostButton->setCheckable(true);
        mTitleLayout->insertWidget(2, mTopmostButton, 0, Qt::AlignVCenter);
        connect(mTopmostButton, &QAbstractButton::clicked, this,
                [this] { setTopmost(!mTopmost, mWindowTypeFlag); });
        return;
    }
    removeTitleButton(mTopmostButton);
}

void JuxDialog::minimizeToTaskbar()
{
    updateTaskbarVisibility();
    showMinimized();
}

void JuxDialog::setTopmost(bool topmost, bool windowTypeFlag)
{
    mWindowTypeFlag = windowTypeFlag;
    if (topmost == mTopmost) {
        updateTaskbarVisibility();
        return;
    }
    mTopmost = topmost;
    applyTopmostToWindow();
    updateTaskbarVisibility();
    if (mTopmostButton) {
        mTopmostButton->setIconChar(topmost ? kGlyphPinOn : kGlyphPinOff);
        mTopmostButton->setChecked(topmost);
    }
    emit sigTopmostChanged(topmost);
}

void JuxDialog::updateTaskbarVisibility()
{
    if (isVisible()) {
        SetWindowShowInTaskbar(this, true);
        return;
    }
    QTimer::singleShot(0, this, [this] { SetWindowShowInTaskbar(this, true); });
}

void JuxDialog::enableSizeAdjustment(bool enable)
{
    if (enable == mSizeAdjustment) {
        return;
    }
    mSizeAdjustment = enable;
    setAttribute(Qt::WA_MouseTracking, enable);
    mContainer->setAttribute(Qt::WA_MouseTracking, enable);
    if (!enable) {
        mResizing = false;
        mResizeEdge = EdgeNone;
        setCursor(Qt::ArrowCursor);
    }
}
