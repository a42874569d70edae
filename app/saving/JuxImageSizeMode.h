#pragma once

#include <QWidget>

class JuxDragAdjustLabel;
class JuxIconButton;
class JuxValueInputWithLabel;

// The output size of the save window: width and height in pixels or in percent of the original,
// an aspect-ratio lock and a button back to the original size. Every signal carries pixels.
class JuxImageSizeMode : public QWidget
{
    Q_OBJECT
public:
    explicit JuxImageSizeMode(QWidget* parent = nullptr);

    int outputWidth() const;
    int outputHeight() const;
    int originalWidth() const { return mOriginalWidth; }
    int originalHeight() const { return mOriginalHeight; }
    bool isPercentageMode() const { return mPercentage; }
    bool isAspectRatioLocked() const { return mLocked; }
    void setOriginalSize(int width, int height);
    void restoreOriginalSize();
    void setAspectRatioLocked(bool locked);
    void setPercentageMode(bool percentage);

    JuxValueInputWithLabel* widthInput() const { return mWidthInput; }
    JuxValueInputWithLabel* heightInput() const { return mHeightInput; }
    JuxDragAdjustLabel* widthLabel() const { return mWidthLabel; }
    JuxIconButton* lockButton() const { return mLockButton; }
    JuxIconButton* restoreButton() const { return mRestoreButton; }

signals:
    void widthChanged(int width);
    void heightChanged(int height);
    void sizeChanged(int width, int height);
    void modeChanged(bool isPercentage);
    void aspectRatioLockedChanged(bool locked);

public slots:
    void onWidthChanged(int value);
    void onHeightChanged(int value);
    void onLockButtonClicked();
    void onRestoreButtonClicked();

private:
    void applyLock(bool locked);
    void applyRanges();
    void refreshLockButton();
    void refreshRestoreButton();
    // Percent of an original side in pixels; an unknown original (0) keeps the value.
    static int percentToPixels(int percent, int original);
    static int pixelsToPercent(int pixels, int original);

    JuxValueInputWithLabel* mWidthInput = nullptr;
    JuxValueInputWithLabel* mHeightInput = nullptr;
    JuxDragAdjustLabel* mWidthLabel = nullptr;
    JuxDragAdjustLabel* mHeightLabel = nullptr;
    JuxIconButton* mLockButton = nullptr;
    JuxIconButton* mRestoreButton = nullptr;
    int mOriginalWidth = 0;
    int mOriginalHeight = 0;
    bool mLocked = false;
    double mAspectRatio = 1.0;
    bool mUpdating = false;
    bool mPercentage = false;
    double mScale = 1.0;
};
