#include "base/seams/ShotHandoffSeam.h"

#include "base/AppHelpers.h"
#include "base/QRCodeTextPick.h"
#include "base/seams/PinSeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "formularec/FormulaRecWindows.h"
#include "pins/kinds/winroi/WindowRoiMimeData.h"
#include "platform/kits/QRCodeResult.h"
#include "recording/RecordWindowLink.h"
#include "saving/SaveDialogEntry.h"
#include "tablerec/TableRecWindows.h"
#include "translation/TranslateDialogLauncher.h"

#include <QCryptographicHash>
#include <QImage>
#include <QMimeData>
#include <QPointer>

#include <memory>
#include <utility>

// Pins are made by the pin manager behind PinSeam.
namespace ShotHandoffSeamDetail {
// The pin the overlay made last and a digest of its picture: "Image to Image" translates that
// pin instead of pinning the same shot a second time.
struct JustPinned
{
    QPointer<QObject> pin;
    QByteArray digest;
};
JustPinned& justPinned()
{
    static JustPinned pinned;
    return pinned;
}
QByteArray digestOf(const QImage& image)
{
    if (image.isNull()) {
        return {};
    }
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QByteArray size = QByteArray::number(plain.width()) + 'x' + QByteArray::number(plain.height());
    hash.addData(size);
    for (int y = 0; y < plain.height(); ++y) {
        hash.addData(reinterpret_cast<const char*>(plain.constScanLine(y)), plain.width() * 4);
    }
    return hash.result();
}
} // namespace ShotHandoffSeamDetail

bool ShotHandoffSeam::pinFromMimeData(const QMimeData* mime)
{
    bool handled = false;
    bool repeated = false;
    QObject* pin = PinSeam::current().loadFromMimeData(mime, &handled, &repeated);
    ShotHandoffSeamDetail::justPinned() = {
        pin, pin && mime ? ShotHandoffSeamDetail::digestOf(mime->imageData().value<QImage>()) : QByteArray()};
    return handled || repeated;
}

// The live window-region pin comes from the pin manager too, from "windowRoi" data.
bool ShotHandoffSeam::pinWindowRegion(QRect screenRect, std::optional<QPoint> picked)
{
    const std::unique_ptr<QMimeData> mime(CreateWindowRoiMimeData(screenRect, picked));
    bool handled = false;
    PinSeam::current().loadFromMimeData(mime.get(), &handled);
    return handled;
}

// The classic dialog answers with the saved path; the save window reports its outcome itself
// (sound, clipboard after-save actions) and returns empty at once. The overlay has gone by now:
// the save window holds the only copy of the shot.
QString ShotHandoffSeam::saveWithDialog(const QPixmap& image)
{
    return SaveImageWithDialog(MakeImmediateImageSaver(image), image, {}, nullptr, {}, true);
}

bool ShotHandoffSeam::printImage(const QPixmap& image)
{
    return PrintPixmap(image, QObject::tr("Print ScreenShot"), nullptr);
}

bool ShotHandoffSeam::translateImage(const QPixmap& image, int mode)
{
    if (mode == 2) {
        ShotHandoffSeamDetail::JustPinned pinned = std::exchange(ShotHandoffSeamDetail::justPinned(), {});
        QObject* pin = nullptr;
        if (pinned.pin && !pinned.digest.isEmpty() &&
            pinned.digest == ShotHandoffSeamDetail::digestOf(image.toImage())) {
            pin = pinned.pin;
        } else {
            QMimeData mime;
            mime.setImageData(image.toImage());
            bool handled = false;
            pin = PinSeam::current().loadFromMimeData(&mime, &handled);
        }
        return pin && QMetaObject::invokeMethod(pin, "translate", Q_ARG(bool, true));
    }
    QImage picture = image.toImage();
    picture.setDevicePixelRatio(image.devicePixelRatio());
    return TranslateDialogLauncher::openImageTranslation(picture, nullptr) != nullptr;
}

bool ShotHandoffSeam::recognizeTable(const QPixmap& image)
{
    return TableRecWindows::recognizeImage(image.toImage(), nullptr);
}

bool ShotHandoffSeam::recognizeFormula(const QPixmap& image)
{
    return FormulaRecWindows::recognizeShot(image.toImage());
}

QString ShotHandoffSeam::decodeQRCode(const QPixmap& image, bool* available)
{
    // Decoding needs no later subsystem; tests replace it to steer the finishing.
    *available = true;
    return FirstQRCodeText(DecodeQRCode(image.toImage()));
}

bool ShotHandoffSeam::gifScreenShot(QRect screenRect, const QMap<QString, QString>& vars)
{
    return RecordWindowLink::open(screenRect, vars);
}

void ShotHandoffSeam::playShutterSound(int moment)
{
    PlayShutterSound(moment);
}

// Usage statistics go where every other usage event goes.
void ShotHandoffSeam::trackShotAction(const QString& action, const QString& runFrom, bool useShortcut)
{
    UsageTrackSeam::current().trackEvent(QStringLiteral("ShotAction"),
                                         {{QStringLiteral("Action"), action},
                                          {QStringLiteral("RunFrom"), runFrom},
                                          {QStringLiteral("UseShortcut"), useShortcut}});
}

void ShotHandoffSeam::trackShotFailure(const QString& reason, const QString& action)
{
    UsageTrackSeam::current().trackFailure(QStringLiteral("screenshot"), reason, action);
}
