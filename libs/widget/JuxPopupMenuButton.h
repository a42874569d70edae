#pragma once

#include "widget/JuxMenuItem.h"
#include "widget/JuxWidgetGlobal.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;
class QAction;

// A split button for one entry of a list: a square checkable main button shows the current
// entry's glyph (or title), a narrow arrow beside it opens a menu of all entries. Every colour,
// size, radius and padding is a property, so style sheets and callers can restyle it.
class JUXWIDGET_EXPORT JuxPopupMenuButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor iconBackgroundColor READ getIconBackgroundColor WRITE setIconBackgroundColor)
    Q_PROPERTY(QColor iconColor READ getIconColor WRITE setIconColor)
    Q_PROPERTY(
        QColor iconHoverBackgroundColor READ getIconHoverBackgroundColor WRITE setIconHoverBackgroundColor)
    Q_PROPERTY(QColor iconHoverColor READ getIconHoverColor WRITE setIconHoverColor)
    Q_PROPERTY(QColor iconCheckedBackgroundColor READ getIconCheckedBackgroundColor WRITE
                   setIconCheckedBackgroundColor)
    Q_PROPERTY(QColor iconCheckedColor READ getIconCheckedColor WRITE setIconCheckedColor)
    Q_PROPERTY(int buttonSize READ getButtonSize WRITE setButtonSize)
    Q_PROPERTY(int borderRadius READ getBorderRadius WRITE setBorderRadius)
    Q_PROPERTY(int iconSize READ getIconSize WRITE setIconSize)
    Q_PROPERTY(
        QColor dropdownBackgroundColor READ getDropdownBackgroundColor WRITE setDropdownBackgroundColor)
    Q_PROPERTY(QColor dropdownHoverBackgroundColor READ getDropdownHoverBackgroundColor WRITE
                   setDropdownHoverBackgroundColor)
    Q_PROPERTY(QColor dropdownCheckedBackgroundColor READ getDropdownCheckedBackgroundColor WRITE
                   setDropdownCheckedBackgroundColor)
    Q_PROPERTY(QColor dropdownIconColor READ getDropdownIconColor WRITE setDropdownIconColor)
    Q_PROPERTY(QColor dropdownHoverIconColor READ getDropdownHoverIconColor WRITE setDropdownHoverIconColor)
    Q_PROPERTY(
        QColor dropdownCheckedIconColor READ getDropdownCheckedIconColor WRITE setDropdownCheckedIconColor)
    Q_PROPERTY(QColor menuBackgroundColor READ getMenuBackgroundColor WRITE setMenuBackgroundColor)
    Q_PROPERTY(QColor menuTextColor READ getMenuTextColor WRITE setMenuTextColor)
    Q_PROPERTY(QColor menuIconColor READ getMenuIconColor WRITE setMenuIconColor)
    Q_PROPERTY(QColor menuShortcutColor READ getMenuShortcutColor WRITE setMenuShortcutColor)
    Q_PROPERTY(
        QColor menuHoverBackgroundColor READ getMenuHoverBackgroundColor WRITE setMenuHoverBackgroundColor)
    Q_PROPERTY(QColor menuHoverTextColor READ getMenuHoverTextColor WRITE setMenuHoverTextColor)
    Q_PROPERTY(QColor menuHoverIconColor READ getMenuHoverIconColor WRITE setMenuHoverIconColor)
    Q_PROPERTY(QColor menuHoverShortcutColor READ getMenuHoverShortcutColor WRITE setMenuHoverShortcutColor)
    Q_PROPERTY(QColor menuSelectedBackgroundColor READ getMenuSelectedBackgroundColor WRITE
                   setMenuSelectedBackgroundColor)
    Q_PROPERTY(QColor menuSelectedTextColor READ getMenuSelectedTextColor WRITE setMenuSelectedTextColor)
    Q_PROPERTY(QColor menuSelectedIconColor READ getMenuSelectedIconColor WRITE setMenuSelectedIconColor)
    Q_PROPERTY(
        QColor menuSelectedShortcutColor READ getMenuSelectedShortcutColor WRITE setMenuSelectedShortcutColor)
    Q_PROPERTY(int menuBorderRadius READ getMenuBorderRadius WRITE setMenuBorderRadius)
    Q_PROPERTY(int menuItemBorderRadius READ getMenuItemBorderRadius WRITE setMenuItemBorderRadius)
    Q_PROPERTY(int menuPaddingVertical READ getMenuPaddingVertical WRITE setMenuPaddingVertical)
    Q_PROPERTY(int menuPaddingHorizontal READ getMenuPaddingHorizontal WRITE setMenuPaddingHorizontal)
    Q_PROPERTY(int menuItemPaddingTop READ getMenuItemPaddingTop WRITE setMenuItemPaddingTop)
    Q_PROPERTY(int menuItemPaddingBottom READ getMenuItemPaddingBottom WRITE setMenuItemPaddingBottom)
    Q_PROPERTY(int menuItemPaddingLeft READ getMenuItemPaddingLeft WRITE setMenuItemPaddingLeft)
    Q_PROPERTY(int menuItemPaddingRight READ getMenuItemPaddingRight WRITE setMenuItemPaddingRight)
    Q_PROPERTY(int menuSpacing READ getMenuSpacing WRITE setMenuSpacing)
