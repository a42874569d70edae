#include "formularec/FormulaRecWindows.h"

#include "auth/pages/SignInOffer.h"
#include "formularec/JuxFormulaRecDialog.h"

#include <QCoreApplication>
#include <QTimer>

namespace FormulaRecWindows {

namespace {

// Long enough for the overlay's window to be gone from the screen.
constexpr int kAfterOverlayMs = 100;

} // namespace

void open(const QImage& image, std::function<void()> closeSource)
{
    auto* dialog = new JuxFormulaRecDialog(JuxFormulaRecDialog::Params{});
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (closeSource) {
        QObject::connect(dialog, &JuxFormulaRecDialog::sigCloseSourcePinRequested, dialog,
                         [closeSource] { closeSource(); });
    }
    QObject::connect(dialog, &JuxFormulaRecDialog::sigRecognizeFailed, dialog,
                     [dialog](const QString& error) { JuxAuth::SignInOffer::offerFor(error, dialog); });
    dialog->recognize(image);
    dialog->show();
}

bool recognizeShot(const QImage& image)
{
    if (image.isNull()) {
        return false;
    }
    QTimer::singleShot(kAfterOverlayMs, QCoreApplication::instance(), [image] { open(image); });
    return true;
}

} // namespace FormulaRecWindows
