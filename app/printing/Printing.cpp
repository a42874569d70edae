// The print dialog and the printing itself; what the user is told stays with the callers.
#include "style/JuxStyleTheme.h"
#include "systemutils/WindowStateUtils.h"
#include "widget/DialogPartsFit.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// What a pixmap's print came to.
enum PrintOutcome
{
    Cancelled = 0,
    Printed = 1,
    PaintFailed = 2,
};

} // namespace

// Through the print dialog on `target` (a printer of the caller's, or null for a new one at high
// resolution): scaled down to the page when larger, else at its own size, centred.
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
    const int result = dialog->exec();
    if (!dialog) {
        return Cancelled;
    }
    dialog->deleteLater();
    if (result != QDialog::Accepted) {
        return Cancelled;
    }
    QPixmap pixmap = picture;
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    if (pixmap.width() > area.width() || pixmap.height() > area.height()) {
        const double s =
            std::min(double(area.width()) / pixmap.width(), double(area.height()) / pixmap.height());
        pixmap = pixmap.scaled(int(std::lround(pixmap.width() * s)), int(std::lround(pixmap.height() * s)),
                               Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return PaintFailed;
    }
    painter.drawPixmap((area.width() - pixmap.width()) / 2, (area.height() - pixmap.height()) / 2, pixmap);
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
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QTextDocument document;
    document.setHtml(html);
    document.print(&printer);
}
