#include "saving/SaveDialogEntry.h"

#include "notification/JuxMsgBox.h"
#include "systemutils/WindowStateUtils.h"

#include <QDebug>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace PrintPixmapDetail {
void reportPrintFailure(QWidget* parent)
{
    qWarning() << "[PixmapUtils::PrintPixmap] The printer could not be painted on";
    JuxMsgBox box(parent);
    box.setTitle(QObject::tr("Print Failed"));
    box.setMessage(QObject::tr("The image could not be sent to the printer. Please check the printer and try again."));
    box.setButton(JuxMsgBox::ButtonConfirm, QObject::tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
}
} // namespace PrintPixmapDetail

bool PrintPixmap(QPixmap pixmap, const QString& title, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    return PrintPixmapOn(&printer, pixmap, title, parent);
}

bool PrintPixmapOn(QPrinter* target, QPixmap pixmap, const QString& title, QWidget* parent)
{
    QPrinter& printer = *target;
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(title);
    SetWindowTopmost(dialog, true);
    const int result = dialog->exec();
    if (!dialog) {
        return false;
    }
    dialog->deleteLater();
    if (result != QDialog::Accepted) {
        return false;
    }
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    if (pixmap.width() > area.width() || pixmap.height() > area.height()) {
        const double s = std::min(double(area.width()) / pixmap.width(), double(area.height()) / pixmap.height());
        pixmap = pixmap.scaled(int(std::lround(pixmap.width() * s)), int(std::lround(pixmap.height() * s)),
                               Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        PrintPixmapDetail::reportPrintFailure(parent);
        return false;
    }
    painter.drawPixmap((area.width() - pixmap.width()) / 2, (area.height() - pixmap.height()) / 2, pixmap);
    if (!painter.end()) {
        PrintPixmapDetail::reportPrintFailure(parent);
        return false;
    }
    return true;
}
