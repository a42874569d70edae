#include "movie/widgets/CameraSlotSettings.h"

#include "movie/widgets/RecordSettingWriter.h"

CameraSlotSettings::CameraSlotSettings(int slot)
{
    auto& c = gJuxMovieConfig.record.camera;
    const bool second = slot == 1;
    mSuffix = second ? QStringLiteral("2") : QString();
    mShape = second ? &c.shape2 : &c.shape;
    mSize = second ? &c.size2 : &c.size;
    mBorderColor = second ? &c.borderColor2 : &c.borderColor;
    mBorderWidth = second ? &c.borderWidth2 : &c.borderWidth;
    mRotation = second ? &c.rotation2 : &c.rotation;
    mMirrored = second ? &c.mirrored2 : &c.mirrored;
}

QString CameraSlotSettings::key(const char* name) const
{
    return QStringLiteral("JuxMovie.record.camera.") + QLatin1String(name) + mSuffix;
}

void CameraSlotSettings::setShape(int shape)
{
    writeRecordSetting(key("shape"), *mShape, shape);
}

void CameraSlotSettings::setSize(int size)
{
    writeRecordSetting(key("size"), *mSize, size);
}

void CameraSlotSettings::setBorderColor(const QColor& colour)
{
    writeRecordSetting(key("borderColor"), *mBorderColor, colour);
}

void CameraSlotSettings::setBorderWidth(int width)
{
    writeRecordSetting(key("borderWidth"), *mBorderWidth, width);
}

void CameraSlotSettings::setRotation(int degrees)
{
    writeRecordSetting(key("rotation"), *mRotation, degrees);
}

void CameraSlotSettings::setMirrored(bool mirrored)
{
    writeRecordSetting(key("mirrored"), *mMirrored, mirrored);
}
