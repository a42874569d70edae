#pragma once

#include <QColor>
#include <QString>

// The look settings of one camera slot of the overlay: slot 0 uses the camera keys without a
// suffix, slot 1 those ending in "2".
class CameraSlotSettings
{
public:
    explicit CameraSlotSettings(int slot);

    int shape() const { return *mShape; }
    int size() const { return *mSize; }
    QColor borderColor() const { return *mBorderColor; }
    int borderWidth() const { return *mBorderWidth; }
    int rotation() const { return *mRotation; }
    bool mirrored() const { return *mMirrored; }

    void setShape(int shape);
    void setSize(int size);
    void setBorderColor(const QColor& colour);
    void setBorderWidth(int width);
    void setRotation(int degrees);
    void setMirrored(bool mirrored);

private:
    QString key(const char* name) const;

    QString mSuffix;
    int* mShape;
    int* mSize;
    QColor* mBorderColor;
    int* mBorderWidth;
    int* mRotation;
    bool* mMirrored;
};
