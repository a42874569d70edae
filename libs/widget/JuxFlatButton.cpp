#include "widget/JuxFlatButton.h"

#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/VelmoIconTable.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <cmath>

JuxFlatButton::JuxFlatButton(QWidget* parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setProperty("primary", false);
    applyFixedMetrics();
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this,
            &JuxFlatButton::applyFixedMetrics);
}

JuxFlatButton::JuxFlatButton(const QChar& glyph, const QString& title, QWidget* parent)
    : JuxFlatButton(parent)
{
    setIconChar(glyph);
    setTitle(title);
}

void JuxFlatButton::setIconChar(const QChar& glyph)
{
    if (glyph == mGlyph) {
        return;
    }
    mGlyph = glyph;
    mCachedPathSize = -1;
    updateGeometry();
    update();
}

void JuxFlatButton::setTitle(const QString& title)
{
    if (title == text()) {
        return;
    }
    setText(title);
    if (!mTitleShown) {
        setToolTip(title);
    }
    updateGeometry();
    update();
}

void JuxFlatButton::setTitleShown(bool shown)
{
    if (shown == mTitleShown) {
        return;
    }
    mTitleShown = shown;
    // The glyph alone tells its title on hover; the accessible name stays the title.
    if (!shown && toolTip().isEmpty()) {
        setToolTip(text());
        mTitleTip = true;
    } else if (shown && mTitleTip) {
        setToolTip(QString());
        mTitleTip = false;
    }
    updateGeometry();
    update();
}

QSize JuxFlatButton::fullSizeHint() const
{
    const int icon = mGlyph.isNull() ? 0 : mIconSize;
    const int title = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text());
    return QSize(title + (icon > 0 && title > 0 ? mSpacing : 0) + icon + 2 * mHorizontalPadding, mFixedHeight);
}

void JuxFlatButton::setIconColor(const QColor& colour)
{
    if (colour != mIconColor) {
        mIconColor = colour;
        update();
    }
}

void JuxFlatButton::setHoverIconColor(const QColor& colour)
{
    if (colour != mHoverIconColor) {
        mHoverIconColor = colour;
        update();
    }
}

void JuxFlatButton::setPressedIconColor(const QColor& colour)
{
    if (colour != mPressedIconColor) {
        mPressedIconColor = colour;
        update();
    }
}

void JuxFlatButton::setIconStrokeWidth(double width)
{
    width = qMax(width, 0.0);
    if (std::abs(width - mIconStrokeWidth) < 0.001) {
        return;
    }
    mIconStrokeWidth = width;
    update();
}

void JuxFlatButton::setPrimary(bool primary)
{
    if (primary == mPrimary) {
        return;
    }
    mPrimary = primary;
    setProperty("primary", primary);
    style()->unpolish(this);
    style()->polish(this);
    update();
}

double JuxFlatButton::pixelRatio() const
{
    if (mPixelRatio > 0) {
        return qMax(mPixelRatio, 0.01);
    }
    const QWidget* w = window() ? window() : this;
    return qMax(getPixelRatio(w), 0.01);
}

void JuxFlatButton::setPixelRatio(double ratio)
{
    if (ratio <= 0) {
        ratio = -1;
    }
    if (std::abs(ratio - mPixelRatio) < 0.001) {
        return;
    }
    mPixelRatio = ratio;
    applyFixedMetrics();
}

void JuxFlatButton::applyFixedMetrics()
{
    if (mApplyingMetrics) {
        return;
    }
    mApplyingMetrics = true;
    const double r = qMax(pixelRatio(), 0.01);
    const int iconSize = qRound(16 * r);
    bool changed = false;
    if (iconSize != mIconSize) {
        mIconSize = iconSize;
        mCachedPathSize = -1;
        changed = true;
    }
    const int spacing = qRound(2 * r);
    const int hPadding = qRound(8 * r);
    const int vPadding = qRound(8 * r);
    changed =
        changed || spacing != mSpacing || hPadding != mHorizontalPadding || vPadding != mVerticalPadding;
    mSpacing = spacing;
    mHorizontalPadding = hPadding;
    mVerticalPadding = vPadding;

    QFont f = JuxStyleTheme::instance()->getMainFont();
    f.setPixelSize(JuxStyleTheme::ptToPx(14, r));
    const int height = qMax(mIconSize, QFontMetrics(f).height()) + 2 * mVerticalPadding;
    if (height != mFixedHeight) {
        mFixedHeight = height;
        setFixedHeight(height);
        changed = true;
    }
    if (f != font()) {
        setFont(f);
        changed = true;
    }
    if (this->height() != mFixedHeight) {
        setFixedHeight(mFixedHeight);
    }
    if (changed) {
        updateGeometry();
        update();
    }
    mApplyingMetrics = false;
}

QString JuxFlatButton::shownTitle() const
{
    // A button without a glyph always shows its title.
    return mTitleShown || mGlyph.isNull() ? text() : QString();
}

