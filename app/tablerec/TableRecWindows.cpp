#include "tablerec/TableRecWindows.h"

#include "tablerec/JuxTableRecDialog.h"

#include <QCoreApplication>
#include <QTimer>

namespace TableRecWindows {

void open(const TableRecParams& params, std::function<void()> closeSource)
{
    auto* dialog = new JuxTableRecDialog(params);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (closeSource) {
        QObject::connect(dialog, &JuxTableRecDialog::sigCloseSourcePinRequested, dialog,
                         [closeSource] { closeSource(); });
    }
    dialog->show();
}

bool recognizeImage(const QImage& image, QWidget* messageParent)
{
    if (!JuxTableRecDialog::checkImageSize(image, messageParent)) {
        return false;
    }
    // The overlay that asked closes first; the window follows on the next turn.
    QTimer::singleShot(0, QCoreApplication::instance(), [image] {
        TableRecParams params;
        params.image = image;
        params.autoRecognize = true;
        open(params);
    });
    return true;
}

} // namespace TableRecWindows
