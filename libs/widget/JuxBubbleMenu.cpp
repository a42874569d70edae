#include "widget/JuxBubbleMenu.h"

#include "style/PixelRatio.h"
#include "widget/JuxBubbleSubMenuColorPalette.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cmath>

JuxBubbleMenu::JuxBubbleMenu(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::NoFocus);
    qApp->installEventFilter(this);
}

JuxBubbleMenu::~JuxBubbleMenu()
{
    qApp->removeEventFilter(this);
    qDeleteAll(mItems);
}

void JuxBubbleMenu::addAction(QAction* action)
{
    if (!action) {
        return;
    }
    auto* item = new JuxBubbleMenuItem;
    item->action = action;
    mItems.append(item);
}

void JuxBubbleMenu::setSubMenu(QWidget* subMenu)
{
    if (mSubMenu) {
        mSubMenu->removeEventFilter(this);
    }
    mSubMenu = subMenu;
    if (subMenu) {
        subMenu->setParent(this);
        subMenu->hide();
        subMenu->installEventFilter(this);
    }
}

void JuxBubbleMenu::setActionSelected(QAction* action, bool selected)
{
    for (JuxBubbleMenuItem* item : qAsConst(mItems)) {
        if (item->action == action) {
            item->selected = selected;
            break;
        }
    }
    update();
}

QRect JuxBubbleMenu::itemRect(int index) const
{
    return index >= 0 && index < mItems.size() ? mItems.at(index)->rect : QRect();
}

void JuxBubbleMenu::computeItemWidths()
{
    mItemWidths.clear();
    QFont textFont = font();
    textFont.setPixelSize(qMax(1, qRound(mFontSize * mPixelRatio)));
    const QFontMetrics metrics(textFont);
    for (JuxBubbleMenuItem* item : qAsConst(mItems)) {
        int w = qRound(mMinItemWidth * mPixelRatio);
        if (item->action && !item->action->text().isEmpty()) {
            w = qMax(w, metrics.horizontalAdvance(item->action->text()) +
                            2 * qRound(mItemHorizontalPadding * mPixelRatio));
        }
        mItemWidths.append(w);
    }
}

QSize JuxBubbleMenu::subMenuSize() const
{
    if (!mSubMenu) {
        return QSize();
    }
    const QSize hint = mSubMenu->sizeHint();
    return hint.isValid() && !hint.isEmpty() ? hint : mSubMenu->size();
}

int JuxBubbleMenu::subMenuHeight() const
{
    return mSubMenu ? subMenuSize().height() : 0;
}

void JuxBubbleMenu::popup(const QRect& anchor, const QRect& bounds)
{
    if (mItems.isEmpty()) {
        return;
    }
    mAnchor = anchor;
    mBounds = bounds;
    mPixelRatio = getPixelRatio(anchor.center());
    computeItemWidths();
    int width = 2 * scaled(mMenuPadding) + (mItems.size() - 1) * scaled(mItemSpacing);
    for (int w : qAsConst(mItemWidths)) {
        width += w;
    }
    mBubbleRect.setSize(QSize(width, scaled(mItemHeight) + 2 * scaled(mMenuPadding)));
    placeBody();
    applyPlainGeometry();
    layoutItems();
    placeCloseButton();
    show();
    raise();
}

void JuxBubbleMenu::placeBody()
{
    const int a = scaled(mArrowHeight);
    const int s = scaled(mSubMenuSpacing);
    const int subHeight = subMenuHeight();
    const int bodyWidth = mBubbleRect.width();
    const int bodyHeight = mBubbleRect.height();
    const int arrowLimit = static_cast<int>((mArrowWidth + mBorderRadius) * mPixelRatio);

    int left = mAnchor.center().x() - bodyWidth / 2;
    mArrowX = bodyWidth * 0.5;
    if (left < mBounds.left()) {
        const int shift = mBounds.left() - left;
        left = mBounds.left();
        mArrowX = qMax(mArrowX - shift, static_cast<double>(arrowLimit));
    } else if (left + bodyWidth > mBounds.right()) {
        const int shift = left - (mBounds.right() - bodyWidth);
        left = mBounds.right() - bodyWidth;
        mArrowX = qMin(mArrowX + shift, static_cast<double>(bodyWidth - arrowLimit));
    }

    int needed = a + bodyHeight;
    if (subHeight > 0) {
        needed += subHeight + s;
    }
    const int above = mAnchor.top() - mBounds.top();
    const int below = mBounds.bottom() - mAnchor.bottom();
    int top;
    if (above >= needed) {
        mArrowDown = true;
        top = mAnchor.top() - bodyHeight - a;
    } else if (below >= needed) {
        mArrowDown = false;
        top = mAnchor.bottom() + a;
    } else {
        mArrowDown = true;
        top = mAnchor.center().y() - bodyHeight - a;
    }
    mBubbleRect.moveTo(left, top);
}

