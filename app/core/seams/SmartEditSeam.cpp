#include "core/seams/SmartEditSeam.h"

#include "core/seams/NotificationSeam.h"

#include <QCoreApplication>

QImage SmartEditSeam::inpaintImage(const QImage& image, const QImage& mask, int mode)
{
    Q_UNUSED(image);
    Q_UNUSED(mask);
    Q_UNUSED(mode);
    seamNotAvailable("SmartEditSeam::inpaintImage", true);
    NotificationSeam::current().showToast(
        2, QCoreApplication::translate("SmartEditSeam", "Smart Erase is not available in this version."), -1);
    return QImage();
}
