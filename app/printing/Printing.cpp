// The print dialog and the printing itself; what the user is told stays with the callers.
#include "style/JuxStyleTheme.h"
#include "systemutils/WindowStateUtils.h"
#include "widget/DialogPartsFit.h"
#include "widget/DialogUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTimer>

#include <memory>

namespace {

// What a pixmap's print came to.
enum PrintOutcome
{
    Cancelled = 0,
    Printed = 1,
    PaintFailed = 2,
};

// Screen pixels per inch: a picture prints at the size it had on the screen.
constexpr double kScreenDpi = 96.0;

// Qt's dialog proposes its PDF file in the working folder, which is the program's own: the file
// goes to the user's documents, as every other file chooser of the program starts there. The
// field is filled when the dialog shows.
void proposeFileInDocuments(QPrintDialog* dialog)
{
    QTimer::singleShot(0, dialog, [dialog] {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!field) {
            return;
        }
        const QString name = QFileInfo(field->text()).fileName();
        field->setText(QDir(UserDocumentsFolder()).filePath(name.isEmpty() ? QStringLiteral("print.pdf") : name));
    });
}

// Where the picture goes on the page, in the printer's pixels: its logical size at the screen's
// resolution, scaled down to the printable area when larger, centred.
QRectF placeOnPage(const QPixmap& picture, const QRect& area, int printerDpi)
{
    QSizeF size = QSizeF(picture.size()) / picture.devicePixelRatioF() * (printerDpi / kScreenDpi);
    if (size.width() > area.width() || size.height() > area.height()) {
        size.scale(QSizeF(area.size()), Qt::KeepAspectRatio);
    }
    return QRectF(QPointF((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
}

} // namespace

// Through the print dialog on `target` (a printer of the caller's, or null for a new one at high
// resolution): at the picture's size on the screen, scaled down to the page when larger, centred.
extern "C" Q_DECL_EXPORT int velmoPrintPixmap(QPrinter* target, const QPixmap& picture, const QString& title,
                                              QWidget* parent)
{
    std::unique_ptr<QPrinter> own;
    if (!target) {
        own = std::make_unique<QPrinter>(QPrinter::HighResolution);
        target = own.get();
    }
    QPrinter& printer = *target;
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(title);
    JuxStyleTheme::instance()->appleCommonStyleTo(dialog);
    DialogPartsFit::fitToPartsOnShow(dialog);
    SetWindowTopmost(dialog, true);
    if (printer.outputFileName().isEmpty()) {
        proposeFileInDocuments(dialog);
    }
    const int result = dialog->exec();
    if (!dialog) {
        return Cancelled;
    }
    dialog->deleteLater();
    if (result != QDialog::Accepted) {
        return Cancelled;
    }
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    QPainter painter;
    if (!painter.begin(&printer)) {
        return PaintFailed;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(placeOnPage(picture, area, printer.resolution()), picture, QRectF(picture.rect()));
    return painter.end() ? Printed : PaintFailed;
}

// An HTML document through the print dialog, at high resolution.
extern "C" Q_DECL_EXPORT void velmoPrintHtml(const QString& html, const QString& title, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    JuxStyleTheme::instance()->appleCommonStyleTo(&dialog);
    DialogPartsFit::fitToPartsOnShow(&dialog);
    proposeFileInDocuments(&dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QTextDocument document;
    document.setHtml(html);
    document.print(&printer);
}
