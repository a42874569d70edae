#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QColor>
#include <QPainterPath>
#include <QString>
#include <QVector>
#include <QWidget>

// The popup under the formula window's copy button: six copy forms, the chosen one checked, with
// a pointer at its top edge aimed at the button. Painted by hand; every metric and colour is a
// property the window's style sheet sets ("qproperty-").
class JUXFORMULAREC_EXPORT FormulaCopyMenu : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int menuWidth READ menuWidth WRITE setMenuWidth)
    Q_PROPERTY(int entryHeight READ entryHeight WRITE setEntryHeight)
    Q_PROPERTY(int topPadding READ topPadding WRITE setTopPadding)
    Q_PROPERTY(int bottomPadding READ bottomPadding WRITE setBottomPadding)
    Q_PROPERTY(int sidePadding READ sidePadding WRITE setSidePadding)
    Q_PROPERTY(int pointerHeight READ pointerHeight WRITE setPointerHeight)
    Q_PROPERTY(int pointerWidth READ pointerWidth WRITE setPointerWidth)
    Q_PROPERTY(int panelRadius READ panelRadius WRITE setPanelRadius)
    Q_PROPERTY(int entryRadius READ entryRadius WRITE setEntryRadius)
    Q_PROPERTY(int iconSize READ iconSize WRITE setIconSize)
    Q_PROPERTY(int iconLeftPadding READ iconLeftPadding WRITE setIconLeftPadding)
    Q_PROPERTY(int checkSize READ checkSize WRITE setCheckSize)
    Q_PROPERTY(int checkRightPadding READ checkRightPadding WRITE setCheckRightPadding)
    Q_PROPERTY(int textFontSize READ textFontSize WRITE setTextFontSize)
    Q_PROPERTY(int textLineHeight READ textLineHeight WRITE setTextLineHeight)
    Q_PROPERTY(int textIconGap READ textIconGap WRITE setTextIconGap)
    Q_PROPERTY(int selectedBorderWidth READ selectedBorderWidth WRITE setSelectedBorderWidth)
    Q_PROPERTY(QColor panelColor READ panelColor WRITE setPanelColor)
    Q_PROPERTY(QColor panelBorderColor READ panelBorderColor WRITE setPanelBorderColor)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)
    Q_PROPERTY(QColor hoverBackgroundColor READ hoverBackgroundColor WRITE setHoverBackgroundColor)
    Q_PROPERTY(QColor selectedBackgroundColor READ selectedBackgroundColor WRITE setSelectedBackgroundColor)
    Q_PROPERTY(QColor selectedBorderColor READ selectedBorderColor WRITE setSelectedBorderColor)
    Q_PROPERTY(QColor checkColor READ checkColor WRITE setCheckColor)
public:
    enum CopyType
    {
        CopyLatex = 0,
        CopyText = 1,
        CopyImage = 2,
        CopyMathML = 3,
        CopyAsciiMath = 4,
        CopyTypst = 5,
    };
    Q_ENUM(CopyType)

    struct Entry
    {
        int id = 0;
        QChar icon;
        QString text;
    };

    explicit FormulaCopyMenu(QWidget* parent = nullptr);

    // The icon-font glyph of a form; that of "Copy LaTeX code" for any other value.
    static QChar iconForCopyType(int type);

    const QVector<Entry>& entries() const { return mEntries; }
    int currentType() const { return mCurrentType; }
    void setCurrentType(int type);
    int hoverIndex() const { return mHoverIndex; }
    int pointerX() const { return mPointerX; }
    // Kept where the pointer's foot fits inside the widget.
    void setPointerX(int x);
    QRect entryRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

