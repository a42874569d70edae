#pragma once

#include "editor/PointInfoLoupe.h"
#include "utils/ColorFormatItem.h"

#include <QRect>

class CenterColorBlock;
class JuxScreen;
class QLabel;
class ZoomWidget;

// The loupe beside the cursor: the enlarged pixels, the colour under the cursor as a swatch and
// as text in the chosen format, the coordinates and the shortcut tips. It follows the cursor
// screen by screen, taking each screen's pixel ratio, and stays inside the screen.
class PointInfoWidget : public PointInfoLoupe
{
    Q_OBJECT
public:
    static const char* const kColorFormatNameKey; // "PointInfoWidgetColorFormatName"

    PointInfoWidget(QWidget* parent, TrigerGraphicScene* scene);
    ~PointInfoWidget() override;

    QString colorText() const override;
    void switchColorFormat() override;
    bool hasCoordinateModeTip() const override { return mRelativeTip != nullptr; }

    void applyPixelRatio(double ratio);
    // Moves the loupe beside the global cursor position on the screen below it; where it covers one
    // of the rectangles to avoid on every side, its shortcut tips fold away if that clears them.
    void placeNear(QPoint globalPos);
    bool areTipsFolded() const;
    // Where a loupe of the size goes beside the cursor: right and below, else above and left,
    // never beyond the screen's left and top edges. Where that covers one of `avoid`, the first
    // other side of the cursor that is clear of them all and inside the screen; `clearOfAvoid`
    // tells whether one was.
    static QPoint placement(QPoint globalPos, QSize size, QPoint offset, const QRect& screen,
                            const QVector<QRect>& avoid, bool* clearOfAvoid = nullptr);
    static QPoint placement(QPoint globalPos, QSize size, QPoint offset, const QRect& screen,
                            const QRect& avoid = QRect());

    ColorFormatItem currentFormat() const { return mFormat; }
    bool isColorRowShown() const;
    ZoomWidget* zoomWidget() const { return mZoom; }
    CenterColorBlock* colorBlock() const { return mColorBlock; }
    QLabel* positionLabel() const { return mPosLabel; }
    QLabel* colorLabel() const { return mColorLabel; }

protected:
    void onViewPosChanged(QPoint viewPos) override;
    void updateColorText() override;
    void showCoordinateText(const QString& text) override;
    void setCoordinateStyleSheet(const QString& styleSheet) override;
    void setCoordinateModeTipVisible(bool visible) override;
    void onAvoidRectChanged() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();
    void setTipsFolded(bool folded);

    ZoomWidget* mZoom = nullptr;
    QWidget* mLabelBg = nullptr;
    QLabel* mPosLabel = nullptr;
    QWidget* mColorBox = nullptr;
    CenterColorBlock* mColorBlock = nullptr;
    QLabel* mColorLabel = nullptr;
    QWidget* mTips = nullptr;
    QLabel* mTipFormat = nullptr;
    QLabel* mTipCopy = nullptr;
    QLabel* mRelativeTip = nullptr;
    TrigerGraphicScene* mScene = nullptr;
    QPoint mOffset;
    const JuxScreen* mScreen = nullptr;
    QRect mScreenRect;
    ColorFormatItem mFormat;
};