public:
    // One row of the menu: glyph, title and shortcut text in colours that follow hover and
    // selection.
    class MenuItemWidget : public QWidget
    {
    public:
        MenuItemWidget(const QString& glyph, const QString& title, const QString& shortcut,
                       const QColor& glyphColor, const QColor& titleColor, const QColor& shortcutColor,
                       int left, int top, int right, int bottom, QWidget* parent);

        void setHoverColors(const QColor& background, const QColor& glyph, const QColor& title,
                            const QColor& shortcut);
        void setSelectedColors(const QColor& background, const QColor& glyph, const QColor& title,
                               const QColor& shortcut);
        void setSelected(bool selected);
        bool isSelected() const { return mSelected; }
        bool isHovered() const { return mHovered; }
        void refreshLook();
        QLabel* glyphLabel() const { return mGlyphLabel; }
        QLabel* titleLabel() const { return mTitleLabel; }
        QLabel* shortcutLabel() const { return mShortcutLabel; }

    protected:
        void enterEvent(QEvent* event) override;
        void leaveEvent(QEvent* event) override;

    private:
        QLabel* mGlyphLabel = nullptr;
        QLabel* mTitleLabel = nullptr;
        QLabel* mShortcutLabel = nullptr;
        bool mHovered = false;
        bool mSelected = false;
        QColor mGlyphColor;
        QColor mTitleColor;
        QColor mShortcutColor;
        QColor mHoverBackground = Qt::transparent;
        QColor mSelectedBackground = Qt::transparent;
        QColor mHoverGlyph;
        QColor mHoverTitle;
        QColor mHoverShortcut;
        QColor mSelectedGlyph;
        QColor mSelectedTitle;
        QColor mSelectedShortcut;
    };

    explicit JuxPopupMenuButton(QWidget* parent = nullptr);
    ~JuxPopupMenuButton() override;

    void setMenuItems(const QList<JuxMenuItem>& items);
    void setCurrentId(const QVariant& value);
    QVariant getCurrentValue() const { return mCurrentValue; }
    QVariant selectedValue() const { return mSelectedValue; }
    void setSelected(const QVariant& value);
    void clearSelected();
    void setMainButtonChecked(bool checked);
    bool isMainButtonChecked() const { return mMainButtonChecked; }
    QPushButton* mainButton() const { return mMainButton; }
    QPushButton* dropdownButton() const { return mDropdownButton; }
    QMenu* menu() const { return mMenu; }

    // Where the menu opens for a menu of the size, by the rules of opening.
    QPoint menuPosition(const QSize& menuSize) const;

    QColor getIconBackgroundColor() const { return mIconBackgroundColor; }
    void setIconBackgroundColor(const QColor& value);
    QColor getIconColor() const { return mIconColor; }
    void setIconColor(const QColor& value);
    QColor getIconHoverBackgroundColor() const { return mIconHoverBackgroundColor; }
    void setIconHoverBackgroundColor(const QColor& value);
    QColor getIconHoverColor() const { return mIconHoverColor; }
    void setIconHoverColor(const QColor& value);
    QColor getIconCheckedBackgroundColor() const { return mIconCheckedBackgroundColor; }
    void setIconCheckedBackgroundColor(const QColor& value);
    QColor getIconCheckedColor() const { return mIconCheckedColor; }
    void setIconCheckedColor(const QColor& value);
    int getButtonSize() const { return mButtonSize; }
    void setButtonSize(int value);
    int getBorderRadius() const { return mBorderRadius; }
    void setBorderRadius(int value);
    int getIconSize() const { return mIconSize; }
    void setIconSize(int value);
    QColor getDropdownBackgroundColor() const { return mDropdownBackgroundColor; }
    void setDropdownBackgroundColor(const QColor& value);
    QColor getDropdownHoverBackgroundColor() const { return mDropdownHoverBackgroundColor; }
    void setDropdownHoverBackgroundColor(const QColor& value);
    QColor getDropdownCheckedBackgroundColor() const { return mDropdownCheckedBackgroundColor; }
    void setDropdownCheckedBackgroundColor(const QColor& value);
    QColor getDropdownIconColor() const { return mDropdownIconColor; }
    void setDropdownIconColor(const QColor& value);
    QColor getDropdownHoverIconColor() const { return mDropdownHoverIconColor; }
    void setDropdownHoverIconColor(const QColor& value);
    QColor getDropdownCheckedIconColor() const { return mDropdownCheckedIconColor; }
    void setDropdownCheckedIconColor(const QColor& value);
    QColor getMenuBackgroundColor() const { return mMenuBackgroundColor; }
    void setMenuBackgroundColor(const QColor& value);
    QColor getMenuTextColor() const { return mMenuTextColor; }
    void setMenuTextColor(const QColor& value);
    QColor getMenuIconColor() const { return mMenuIconColor; }
    void setMenuIconColor(const QColor& value);
    QColor getMenuShortcutColor() const { return mMenuShortcutColor; }
    void setMenuShortcutColor(const QColor& value);
    QColor getMenuHoverBackgroundColor() const { return mMenuHoverBackgroundColor; }
    void setMenuHoverBackgroundColor(const QColor& value);
    QColor getMenuHoverTextColor() const { return mMenuHoverTextColor; }
    void setMenuHoverTextColor(const QColor& value);
    QColor getMenuHoverIconColor() const { return mMenuHoverIconColor; }
    void setMenuHoverIconColor(const QColor& value);
    QColor getMenuHoverShortcutColor() const { return mMenuHoverShortcutColor; }
    void setMenuHoverShortcutColor(const QColor& value);
    QColor getMenuSelectedBackgroundColor() const { return mMenuSelectedBackgroundColor; }
    void setMenuSelectedBackgroundColor(const QColor& value);
    QColor getMenuSelectedTextColor() const { return mMenuSelectedTextColor; }
    void setMenuSelectedTextColor(const QColor& value);
    QColor getMenuSelectedIconColor() const { return mMenuSelectedIconColor; }
    void setMenuSelectedIconColor(const QColor& value);
    QColor getMenuSelectedShortcutColor() const { return mMenuSelectedShortcutColor; }
    void setMenuSelectedShortcutColor(const QColor& value);
    int getMenuBorderRadius() const { return mMenuBorderRadius; }
    void setMenuBorderRadius(int value);
    int getMenuItemBorderRadius() const { return mMenuItemBorderRadius; }
    void setMenuItemBorderRadius(int value);
    int getMenuPaddingVertical() const { return mMenuPaddingVertical; }
    void setMenuPaddingVertical(int value);
    int getMenuPaddingHorizontal() const { return mMenuPaddingHorizontal; }
    void setMenuPaddingHorizontal(int value);
    int getMenuItemPaddingTop() const { return mMenuItemPaddingTop; }
    void setMenuItemPaddingTop(int value);
    int getMenuItemPaddingBottom() const { return mMenuItemPaddingBottom; }
    void setMenuItemPaddingBottom(int value);
    int getMenuItemPaddingLeft() const { return mMenuItemPaddingLeft; }
    void setMenuItemPaddingLeft(int value);
    int getMenuItemPaddingRight() const { return mMenuItemPaddingRight; }
    void setMenuItemPaddingRight(int value);
    int getMenuSpacing() const { return mMenuSpacing; }
    void setMenuSpacing(int value);