#define FORMULA_COPY_MENU_INT(name, setter)                                                                             \
    int name() const { return m_##name; }                                                                               \
    void setter(int value);
    FORMULA_COPY_MENU_INT(menuWidth, setMenuWidth)
    FORMULA_COPY_MENU_INT(entryHeight, setEntryHeight)
    FORMULA_COPY_MENU_INT(topPadding, setTopPadding)
    FORMULA_COPY_MENU_INT(bottomPadding, setBottomPadding)
    FORMULA_COPY_MENU_INT(sidePadding, setSidePadding)
    FORMULA_COPY_MENU_INT(pointerHeight, setPointerHeight)
    FORMULA_COPY_MENU_INT(pointerWidth, setPointerWidth)
    FORMULA_COPY_MENU_INT(panelRadius, setPanelRadius)
    FORMULA_COPY_MENU_INT(entryRadius, setEntryRadius)
    FORMULA_COPY_MENU_INT(iconSize, setIconSize)
    FORMULA_COPY_MENU_INT(iconLeftPadding, setIconLeftPadding)
    FORMULA_COPY_MENU_INT(checkSize, setCheckSize)
    FORMULA_COPY_MENU_INT(checkRightPadding, setCheckRightPadding)
    FORMULA_COPY_MENU_INT(textFontSize, setTextFontSize)
    FORMULA_COPY_MENU_INT(textLineHeight, setTextLineHeight)
    FORMULA_COPY_MENU_INT(textIconGap, setTextIconGap)
    FORMULA_COPY_MENU_INT(selectedBorderWidth, setSelectedBorderWidth)
#undef FORMULA_COPY_MENU_INT

#define FORMULA_COPY_MENU_COLOR(name, setter)                                                                           \
    QColor name() const { return m_##name; }                                                                            \
    void setter(const QColor& value);
    FORMULA_COPY_MENU_COLOR(panelColor, setPanelColor)
    FORMULA_COPY_MENU_COLOR(panelBorderColor, setPanelBorderColor)
    FORMULA_COPY_MENU_COLOR(shadowColor, setShadowColor)
    FORMULA_COPY_MENU_COLOR(textColor, setTextColor)
    FORMULA_COPY_MENU_COLOR(iconColor, setIconColor)
    FORMULA_COPY_MENU_COLOR(hoverBackgroundColor, setHoverBackgroundColor)
    FORMULA_COPY_MENU_COLOR(selectedBackgroundColor, setSelectedBackgroundColor)
    FORMULA_COPY_MENU_COLOR(selectedBorderColor, setSelectedBorderColor)
    FORMULA_COPY_MENU_COLOR(checkColor, setCheckColor)
#undef FORMULA_COPY_MENU_COLOR

signals:
    void sigCopyRequested(FormulaCopyMenu::CopyType type);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPainterPath outline() const;
    void updateShape();
    void setMetric(int* member, int value, int lowest);
    void setColour(QColor* member, const QColor& value);
    int entryAt(const QPoint& pos) const;
    QFont textFont() const;

    QVector<Entry> mEntries;
    int mCurrentType = 0;
    int mHoverIndex = -1;
    int mPointerX = -1;
    // Without a compositor a see-through window shows black: the window is cut to the outline.
    bool mCutToOutline = false;

    int m_menuWidth = 0;
    int m_entryHeight = 38;
    int m_topPadding = 14;
    int m_bottomPadding = 12;
    int m_sidePadding = 12;
    int m_pointerHeight = 10;
    int m_pointerWidth = 18;
    int m_panelRadius = 16;
    int m_entryRadius = 6;
    int m_iconSize = 16;
    int m_iconLeftPadding = 14;
    int m_checkSize = 16;
    int m_checkRightPadding = 14;
    int m_textFontSize = 14;
    int m_textLineHeight = 20;
    int m_textIconGap = 14;
    int m_selectedBorderWidth = 2;
    QColor m_panelColor{255, 255, 255};
    QColor m_panelBorderColor{235, 235, 235};
    QColor m_shadowColor{0, 0, 0, 35};
    QColor m_textColor{66, 66, 72};
    QColor m_iconColor{80, 84, 89};
    QColor m_hoverBackgroundColor{245, 248, 252};
    QColor m_selectedBackgroundColor{238, 247, 255};
    QColor m_selectedBorderColor{0, 145, 255};
    QColor m_checkColor{0, 122, 255};
};
