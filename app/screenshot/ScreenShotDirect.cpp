#include "screenshot/ScreenShotDirect.h"

#include "base/GlobalSettings.h"
#include "base/ScriptEnums.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/ShotHandoffSeam.h"
#include "longshot/LongShotLauncher.h"
#include "ocr/OcrLanguage.h"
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

QMap<QString, QString> ScreenShotDirect::shotProperties()
{
    return {{QStringLiteral("title"), resolveVariable(QStringLiteral("title"), nullptr)},
            {QStringLiteral("process"), resolveVariable(QStringLiteral("process"), nullptr)}};
}

bool ScreenShotDirect::handOffArea(int action)
{
    const QMap<QString, QString> properties = shotProperties();
    const bool taken = action == ShotAction::LongShot
                           ? LongShotLauncher::open(mRect, properties)
                           : ShotHandoffSeam::current().gifScreenShot(mRect, properties);
    if (!taken) {
        qWarning() << "[ScreenShotDirect::handOffArea] The area was refused for action" << action;
    }
    return taken;
}

void ScreenShotDirect::runAction(int action)
{
    switch (action) {
    case ShotAction::CopyOcrText: {
        const QPixmap image = exportProcessedImage(true);
        if (image.isNull()) {
            reportShotFailure(QStringLiteral("image_export_failed"), QStringLiteral("ocr"));
        } else {
            saveAutomatically(image, kMomentRecognize);
            recognizeAndCopy(image);
        }
        break;
    }
    case ShotAction::ImageEdit:
        editImage("ScreenShotDirect::runAction");
        break;
    case ShotAction::LongShot:
    case ShotAction::GifShot:
        handOffArea(action);
        break;
    case ShotAction::Edit:
        // Annotating belongs to the overlay, which a direct shot never shows.
        qWarning()
            << "[ScreenShotDirect::runAction] A direct shot has no overlay to annotate in; ImageEdit opens it"
               " in the image edit window";
        break;
    case ShotAction::Close:
        qInfo() << "[ScreenShotDirect::runAction] Close: a direct shot shows nothing to close";
        break;
    default:
        JuxAbstractShot::runAction(action);
        break;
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
