#include "base/seams/RecognitionDialogSeam.h"

#include "formularec/FormulaRecWindows.h"
#include "pins/kinds/image/QRCodeRecDialog.h"
#include "tablerec/TableRecWindows.h"

#include <QPointer>

bool RecognitionDialogSeam::openTableRecognition(const TableRequest& request)
{
    TableRecParams params;
    params.image = request.image;
    params.tableFilePath = request.tablePath;
    params.autoRecognize = request.recognise;
    TableRecWindows::open(params, request.closeSource);
    return true;
}

bool RecognitionDialogSeam::openFormulaRecognition(const QImage& image, std::function<void()> closeSource)
{
    if (image.isNull()) {
        return false;
    }
    FormulaRecWindows::open(image, std::move(closeSource));
    return true;
}

bool RecognitionDialogSeam::showCodeResults(const QImage& image, QWidget* parent)
{
    // The pin may go while the window runs (a quit closes every pin) and take its child along.
    QPointer<QRCodeRecDialog> dialog = new QRCodeRecDialog(parent);
    dialog->setImage(image);
    dialog->exec();
    delete dialog.data();
    return true;
}
