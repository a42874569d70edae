#include "screenshot/ScreenShotDirect.h"

#include "core/ScriptEnums.h"
#include "core/seams/NotificationSeam.h"
#include "core/seams/ShotHandoffSeam.h"
#include "saving/DirectSave.h"
#include "screenmanager/JuxScreenManager.h"
#include "utils/LogSafe.h"

#include <QCoreApplication>
#include <QDebug>

ScreenShotDirect::ScreenShotDirect(const QRect& screenRect) : mRect(screenRect)
{
    JuxScreenManager* manager = JuxScreenManager::instance();
    if (manager && !screenRect.isEmpty()) {
        mImage = manager->grabScreen(screenRect, false);
    }
}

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
        value = QStringLiteral("Velmo");
    } else if (name == QLatin1String("process")) {
        value = QStringLiteral("Velmo.exe");
    } else {
        found = false;
    }
    if (known) {
        *known = found;
    }
    return value;
}

void ScreenShotDirect::runAction(int action)
{
    if (action == ShotAction::CopyOcrText) {
        const QPixmap image = exportProcessedImage(true);
        if (image.isNull()) {
            reportShotFailure(QStringLiteral("image_export_failed"), QStringLiteral("ocr"));
        } else {
            saveAutomatically(image, kMomentRecognize);
            ShotHandoffSeam::current().recognizeText(image);
        }
    } else {
        JuxAbstractShot::runAction(action);
    }
    reportShotAction(action, QStringLiteral("Direct"));
}

QString ScreenShotDirect::saveTo(const QString& pattern)
{
    QString error;
    const QString path = DirectSaveImage(
        mImage.toImage(), pattern, FileSaveConflict::AddNumericSuffix,
        [this](QString name, bool* known) { return resolveVariable(name, known); }, &error);
    if (path.isEmpty()) {
        qWarning().noquote() << "[ScreenShotDirect::saveTo] Save failed" << describeTextForLog(error);
        AppNotice notice;
        notice.title = QCoreApplication::translate("ScreenShotDirect", "Save Image");
        notice.text = QCoreApplication::translate("ScreenShotDirect", "Failed save to \n %1").arg(error);
        NotificationSeam::current().showNotification(notice);
    }
    return path;
}
