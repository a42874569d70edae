#include "widget/JuxPopupMenuButton.h"

#include "widget/ScreenPlacement.h"

#include "style/JuxStyleTheme.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidgetAction>

namespace {

QColor orTheme(const QColor& colour, const char* variable)
{
    return colour.isValid() ? colour : JuxStyleTheme::instance()->getColor(QString::fromLatin1(variable));
}

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

QString labelSheet(const QColor& colour)
{
    return QStringLiteral("color: %1; font-size: 13px;").arg(colour.name());
}

} // namespace

// ---- row ----

JuxPopupMenuButton::MenuItemWidget::MenuItemWidget(const QString& glyph, const QString& title,
                                                   const QString& shortcut, const QColor& glyphColor,
                                                   const QColor& titleColor, const QColor& shortcutColor,
                                                   int left, int top, int right, int bottom, QWidget* parent)
    : QWidget(parent), mGlyphColor(glyphColor), mTitleColor(titleColor), mShortcutColor(shortcutColor)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(8);
    if (!glyph.isEmpty()) {
        mGlyphLabel = new QLabel(glyph, this);
        mGlyphLabel->setStyleSheet(labelSheet(glyphColor));
        layout->addWidget(mGlyphLabel);
    }
    mTitleLabel = new QLabel(title, this);
    mTitleLabel->setStyleSheet(labelSheet(titleColor));
    layout->addWidget(mTitleLabel);
    layout->addStretch();
    if (!shortcut.isEmpty()) {
        mShortcutLabel = new QLabel(shortcut, this);
        mShortcutLabel->setStyleSheet(labelSheet(shortcutColor));
        layout->addWidget(mShortcutLabel);
    }
    setMinimumWidth(180);
}

void JuxPopupMenuButton::MenuItemWidget::setHoverColors(const QColor& background, const QColor& glyph,
                                                        const QColor& title, const QColor& shortcut)
{
    mHoverBackground = background;
    mHoverGlyph = glyph;
    mHoverTitle = title;
    mHoverShortcut = shortcut;
}

void JuxPopupMenuButton::MenuItemWidget::setSelectedColors(const QColor& background, const QColor& glyph,
                                                           const QColor& title, const QColor& shortcut)
{
    mSelectedBackground = background;
    mSelectedGlyph = glyph;
    mSelectedTitle = title;
    mSelectedShortcut = shortcut;
}

void JuxPopupMenuButton::MenuItemWidget::setSelected(bool selected)
{
    mSelected = selected;
}

void JuxPopupMenuButton::MenuItemWidget::refreshLook()
{
    QColor background = Qt::transparent;
    QColor glyph = mGlyphColor;
    QColor title = mTitleColor;
    QColor shortcut = mShortcutColor;
    if (mSelected) {
        background = mSelectedBackground;
        glyph = mSelectedGlyph;
        title = mSelectedTitle;
        shortcut = mSelectedShortcut;
    } else if (mHovered) {
        background = mHoverBackground;
        glyph = mHoverGlyph;
        title = mHoverTitle;
        shortcut = mHoverShortcut;
    }
    if (mGlyphLabel) {
        mGlyphLabel->setStyleSheet(labelSheet(glyph));
    }
    mTitleLabel->setStyleSheet(labelSheet(title));
    if (mShortcutLabel) {
        mShortcutLabel->setStyleSheet(labelSheet(shortcut));
    }
    setStyleSheet(
        QStringLiteral("background-color: %1; border-radius: 4px;").arg(background.name(QColor::HexArgb)));
}

void JuxPopupMenuButton::MenuItemWidget::enterEvent(QEvent* event)
{
    mHovered = true;
    refreshLook();
    QWidget::enterEvent(event);
}

void JuxPopupMenuButton::MenuItemWidget::leaveEvent(QEvent* event)
{
    mHovered = false;
    refreshLook();
    QWidget::leaveEvent(event);
}

// ---- button ----