int JuxFlatButton::contentWidth(const QFontMetrics& metrics) const
{
    const int icon = mGlyph.isNull() ? 0 : mIconSize;
    const int title = shownTitle().isEmpty() ? 0 : metrics.horizontalAdvance(shownTitle());
    return title + (icon > 0 && title > 0 ? mSpacing : 0) + icon;
}

QSize JuxFlatButton::sizeHint() const
{
    return QSize(contentWidth(fontMetrics()) + 2 * mHorizontalPadding, mFixedHeight);
}

QSize JuxFlatButton::minimumSizeHint() const
{
    return sizeHint();
}

QColor JuxFlatButton::currentIconColor(const QStyleOption& option) const
{
    if (!isEnabled()) {
        return option.palette.color(QPalette::Disabled, QPalette::ButtonText);
    }
    if (isDown() && mPressedIconColor.isValid()) {
        return mPressedIconColor;
    }
    if (underMouse() && mHoverIconColor.isValid()) {
        return mHoverIconColor;
    }
    if (mIconColor.isValid()) {
        return mIconColor;
    }
    return option.palette.color(QPalette::ButtonText);
}

QPainterPath JuxFlatButton::iconPath()
{
    if (mCachedPathSize != mIconSize) {
        mIconPath =
            VelmoIconTable::contains(mGlyph) ? getVelmoIconFontPath(mGlyph, mIconSize) : QPainterPath();
        mCachedPathSize = mIconSize;
    }
    return mIconPath;
}

void JuxFlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QStyleOption option;
    option.initFrom(this);
    if (isDown()) {
        option.state |= QStyle::State_Sunken;
    }
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    const QColor colour = currentIconColor(option);
    int x = (width() - contentWidth(fontMetrics())) / 2;
    if (!mGlyph.isNull() && mIconSize > 0) {
        const QPainterPath path = iconPath();
        const int y = (height() - mIconSize) / 2;
        if (path.isEmpty()) {
            QFont f = font();
            f.setPixelSize(mIconSize);
            painter.setFont(f);
            painter.setPen(colour);
            painter.drawText(QRect(x, y, mIconSize, mIconSize), Qt::AlignCenter, QString(mGlyph));
            painter.setFont(font());
        } else {
            painter.save();
            painter.translate(x, y);
            if (mIconStrokeWidth > 0) {
                QPainterPathStroker stroker;
                stroker.setWidth(mIconStrokeWidth);
                stroker.setJoinStyle(Qt::RoundJoin);
                stroker.setCapStyle(Qt::RoundCap);
                painter.fillPath(stroker.createStroke(path), colour);
            }
            painter.fillPath(path, colour);
            painter.restore();
        }
        x += mIconSize;
        if (!shownTitle().isEmpty()) {
            x += mSpacing;
        }
    }
    if (!shownTitle().isEmpty()) {
        painter.setPen(colour);
        painter.drawText(QRect(x, 0, qMax(0, width() - mHorizontalPadding - x), height()),
                         Qt::AlignLeft | Qt::AlignVCenter, shownTitle());
    }
}

bool JuxFlatButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        update();
        break;
    case QEvent::ShowToParent:
    case QEvent::Polish:
    case QEvent::StyleChange:
        applyFixedMetrics();
        break;
    case QEvent::ChildAdded:
        QTimer::singleShot(0, this, &JuxFlatButton::watchChildPopupMenus);
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

void JuxFlatButton::watchChildPopupMenus()
{
    const QList<QMenu*> menus = findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        watchPopupMenu(menu);
    }
}

void JuxFlatButton::watchPopupMenu(QMenu* menu)
{
    if (!menu) {
        return;
    }
    menu->removeEventFilter(this);
    menu->installEventFilter(this);
}

bool JuxFlatButton::hasVisibleChildPopupMenu() const
{
    const QList<QMenu*> menus = findChildren<QMenu*>();
    for (const QMenu* menu : menus) {
        if (menu->isVisible()) {
            return true;
        }
    }
    return false;
}

bool JuxFlatButton::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<QMenu*>(watched)) {
        if (event->type() == QEvent::Show) {
            setPopupActive(true);
        } else if (event->type() == QEvent::Hide || event->type() == QEvent::Close) {
            QTimer::singleShot(0, this, [this] {
                const bool active = hasVisibleChildPopupMenu();
                setPopupActive(active);
                if (!active) {
                    clearPointerState();
                }
            });
        }
    }
    return QAbstractButton::eventFilter(watched, event);
}

void JuxFlatButton::setPopupActive(bool active)
{
    if (property("popupActive").toBool() == active && property("popupActive").isValid()) {
        return;
    }
    setProperty("popupActive", active);
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void JuxFlatButton::clearPointerState()
{
    setDown(false);
    setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(this, &leave);
    update();
}
