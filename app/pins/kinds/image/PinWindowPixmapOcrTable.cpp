#include "pins/kinds/image/PinWindowPixmapOcrTable.h"

#include "base/seams/RecognitionDialogSeam.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "tablerec/JuxTableRecDialog.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

PinWindowPixmapOcrTable::PinWindowPixmapOcrTable(PinWindowPixmap* pin) : QObject(pin), mPin(pin) {}

void PinWindowPixmapOcrTable::addMenuItems(QMenu* menu)
{
    QAction* action = menu->addAction(tr("Form recognition"));
    connect(action, &QAction::triggered, this, &PinWindowPixmapOcrTable::startTableRecognition);
    PinWindowPixmap::setBuiltInShortcut(action, 70);
}

void PinWindowPixmapOcrTable::startTableRecognition()
{
    RecognitionDialogSeam::TableRequest request;
    if (mPin) {
        request.tablePath = mPin->getSaveFilePath(QStringLiteral("xlsx"));
        request.image = mPin->sourceImageForRecognition();
        QPointer<PinWindowPixmap> pin = mPin;
        request.closeSource = [pin]() {
            if (pin) {
                pin->closePinNoConfirm();
            }
        };
    }
    // A table recognised before is shown from its file, without the size check of a new one.
    request.recognise = request.tablePath.isEmpty() || !QFileInfo::exists(request.tablePath);
    if (request.recognise && !JuxTableRecDialog::checkImageSize(request.image, mPin)) {
        return;
    }
    RecognitionDialogSeam::current().openTableRecognition(request);
}