JuxPopupMenuButton::JuxPopupMenuButton(QWidget* parent)
    : QWidget(parent), mMainButton(new QPushButton(this)),
      mDropdownButton(new QPushButton(QStringLiteral("\u2228"), this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mMainButton->setCheckable(true);
    mMainButton->setChecked(true);
    mMainButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mMainButton->setFixedSize(28, 28);
    mDropdownButton->setCheckable(false);
    mDropdownButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mDropdownButton->setFixedSize(16, 28);
    layout->addWidget(mMainButton);
    layout->addWidget(mDropdownButton);
    setFixedSize(44, 28);
    connect(mMainButton, &QPushButton::clicked, this, &JuxPopupMenuButton::onMainButtonClicked);
    connect(mDropdownButton, &QPushButton::clicked, this, &JuxPopupMenuButton::onDropdownButtonClicked);
}

JuxPopupMenuButton::~JuxPopupMenuButton()
{
    delete mMenu;
}

void JuxPopupMenuButton::applyButtonSize()
{
    const int s = mButtonSize;
    const int w = qMax(s / 2, 16);
    mMainButton->setFixedSize(s, s);
    mDropdownButton->setFixedSize(w, s);
    setFixedSize(s + w, s);
}

void JuxPopupMenuButton::setMenuItems(const QList<JuxMenuItem>& items)
{
    mItems = items;
    createMenu();
    if (!mCurrentValue.isValid() && !mItems.isEmpty()) {
        mCurrentValue = mItems.first().value;
    }
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setCurrentId(const QVariant& value)
{
    mCurrentValue = value;
    updateMainButtonDisplay();
}

JuxMenuItem* JuxPopupMenuButton::findMenuItem(const QVariant& value)
{
    for (JuxMenuItem& item : mItems) {
        if (item.value == value) {
            return &item;
        }
    }
    return nullptr;
}

void JuxPopupMenuButton::createMenu()
{
    // The entries may be replaced from the old menu's own signal: let it finish first.
    if (mMenu) {
        mMenu->hide();
        mMenu->deleteLater();
        mMenu = nullptr;
    }
    if (mItems.isEmpty()) {
        return;
    }
    mMenu = new QMenu(this);
    mMenu->setWindowFlags(mMenu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    mMenu->setAttribute(Qt::WA_TranslucentBackground);

    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const QColor background = orTheme(mMenuBackgroundColor, "ColorBg0");
    const QColor title = orTheme(mMenuTextColor, "ColorFg0");
    const QColor hoverBackground = mMenuHoverBackgroundColor.isValid()
                                       ? mMenuHoverBackgroundColor
                                       : withAlpha(theme->getColor(QStringLiteral("ColorMainHover")), 0.15);
    const QColor hoverTitle = mMenuHoverTextColor.isValid() ? mMenuHoverTextColor : theme->mainColor();
    const QColor selectedBackground = mMenuSelectedBackgroundColor.isValid()
                                          ? mMenuSelectedBackgroundColor
                                          : withAlpha(theme->mainColor(), 0.2);
    const QColor selectedTitle =
        mMenuSelectedTextColor.isValid() ? mMenuSelectedTextColor : theme->mainColor();
    const QColor glyph = mMenuIconColor.isValid() ? mMenuIconColor : title;
    const QColor shortcut = mMenuShortcutColor.isValid() ? mMenuShortcutColor : title;
    const QColor hoverGlyph = mMenuHoverIconColor.isValid() ? mMenuHoverIconColor : hoverTitle;
    const QColor hoverShortcut = mMenuHoverShortcutColor.isValid() ? mMenuHoverShortcutColor : hoverTitle;
    const QColor selectedGlyph = mMenuSelectedIconColor.isValid() ? mMenuSelectedIconColor : selectedTitle;
    const QColor selectedShortcut =
        mMenuSelectedShortcutColor.isValid() ? mMenuSelectedShortcutColor : selectedTitle;

    mMenu->setStyleSheet(
        QStringLiteral("QMenu {   background-color: %1;   border: none;   border-radius: %2px;   "
                       "padding: %3px %4px;}QMenu::item {   background-color: transparent;   "
                       "padding: 0px;   margin: 2px %4px;}QMenu::indicator {   width: 0px;   "
                       "height: 0px;}")
            .arg(background.name())
            .arg(mMenuBorderRadius)
            .arg(mMenuPaddingVertical)
            .arg(mMenuPaddingHorizontal));

    for (const JuxMenuItem& item : qAsConst(mItems)) {
        auto* row = new MenuItemWidget(QString(item.iconChar), item.titleText, item.shortcutText, glyph,
                                       title, shortcut, mMenuItemPaddingLeft, mMenuItemPaddingTop,
                                       mMenuItemPaddingRight, mMenuItemPaddingBottom, mMenu);
        row->setHoverColors(hoverBackground, hoverGlyph, hoverTitle, hoverShortcut);
        row->setSelectedColors(selectedBackground, selectedGlyph, selectedTitle, selectedShortcut);
        auto* action = new QWidgetAction(mMenu);
        action->setDefaultWidget(row);
        action->setData(item.value);
        action->setCheckable(true);
        action->setProperty("itemValue", item.value);
        action->setProperty("iconChar", QVariant::fromValue(item.iconChar));
        action->setProperty("titleText", item.titleText);
        action->setProperty("shortcutText", item.shortcutText);
        if (item.value == mCurrentValue) {
            action->setChecked(true);
            row->setSelected(true);
            row->refreshLook();
        }
        mMenu->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] {
            onMenuActionTriggered(action);
            if (!mMenu) {
                return;
            }
            for (QAction* each : mMenu->actions()) {
                auto* widgetAction = qobject_cast<QWidgetAction*>(each);
                auto* eachRow =
                    widgetAction ? dynamic_cast<MenuItemWidget*>(widgetAction->defaultWidget()) : nullptr;
                if (eachRow) {
                    eachRow->setSelected(each->isChecked());
                    eachRow->refreshLook();
                }
            }
        });
    }
}

QPoint JuxPopupMenuButton::menuPosition(const QSize& menuSize) const
{
    QPoint p = mapToGlobal(QPoint(0, height() + mMenuSpacing));
    QScreen* screen = QGuiApplication::screenAt(p);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (area.bottom() < p.y() + menuSize.height()) {
        p = mapToGlobal(QPoint(0, -mMenuSpacing - menuSize.height()));
    }
    return ScreenPlacement::keptInside(QRect(p, menuSize), area);
}

void JuxPopupMenuButton::onDropdownButtonClicked()
{
    if (!mMenu) {
        return;
    }
    mMenu->adjustSize();
    mMenu->exec(menuPosition(mMenu->sizeHint()));
}

void JuxPopupMenuButton::onMenuActionTriggered(QAction* action)
{
    if (!action || !action->data().isValid()) {
        return;
    }
    const QVariant v = action->data();
    if (mSelectedValue.isValid() && mSelectedValue != v) {
        emit sigItemUnselected(mSelectedValue);
    }
    if (mMenu) {
        for (QAction* each : mMenu->actions()) {
            each->setCheckable(true);
            each->setChecked(each->property("itemValue") == v);
        }
        mMenu->update();
    }
    mSelectedValue = v;
    mCurrentValue = v;
    emit sigItemSelected(v);
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::onMainButtonClicked()
{
    mMainButtonChecked = mMainButton->isChecked();
    updateMainButtonDisplay();
    if (mCurrentValue.isValid()) {
        emit sigMainButtonClicked(mCurrentValue);
    }
}

void JuxPopupMenuButton::setSelected(const QVariant& value)
{
    if (value == mSelectedValue) {
        return;
    }
    if (mSelectedValue.isValid()) {
        emit sigItemUnselected(mSelectedValue);
    }
    mSelectedValue = value;
    mCurrentValue = value;
    updateMainButtonDisplay();
    if (value.isValid()) {
        emit sigItemSelected(value);
    }
}

void JuxPopupMenuButton::clearSelected()
{
    if (!mSelectedValue.isValid()) {
        return;
    }
    const QVariant old = mSelectedValue;
    mSelectedValue = QVariant();
    emit sigItemUnselected(old);
}

void JuxPopupMenuButton::setMainButtonChecked(bool checked)
{
    if (checked == mMainButtonChecked) {
        return;
    }
    mMainButtonChecked = checked;
    mMainButton->setChecked(checked);
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::updateMainButtonDisplay()
{
    const JuxMenuItem* entry = findMenuItem(mCurrentValue);
    if (entry && entry->iconChar.isNull()) {
        mMainButton->setText(entry->titleText);
        mMainButton->setIcon(QIcon());
    } else if (entry) {
        const QColor normal = orTheme(mIconColor, "ColorFg0");
        const QColor hover = mIconHoverColor.isValid() ? mIconHoverColor : normal.lighter(110);
        const QColor checked = mIconCheckedColor.isValid() ? mIconCheckedColor : QColor(Qt::white);
        auto glyphPixmap = [&](const QColor& colour) {
            QPixmap pixmap(mIconSize, mIconSize);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing, true);
            QFont glyphFont = font();
            glyphFont.setPixelSize(qMax(1, mIconSize));
            painter.setFont(glyphFont);
            painter.setPen(colour);
            painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(entry->iconChar));
            return pixmap;
        };
        QIcon icon;
        icon.addPixmap(glyphPixmap(normal), QIcon::Normal, QIcon::Off);
        icon.addPixmap(glyphPixmap(hover), QIcon::Active, QIcon::Off);
        const QPixmap checkedPixmap = glyphPixmap(checked);
        icon.addPixmap(checkedPixmap, QIcon::Normal, QIcon::On);
        icon.addPixmap(checkedPixmap, QIcon::Active, QIcon::On);
        mMainButton->setIcon(icon);
        mMainButton->setIconSize(QSize(mIconSize, mIconSize));
        mMainButton->setText(QString());
    }
    if (entry) {
        mMainButton->setToolTip(entry->titleText);
    }

    const QColor background = orTheme(mIconBackgroundColor, "ColorBg0");
    const QColor hoverBackground = mIconHoverBackgroundColor.isValid() ? mIconHoverBackgroundColor
                                   : background.lightness() >= 128     ? background.darker(110)
                                                                       : background.lighter(130);
    const QColor checkedBackground = orTheme(mIconCheckedBackgroundColor, "ColorMainHover");
    mMainButton->setStyleSheet(
        QStringLiteral("QPushButton {   background-color: %1;   border: none;   "
                       "border-radius: %2px;   padding: 2px;}QPushButton:hover {   "
                       "background-color: %3;}QPushButton:checked {   background-color: %4;}")
            .arg(background.name())
            .arg(mBorderRadius)
            .arg(hoverBackground.name())
            .arg(checkedBackground.name()));

    const QColor dropBackground = mDropdownBackgroundColor.isValid() ? mDropdownBackgroundColor : background;
    const QColor dropHover =
        mDropdownHoverBackgroundColor.isValid() ? mDropdownHoverBackgroundColor : hoverBackground;
    const QColor dropText = orTheme(mDropdownIconColor, "ColorFg0");
    mDropdownButton->setStyleSheet(
        QStringLiteral(
            "QPushButton {   background-color: %1;   border: none;   border-radius: %2px;   padding: 0px;   "
            "color: %3;   font-size: 8px;}QPushButton:hover {   background-color: %4;}")
            .arg(dropBackground.name())
            .arg(mBorderRadius)
            .arg(dropText.name())
            .arg(dropHover.name()));
}

void JuxPopupMenuButton::setIconBackgroundColor(const QColor& value)
{
    if (value == mIconBackgroundColor) {
        return;
    }
    mIconBackgroundColor = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setIconColor(const QColor& value)
{
    if (value == mIconColor) {
        return;
    }
    mIconColor = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setIconHoverBackgroundColor(const QColor& value)
{
    if (value == mIconHoverBackgroundColor) {
        return;
    }
    mIconHoverBackgroundColor = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setIconHoverColor(const QColor& value)
{
    if (value == mIconHoverColor) {
        return;
    }
    mIconHoverColor = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setIconCheckedBackgroundColor(const QColor& value)
{
    if (value == mIconCheckedBackgroundColor) {
        return;
    }
    mIconCheckedBackgroundColor = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setIconCheckedColor(const QColor& value)
{
    if (value == mIconCheckedColor) {
        return;
    }
    mIconCheckedColor = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setButtonSize(int value)
{
    if (value == mButtonSize) {
        return;
    }
    mButtonSize = value;
    applyButtonSize();
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setBorderRadius(int value)
{
    if (value == mBorderRadius) {
        return;
    }
    mBorderRadius = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setIconSize(int value)
{
    if (value == mIconSize) {
        return;
    }
    mIconSize = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setDropdownBackgroundColor(const QColor& value)
{
    if (value == mDropdownBackgroundColor) {
        return;
    }
    mDropdownBackgroundColor = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setDropdownHoverBackgroundColor(const QColor& value)
{
    if (value == mDropdownHoverBackgroundColor) {
        return;
    }
    mDropdownHoverBackgroundColor = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setDropdownCheckedBackgroundColor(const QColor& value)
{
    if (value == mDropdownCheckedBackgroundColor) {
        return;
    }
    mDropdownCheckedBackgroundColor = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setDropdownIconColor(const QColor& value)
{
    if (value == mDropdownIconColor) {
        return;
    }
    mDropdownIconColor = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setDropdownHoverIconColor(const QColor& value)
{
    if (value == mDropdownHoverIconColor) {
        return;
    }
    mDropdownHoverIconColor = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setDropdownCheckedIconColor(const QColor& value)
{
    if (value == mDropdownCheckedIconColor) {
        return;
    }
    mDropdownCheckedIconColor = value;
    updateMainButtonDisplay();
}

void JuxPopupMenuButton::setMenuBackgroundColor(const QColor& value)
{
    if (value == mMenuBackgroundColor) {
        return;
    }
    mMenuBackgroundColor = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuTextColor(const QColor& value)
{
    if (value == mMenuTextColor) {
        return;
    }
    mMenuTextColor = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuIconColor(const QColor& value)
{
    if (value == mMenuIconColor) {
        return;
    }
    mMenuIconColor = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuShortcutColor(const QColor& value)
{
    if (value == mMenuShortcutColor) {
        return;
    }
    mMenuShortcutColor = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuHoverBackgroundColor(const QColor& value)
{
    if (value == mMenuHoverBackgroundColor) {
        return;
    }
    mMenuHoverBackgroundColor = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuHoverTextColor(const QColor& value)
{
    if (value == mMenuHoverTextColor) {
        return;
    }
    mMenuHoverTextColor = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuHoverIconColor(const QColor& value)
{
    if (value == mMenuHoverIconColor) {
        return;
    }
    mMenuHoverIconColor = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuHoverShortcutColor(const QColor& value)
{
    if (value == mMenuHoverShortcutColor) {
        return;
    }
    mMenuHoverShortcutColor = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuSelectedBackgroundColor(const QColor& value)
{
    if (value == mMenuSelectedBackgroundColor) {
        return;
    }
    mMenuSelectedBackgroundColor = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuSelectedTextColor(const QColor& value)
{
    if (value == mMenuSelectedTextColor) {
        return;
    }
    mMenuSelectedTextColor = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuSelectedIconColor(const QColor& value)
{
    if (value == mMenuSelectedIconColor) {
        return;
    }
    mMenuSelectedIconColor = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuSelectedShortcutColor(const QColor& value)
{
    if (value == mMenuSelectedShortcutColor) {
        return;
    }
    mMenuSelectedShortcutColor = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuBorderRadius(int value)
{
    if (value == mMenuBorderRadius) {
        return;
    }
    mMenuBorderRadius = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuItemBorderRadius(int value)
{
    if (value == mMenuItemBorderRadius) {
        return;
    }
    mMenuItemBorderRadius = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuPaddingVertical(int value)
{
    if (value == mMenuPaddingVertical) {
        return;
    }
    mMenuPaddingVertical = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuPaddingHorizontal(int value)
{
    if (value == mMenuPaddingHorizontal) {
        return;
    }
    mMenuPaddingHorizontal = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuItemPaddingTop(int value)
{
    if (value == mMenuItemPaddingTop) {
        return;
    }
    mMenuItemPaddingTop = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuItemPaddingBottom(int value)
{
    if (value == mMenuItemPaddingBottom) {
        return;
    }
    mMenuItemPaddingBottom = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuItemPaddingLeft(int value)
{
    if (value == mMenuItemPaddingLeft) {
        return;
    }
    mMenuItemPaddingLeft = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuItemPaddingRight(int value)
{
    if (value == mMenuItemPaddingRight) {
        return;
    }
    mMenuItemPaddingRight = value;
    createMenu();
}

void JuxPopupMenuButton::setMenuSpacing(int value)
{
    if (value == mMenuSpacing) {
        return;
    }
    mMenuSpacing = value;
}
