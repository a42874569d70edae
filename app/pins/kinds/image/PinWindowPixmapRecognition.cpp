// The image pin's recognition commands: the "Recognition" submenu, tables, formulas and codes,
// all on the unprocessed source image.
#include "pins/kinds/image/PinWindowPixmap.h"

#include "base/seams/NotificationSeam.h"
#include "base/seams/RecognitionDialogSeam.h"
#include "ocr/OcrLanguageMenu.h"
#include "pins/kinds/image/PinWindowPixmapOcrTable.h"
#include "platform/kits/QRCodeResult.h"

#include <QAction>
#include <QDebug>
#include <QFile>
#include <QMenu>
#include <QPointer>

QPixmap PinWindowPixmap::sourcePixmapForRecognition()
{
    QPixmap source = loadSourcePixmap();
    if (source.isNull()) {
        qWarning()
            << "[PinWindowPixmap::sourcePixmapForRecognition] Failed to load source image, fallback to "
               "current pixmap";
        source = mPicture->pixmap();
    }
    return source;
}

JuxOcr::JuxOcrObject::PictureReader PinWindowPixmap::storedSourceReader()
{
    if (!mUnwrittenSource.isNull()) {
        return {};
    }
    const QString path = storedSourceFile();
    if (path.isEmpty()) {
        return {};
    }
    const double ratio = imageDevicePixelRatio(1.0);
    return [path, ratio] {
        bool aboveCap = false;
        QImage image = readSourceFile(path, &aboveCap);
        if (image.isNull()) {
            return image;
        }
        // The layout a pixmap of it has, as the source read on this thread would.
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        return image;
    };
}

QImage PinWindowPixmap::sourceImageForRecognition()
{
    const QPixmap source = sourcePixmapForRecognition();
    QImage image = source.toImage();
    image.setDevicePixelRatio(source.devicePixelRatio());
    return image;
}

PinWindowPixmapOcrTable* PinWindowPixmap::ocrTableCompanion()
{
    if (!mOcrTable) {
        mOcrTable = new PinWindowPixmapOcrTable(this);
    }
    return mOcrTable;
}

void PinWindowPixmap::addRecognitionMenu(QAction* before, QMenu* menu)
{
    QMenu* recognition = secondaryMenu(tr("Recognition"), menu);
    menu->insertMenu(before, recognition);
    switch (ocrState()) {
    case 2:
        recognition->addAction(actionCopyAllText());
        break;
    case 3:
        recognition->addAction(tr("No text detected"))->setEnabled(false);
        break;
    default:
        recognition->addAction(actionDetectText());
        break;
    }

    QMenu* languages = secondaryMenu(tr("Recognition Language"), recognition);
    recognition->addMenu(languages);
    auto* languageMenu = new OcrLanguageMenu(mOcrResult.getLanguage(), languages, this);
    connect(languageMenu, &OcrLanguageMenu::sigLanguageChanged, this, &PinWindowPixmap::onOcrLanguageChosen);

    ocrTableCompanion()->addMenuItems(recognition);
    QAction* formula = recognition->addAction(tr("Formula Recognition"));
    setBuiltInShortcut(formula, 76);
    connect(formula, &QAction::triggered, this, &PinWindowPixmap::latexRecongnition);
    QAction* codes = recognition->addAction(tr("QR Code Recognition"));
    setBuiltInShortcut(codes, 13, QStringLiteral("Image"));
    connect(codes, &QAction::triggered, this, &PinWindowPixmap::qrcodeRecognition);
}

void PinWindowPixmap::ocrTable()
{
    ocrTableCompanion()->startTableRecognition();
}

void PinWindowPixmap::latexRecongnition()
{
    QPointer<PinWindowPixmap> self(this);
    RecognitionDialogSeam::current().openFormulaRecognition(sourceImageForRecognition(), [self]() {
        if (self) {
            self->closePinNoConfirm();
        }
    });
}

void PinWindowPixmap::qrcodeRecognition()
{
    const QImage image = sourceImageForRecognition();
    if (DecodeQRCode(image).isEmpty()) {
        NotificationSeam::current().showToast(2, tr("No QR code content detected"), 2000);
        return;
    }
    RecognitionDialogSeam::current().showCodeResults(image, this);
}
