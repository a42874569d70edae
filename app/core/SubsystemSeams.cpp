#include "core/SubsystemSeams.h"

#include "base/seams/NotificationSeam.h"
#include "base/seams/OverlaySeam.h"
#include "base/seams/PinSeam.h"
#include "base/seams/ScreenshotSeam.h"
#include "pins/PinRecordClearing.h"
#include "screenshot/ScreenShotLauncher.h"
#include "screenshot/ShotCaptureWindows.h"

namespace {

template <class Seam> void noteMissing(QStringList& missing)
{
    if (!Seam::installed()) {
        missing << QLatin1String(Seam::kSeamName);
    }
}

} // namespace

QStringList MissingSubsystemSeams()
{
    QStringList missing;
    noteMissing<NotificationSeam>(missing);
    noteMissing<PinSeam>(missing);
    if (!PinRecordClearing::installed()) {
        missing << QStringLiteral("PinRecordClearing");
    }
    noteMissing<ScreenshotSeam>(missing);
    noteMissing<OverlaySeam>(missing);
    return missing;
}

void InstallSubsystemSeams()
{
    ScreenshotSeam::install(ScreenShotLauncher::instance());
    static ShotCaptureWindows captureWindows;
    OverlaySeam::install(&captureWindows);
    const QStringList missing = MissingSubsystemSeams();
    if (!missing.isEmpty()) {
        qFatal("[InstallSubsystemSeams] not installed at start-up: %s",
               qPrintable(missing.join(QLatin1String(", "))));
    }
}
