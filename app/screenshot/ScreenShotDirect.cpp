#include "screenshot/ScreenShotDirect.h"

#include "base/GlobalSettings.h"
#include "ocr/OcrLanguage.h"
#include "base/ScriptEnums.h"
#include "base/seams/NotificationSeam.h"
#include "saving/PixmapUtils.h"
#include "screenmanager/JuxScreenManager.h"
#include "utils/LogSafe.h"
#include "zoneprobe/ZoneProbe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDialog>

ScreenShotDirect::ScreenShotDirect(const QRect& screenRect) : mRect(screenRect)
{
    JuxScreenManager* manager = JuxScreenManager::instance();
    if (manager && !screenRect.isEmpty()) {
        mImage = manager->grabScreen(screenRect, false);
    }
    ZoneProbeParams params;
    params.area = manager ? manager->wholeRect() : screenRect;
    params.origin = params.area.topLeft();
    mProbe = std::make_unique<ZoneProbe>(params);
}

ScreenShotDirect::~ScreenShotDirect() = default;

QPixmap ScreenShotDirect::getRawPixmap(bool)
{
    return mImage;
}

QPainterPath ScreenShotDirect::shotPath()
{
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), QSizeF(mRect.size())));
    return path;
}

QString ScreenShotDirect::resolveVariable(QString name, bool* known)
{
    bool found = true;
    QString value;
    if (name == QLatin1String("width")) {
        value = QString::number(mRect.width());
    } else if (name == QLatin1String("height")) {
        value = QString::number(mRect.height());
    } else if (name == QLatin1String("title")) {
        value = mProbe ? mProbe->GetWinTitle(mRect.center()) : QString();
    } else if (name == QLatin1String("process")) {
        value = mProbe ? mProbe->GetWinProcessName(mRect.center()) : QString();
        if (value.isEmpty()) {
            value = QStringLiteral("Velmo.exe");
        }
    } else {
        found = false;
    }
    if (known) {
        *known = found;
    }
    return value;
}

void ScreenShotDirect::recognizeAndCopy(const QPixmap& image)
{
    // The user asked for the text itself: it is copied whatever the dialog setting says.
    const GlobalSettings::System& system = GlobalSettings::instance().system;
    OcrDialogParams params;
    params.copyDirectly = true;
    params.image = image.toImage();
    params.image.setDevicePixelRatio(image.devicePixelRatio());
    params.language = GetOcrLanguage().languageCode;
    params.layoutType = system.ocrLayout;
    params.punctuationType = system.punctuationProcessing;
    QDialog* dialog = CreateOcrConfirmedDialog(params, nullptr);
    if (!dialog) {
        reportShotFailure(QStringLiteral("ocr_unavailable"), QStringLiteral("ocr"));
        return;
    }
    dialog->exec();
    delete dialog;
}

void ScreenShotDirect::runAction(int action)
{
    if (action == ShotAction::CopyOcrText) {
        const QPixmap image = exportProcessedImage(true);
        if (image.isNull()) {
            reportShotFailure(QStringLiteral("image_export_failed"), QStringLiteral("ocr"));
        } else {
            saveAutomatically(image, kMomentRecognize);
            recognizeAndCopy(image);
        }
    } else {
        JuxAbstractShot::runAction(action);
    }
    reportShotAction(action, QStringLiteral("Direct"));
}

QString ScreenShotDirect::saveTo(const QString& pattern)
{
    // The path that will be written; a failure to resolve it or to write it is told to the user.
    return DirectSavePixmap(
        mImage.toImage(), pattern, FileSaveConflict::AddNumericSuffix, false,
        [this](QString name, bool* known) { return resolveVariable(name, known); }, 0);
}
