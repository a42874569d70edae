#include "screenshot/ShotHandoffs.h"

#include "base/seams/ShotHandoffSeam.h"
#include "longshot/LongShotLauncher.h"
#include "ocr/OcrStartup.h"
#include "screenshot/ScreenShotView.h"

#include <QDebug>
#include <QPointer>

void ShotHandoffs::handOffArea(const char* op, AreaSignal announce, AreaTaker take)
{
    ScreenShotView* view = mView;
    QPointer<ScreenShotView> self(view);
    const QRect rect = view->shotRect();
    const QMap<QString, QString> properties = view->shotProperties();
    if (!self) {
        qWarning().noquote() << QStringLiteral(
                                    "[ShotHandoffs::%1] View was destroyed while preparing shot metadata")
                                    .arg(QLatin1String(op));
        return;
    }
    emit(view->*announce)(rect, properties);
    if (!self) {
        qWarning().noquote() << QStringLiteral(
                                    "[ShotHandoffs::%1] View was destroyed while announcing the area")
                                    .arg(QLatin1String(op));
        return;
    }
    if (take(rect, properties)) {
        view->history().recordArea();
        view->exitShot();
    }
}

void ShotHandoffs::longShot()
{
    QPointer<ScreenShotView> view(mView);
    if (!mView->leaveGuard().mayLeave(ShotLeaveGuard::LongShot) || !view) {
        return;
    }
    handOffArea("longShot", &ScreenShotView::sigLongScreenShot,
                [](const QRect& rect, const QMap<QString, QString>& properties) {
                    return LongShotLauncher::open(rect, properties);
                });
}

void ShotHandoffs::gifShot()
{
    QPointer<ScreenShotView> view(mView);
    if (!mView->leaveGuard().mayLeave(ShotLeaveGuard::Recording) || !view) {
        return;
    }
    handOffArea("gifShot", &ScreenShotView::sigGifScreenShot,
                [](const QRect& rect, const QMap<QString, QString>& properties) {
                    return ShotHandoffSeam::current().gifScreenShot(rect, properties);
                });
}

void ShotHandoffs::copyOcrText()
{
    const QPixmap image = mView->exportProcessedImage(true);
    if (image.isNull()) {
        mView->reportShotFailure(QStringLiteral("image_export_failed"), QStringLiteral("ocr"));
        return;
    }
    mView->saveAutomatically(image, JuxAbstractShot::kMomentRecognize);
    if (OcrStartup::recognizeScreenshot(image)) {
        mView->exitShot();
    }
}

void ShotHandoffs::imageEdit()
{
    mView->editImage("ShotHandoffs::imageEdit");
}