signals:
    void sigMainButtonClicked(const QVariant& value);
    void sigItemSelected(const QVariant& value);
    void sigItemUnselected(const QVariant& value);

private slots:
    void onMainButtonClicked();
    void onDropdownButtonClicked();
    void onMenuActionTriggered(QAction* action);

private:
    void createMenu();
    JuxMenuItem* findMenuItem(const QVariant& value);
    void updateMainButtonDisplay();
    void applyButtonSize();

    QList<JuxMenuItem> mItems;
    QVariant mCurrentValue;
    QVariant mSelectedValue;
    QMenu* mMenu = nullptr;
    QPushButton* mMainButton;
    QPushButton* mDropdownButton;
    bool mMainButtonChecked = true;
    QColor mIconBackgroundColor{QStringLiteral("#f9f9f9")};
    QColor mIconColor{QStringLiteral("#18181c")};
    QColor mIconHoverBackgroundColor{QStringLiteral("#efeff0")};
    QColor mIconHoverColor{QStringLiteral("#19191e")};
    QColor mIconCheckedBackgroundColor{QStringLiteral("#0685f7")};
    QColor mIconCheckedColor{QStringLiteral("#ffffff")};
    int mButtonSize = 28;
    int mBorderRadius = 4;
    int mIconSize = 16;
    QColor mDropdownBackgroundColor{QStringLiteral("#f9f9f9")};
    QColor mDropdownHoverBackgroundColor{QStringLiteral("#efeff0")};
    QColor mDropdownCheckedBackgroundColor{QStringLiteral("#ebebeb")};
    QColor mDropdownIconColor{QStringLiteral("#6e6e77")};
    QColor mDropdownHoverIconColor{QStringLiteral("#797982")};
    QColor mDropdownCheckedIconColor{QStringLiteral("#84848d")};
    QColor mMenuBackgroundColor{QStringLiteral("#ffffff")};
    QColor mMenuTextColor{QStringLiteral("#18181c")};
    QColor mMenuIconColor{QStringLiteral("#71717a")};
    QColor mMenuShortcutColor{QStringLiteral("#7c7c85")};
    QColor mMenuHoverBackgroundColor{QStringLiteral("#efeff0")};
    QColor mMenuHoverTextColor{QStringLiteral("#18181c")};
    QColor mMenuHoverIconColor{QStringLiteral("#7c7c85")};
    QColor mMenuHoverShortcutColor{QStringLiteral("#878790")};
    QColor mMenuSelectedBackgroundColor{QStringLiteral("#0685f7")};
    QColor mMenuSelectedTextColor{QStringLiteral("#ffffff")};
    QColor mMenuSelectedIconColor{QStringLiteral("#ffffff")};
    QColor mMenuSelectedShortcutColor{QStringLiteral("#ffffff")};
    int mMenuBorderRadius = 4;
    int mMenuItemBorderRadius = 6;
    int mMenuPaddingVertical = 5;
    int mMenuPaddingHorizontal = 5;
    int mMenuItemPaddingTop = 9;
    int mMenuItemPaddingBottom = 9;
    int mMenuItemPaddingLeft = 8;
    int mMenuItemPaddingRight = 8;
    int mMenuSpacing = 0;
};