void JuxBubbleMenu::applyPlainGeometry()
{
    const int a = scaled(mArrowHeight);
    if (mArrowDown) {
        setGeometry(mBubbleRect.x(), mBubbleRect.y(), mBubbleRect.width(), mBubbleRect.height() + a);
        mBodyOffset = QPoint(0, 0);
    } else {
        setGeometry(mBubbleRect.x(), mBubbleRect.y() - a, mBubbleRect.width(), a + mBubbleRect.height());
        mBodyOffset = QPoint(0, a);
    }
}

void JuxBubbleMenu::layoutItems()
{
    int x = scaled(mMenuPadding);
    const int y = scaled(mMenuPadding) + mBodyOffset.y();
    for (int i = 0; i < mItems.size(); ++i) {
        mItems.at(i)->rect = QRect(x, y, mItemWidths.value(i), scaled(mItemHeight));
        x += mItemWidths.value(i) + scaled(mItemSpacing);
    }
}

void JuxBubbleMenu::placeCloseButton()
{
    const int k = static_cast<int>(18 * mPixelRatio);
    const int inset = static_cast<int>(2 * mPixelRatio);
    if (!mCloseButton) {
        mCloseButton = new QPushButton(QStringLiteral("\u00D7"), this);
        mCloseButton->setObjectName(QStringLiteral("bubbleMenuCloseButton"));
        connect(mCloseButton, &QPushButton::clicked, this, [this] {
            emit closeButtonClicked();
            QTimer::singleShot(0, this, &QWidget::close);
        });
    }
    mCloseButton->setFixedSize(k, k);
    mCloseButton->move(mBodyOffset.x() + mBubbleRect.width() - inset - k, inset + mBodyOffset.y());
    mCloseButton->setStyleSheet(
        QStringLiteral(
            "QPushButton {   background-color: transparent;   border: none;   border-radius: %1px;   "
            "color: rgba(255, 255, 255, 128);   font-size: %2px;   font-weight: bold;   padding: 0px;   "
            "margin: 0px; }QPushButton:hover {   background-color: rgba(255, 255, 255, 0.15);   color: "
            "rgba(255, 255, 255, 255); }QPushButton:pressed {   background-color: rgba(255, 255, 255, "
            "0.25);   color: rgba(255, 255, 255, 255); }")
            .arg(k / 2)
            .arg(static_cast<int>(13 * mPixelRatio)));
    mCloseButton->raise();
    mCloseButton->show();
}

void JuxBubbleMenu::layoutWithSubMenu()
{
    if (!mSubMenu || !mSubMenu->isVisible()) {
        applyPlainGeometry();
        return;
    }
    if (auto* palette = qobject_cast<JuxBubbleSubMenuColorPalette*>(mSubMenu.data())) {
        palette->updatePixelRatioAndLayout();
    }
    const QSize sub = subMenuSize();
    const int a = scaled(mArrowHeight);
    const int s = scaled(mSubMenuSpacing);
    const int bodyHeight = mBubbleRect.height();
    const int needed = sub.height() + bodyHeight + s + a;
    const int above = mAnchor.top() - mBounds.top();
    const int below = mBounds.bottom() - mAnchor.bottom();
    const bool down = above >= needed || below < needed;
    if (down != mArrowDown) {
        mArrowDown = down;
        mBubbleRect.moveTop(down ? mAnchor.top() - bodyHeight - a : mAnchor.bottom() + a);
    } else if (above < needed && below < needed) {
        mBubbleRect.moveTop(mAnchor.center().y() - bodyHeight - a);
    }
    int subY;
    int widgetTop;
    if (mArrowDown) {
        subY = 0;
        mBodyOffset = QPoint(0, sub.height() + s);
        widgetTop = mBubbleRect.top() - sub.height() - s;
    } else {
        mBodyOffset = QPoint(0, a);
        widgetTop = mBubbleRect.top() - a;
        subY = a + bodyHeight + s;
    }
    setGeometry(mBubbleRect.left(), widgetTop, mBubbleRect.width(), bodyHeight + sub.height() + s + a);
    layoutItems();
    mSubMenu->setGeometry(0, subY, sub.width(), sub.height());
    placeCloseButton();
    mSubMenu->update();
    update();
}

