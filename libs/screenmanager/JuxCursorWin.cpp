#include "screenmanager/JuxCursorWin.h"

#include "platform/capture/CursorSystem.h"

#include <QCryptographicHash>
#include <QtEndian>

JuxCursorWin::JuxCursorWin()
{
    const std::optional<velmo::platform::CursorShape> cursor =
        velmo::platform::CursorSystem::instance().currentCursor();
    if (!cursor) {
        return;
    }
    mPos = cursor->position;
    mSerial = cursor->serial;
    if (cursor->image.isNull()) {
        return; // hidden, or the system does not say what it looks like
    }
    // The system gives the image as it is shown, already at the user's cursor size.
    mHotSpot = cursor->hotSpot;
    mShape = cursor->image;
    mRect = QRect(mPos - mHotSpot, mShape.size());
}

JuxCursorWin::~JuxCursorWin() = default;

bool JuxCursorWin::isInvertingCursor() const
{
    return mInverting;
}

QString JuxCursorWin::getCursorTypeString() const
{
    return mInverting ? QStringLiteral("反色光标") : QStringLiteral("普通光标");
}

QString JuxCursorWin::getCursorIdentifier() const
{
    const QPixmap& pixmap = const_cast<JuxCursorWin*>(this)->getMousePixmap();
    if (pixmap.isNull()) {
        return QString::number(mSerial, 16);
    }
    const QImage image = pixmap.toImage();
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < image.height(); ++y) {
        hash.addData(reinterpret_cast<const char*>(image.constScanLine(y)),
                     static_cast<int>(image.bytesPerLine()));
    }
    char hotSpot[8];
    qToLittleEndian<qint32>(mHotSpot.x(), hotSpot);
    qToLittleEndian<qint32>(mHotSpot.y(), hotSpot + 4);
    hash.addData(hotSpot, sizeof hotSpot);
    return QString::fromLatin1(hash.result().toHex().left(8));
}

QPixmap& JuxCursorWin::getMousePixmap()
{
    if (mPixmap.isNull() && !mShape.isNull()) {
        mPixmap = QPixmap::fromImage(mShape);
    }
    return mPixmap;
}
