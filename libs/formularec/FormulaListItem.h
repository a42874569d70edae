#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class JuxFormulaRender;

// One painted row of the formula list: the row for all formulas, or a card with the formula's
// number, its LaTeX on one line and a preview scaled into the card. The style sheet sets the
// properties in device pixels.
class JUXFORMULAREC_EXPORT FormulaListItem : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
    Q_PROPERTY(int allFormulaHeight READ allFormulaHeight WRITE setAllFormulaHeight)
    Q_PROPERTY(int radius READ radius WRITE setRadius)
    Q_PROPERTY(int previewRadius READ previewRadius WRITE setPreviewRadius)
    Q_PROPERTY(int badgeRadius READ badgeRadius WRITE setBadgeRadius)
    Q_PROPERTY(int badgeSize READ badgeSize WRITE setBadgeSize)
    Q_PROPERTY(int mainFontSize READ mainFontSize WRITE setMainFontSize)
    Q_PROPERTY(int smallFontSize READ smallFontSize WRITE setSmallFontSize)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(double selectedBorderWidth READ selectedBorderWidth WRITE setSelectedBorderWidth)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor)
    Q_PROPERTY(QColor mutedColor READ mutedColor WRITE setMutedColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor previewBackgroundColor READ previewBackgroundColor WRITE setPreviewBackgroundColor)
    Q_PROPERTY(QColor badgeBackgroundColor READ badgeBackgroundColor WRITE setBadgeBackgroundColor)
    Q_PROPERTY(QColor selectedBackgroundColor READ selectedBackgroundColor WRITE setSelectedBackgroundColor)
    Q_PROPERTY(QColor selectedForegroundColor READ selectedForegroundColor WRITE setSelectedForegroundColor)
    Q_PROPERTY(QColor selectedBorderColor READ selectedBorderColor WRITE setSelectedBorderColor)
    Q_PROPERTY(QColor hoverBackgroundColor READ hoverBackgroundColor WRITE setHoverBackgroundColor)

public:
    enum RowKind
    {
        AllFormulasRow = 0,
        FormulaRow = 1,
    };

    FormulaListItem(JuxFormulaRender* renderer, int rowKind, double pixelRatio, QWidget* parent = nullptr);
    FormulaListItem(const QString& title, int rowKind, double pixelRatio, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return mSelected; }
    void setNumber(int number);
    int number() const { return mNumber; }
    void setTitle(const QString& title);
    QString title() const { return mTitle; }
    int rowKind() const { return mRowKind; }
    JuxFormulaRender* formulaRender() const { return mRenderer; }
    int rowHeight() const;
    // The card without the corners the radius rounds off; presses outside it are ignored.
    QRect cardRect() const;
    QRect previewRect() const;
    // The scaled formula for a preview area of this size (cached); null when nothing can be drawn.
    QPixmap previewPixmap(const QSize& area);

    int itemHeight() const { return qRound(mItemHeight); }
    void setItemHeight(int value);
    int allFormulaHeight() const { return qRound(mAllFormulaHeight); }
    void setAllFormulaHeight(int value);
    int radius() const { return qRound(mRadius); }
    void setRadius(int value);
    int previewRadius() const { return qRound(mPreviewRadius); }
    void setPreviewRadius(int value);
    int badgeRadius() const { return qRound(mBadgeRadius); }
    void setBadgeRadius(int value);
    int badgeSize() const { return qRound(mBadgeSize); }
    void setBadgeSize(int value);
    int mainFontSize() const { return qRound(mMainFontSize); }
    void setMainFontSize(int value);
    int smallFontSize() const { return qRound(mSmallFontSize); }
    void setSmallFontSize(int value);
    double borderWidth() const { return mBorderWidth; }
    void setBorderWidth(double value);
    double selectedBorderWidth() const { return mSelectedBorderWidth; }
    void setSelectedBorderWidth(double value);

    QColor backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const QColor& colour) { setColour(mBackgroundColor, colour); }
    QColor foregroundColor() const { return mForegroundColor; }
    void setForegroundColor(const QColor& colour) { setColour(mForegroundColor, colour); }
    QColor mutedColor() const { return mMutedColor; }
    void setMutedColor(const QColor& colour) { setColour(mMutedColor, colour); }
    QColor borderColor() const { return mBorderColor; }
    void setBorderColor(const QColor& colour) { setColour(mBorderColor, colour); }
    QColor previewBackgroundColor() const { return mPreviewBackgroundColor; }
    void setPreviewBackgroundColor(const QColor& colour) { setColour(mPreviewBackgroundColor, colour); }
    QColor badgeBackgroundColor() const { return mBadgeBackgroundColor; }
    void setBadgeBackgroundColor(const QColor& colour) { setColour(mBadgeBackgroundColor, colour); }
    QColor selectedBackgroundColor() const { return mSelectedBackgroundColor; }
    void setSelectedBackgroundColor(const QColor& colour) { setColour(mSelectedBackgroundColor, colour); }
    QColor selectedForegroundColor() const { return mSelectedForegroundColor; }
    void setSelectedForegroundColor(const QColor& colour) { setColour(mSelectedForegroundColor, colour); }
    QColor selectedBorderColor() const { return mSelectedBorderColor; }
    void setSelectedBorderColor(const QColor& colour) { setColour(mSelectedBorderColor, colour); }
    QColor hoverBackgroundColor() const { return mHoverBackgroundColor; }
    void setHoverBackgroundColor(const QColor& colour) { setColour(mHoverBackgroundColor, colour); }

signals:
    void itemClicked();
    void deleteFormulaRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    FormulaListItem(int rowKind, double pixelRatio, QWidget* parent);
    void finishSetup();
    void setLength(double& stored, double value, double minimum);
    void setColour(QColor& stored, const QColor& colour);
    void rebuildFonts();
    void clearPreviewCache();
    double sca(double logical) const { return logical * mPixelRatio; }

    int mRowKind = FormulaRow;
    QString mTitle;
    QPointer<JuxFormulaRender> mRenderer;
    int mNumber = 1;
    bool mSelected = false;
    bool mHovered = false;
    double mPixelRatio = 1.0;
    QFont mMainFont;
    QFont mSmallFont;

    QPixmap mPreview;
    QSize mPreviewArea;
    QString mPreviewLatex;
    QSize mPreviewFormulaSize;
    QColor mPreviewColour;

    double mItemHeight = 0;
    double mAllFormulaHeight = 0;
    double mRadius = 0;
    double mPreviewRadius = 0;
    double mBadgeRadius = 0;
    double mBadgeSize = 0;
    double mMainFontSize = 0;
    double mSmallFontSize = 0;
    double mBorderWidth = 0;
    double mSelectedBorderWidth = 0;
    QColor mBackgroundColor;
    QColor mForegroundColor;
    QColor mMutedColor;
    QColor mBorderColor;
    QColor mPreviewBackgroundColor;
    QColor mBadgeBackgroundColor;
    QColor mSelectedBackgroundColor;
    QColor mSelectedForegroundColor;
    QColor mSelectedBorderColor;
    QColor mHoverBackgroundColor;
};