QPainterPath JuxBubbleMenu::outline() const
{
    QPainterPath body;
    const QRectF bodyRect(mBodyOffset, mBubbleRect.size());
    const int radius = scaled(mBorderRadius);
    body.addRoundedRect(bodyRect, radius, radius);
    const double tipX = mBodyOffset.x() + mArrowX;
    const double h = scaled(mArrowHeight);
    const double b = scaled(mArrowWidth);
    const double baseY = mArrowDown ? bodyRect.bottom() : bodyRect.top();
    const double tipY = mArrowDown ? baseY + h : baseY - h;
    const double towardBody = mArrowDown ? -0.3 * h : 0.3 * h;
    QPainterPath arrow;
    arrow.moveTo(tipX - b, baseY);
    arrow.quadTo(tipX - 0.3 * b, tipY + towardBody, tipX, tipY);
    arrow.quadTo(tipX + 0.3 * b, tipY + towardBody, tipX + b, baseY);
    arrow.closeSubpath();
    return body.united(arrow);
}

int JuxBubbleMenu::itemAt(const QPoint& pos) const
{
    for (int i = 0; i < mItems.size(); ++i) {
        if (mItems.at(i)->rect.contains(pos)) {
            return i;
        }
    }
    return -1;
}

bool JuxBubbleMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (mSubMenu && watched == mSubMenu.data() && event->type() == QEvent::Show) {
        layoutWithSubMenu();
    } else if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (!geometry().contains(press->globalPos())) {
            if (mSubMenu) {
                mSubMenu->hide();
            }
            close();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void JuxBubbleMenu::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mPressedIndex = itemAt(event->pos());
    }
    event->accept();
}

void JuxBubbleMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int under = itemAt(event->pos());
        if (mPressedIndex >= 0 && mPressedIndex == under) {
            QAction* action = mItems.at(under)->action;
            if (action && action->isEnabled()) {
                action->trigger();
            }
        }
        mPressedIndex = -1;
    }
    event->accept();
}

void JuxBubbleMenu::mouseMoveEvent(QMouseEvent* event)
{
    int hovered = -1;
    if (!(mCloseButton && mCloseButton->geometry().contains(event->pos()))) {
        hovered = itemAt(event->pos());
    }
    if (hovered != mHoveredIndex) {
        mHoveredIndex = hovered;
        update();
        setCursor(hovered >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void JuxBubbleMenu::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (!(mSubMenu && mSubMenu->isVisible())) {
        close();
    }
}

void JuxBubbleMenu::leaveEvent(QEvent* event)
{
    mHoveredIndex = -1;
    setCursor(Qt::ArrowCursor);
    update();
    QWidget::leaveEvent(event);
}

void JuxBubbleMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath path = outline();
    painter.fillPath(path.translated(2 * mPixelRatio, 2 * mPixelRatio), QColor(0, 0, 0, 30));
    painter.fillPath(path, mBackgroundColor);
    painter.strokePath(path, QPen(mBorderColor, mPixelRatio));

    const double cornerRadius = mItemCornerRadius * mPixelRatio;
    for (int i = 0; i < mItems.size(); ++i) {
        const JuxBubbleMenuItem* item = mItems.at(i);
        if (!item->action) {
            continue;
        }
        painter.save();
        if (item->selected) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(150, 150, 150, 128));
            painter.drawRoundedRect(item->rect.adjusted(1, 1, -1, -1), cornerRadius, cornerRadius);
        } else if (i == mHoveredIndex) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(mHoverColor);
            painter.drawRoundedRect(item->rect, cornerRadius, cornerRadius);
        }
        const int icon = scaled(mIconSize);
        const QRect iconBox(item->rect.left(), item->rect.top() + scaled(mIconTopMargin), item->rect.width(),
                            icon);
        if (!item->action->icon().isNull()) {
            const QPixmap pixmap = item->action->icon().pixmap(icon, icon);
            painter.drawPixmap(QRect(iconBox.center().x() - icon / 2, iconBox.top(), icon, icon), pixmap);
        }
        const QRect textBox(
            item->rect.left(), iconBox.bottom() + 1 + scaled(mIconTextSpacing), item->rect.width(),
            item->rect.bottom() - scaled(mTextBottomMargin) - iconBox.bottom() - scaled(mIconTextSpacing));
        if (!item->action->text().isEmpty()) {
            QFont textFont = painter.font();
            textFont.setPixelSize(qMax(1, scaled(mFontSize)));
            painter.setFont(textFont);
            painter.setPen(mTextColor);
            painter.drawText(textBox, Qt::AlignCenter, item->action->text());
        }
        painter.restore();
    }
}
