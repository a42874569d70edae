#include "saving/SaveDialogEntry.h"

#include "notification/JuxMsgBox.h"
#include "platform/kits/OnDemandLibrary.h"

#include <QDebug>
#include <QPixmap>

namespace PrintPixmapDetail {
void reportPrintFailure(QWidget* parent)
{
    qWarning() << "[reportPrintFailure] The printer could not be painted on";
    JuxMsgBox box(parent);
    box.setTitle(QObject::tr("Print Failed"));
    box.setMessage(QObject::tr("The image could not be sent to the printer. Please check the printer and try again."));
    box.setButton(JuxMsgBox::ButtonConfirm, QObject::tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
}
} // namespace PrintPixmapDetail

bool PrintPixmap(QPixmap pixmap, const QString& title, QWidget* parent)
{
    return PrintPixmapOn(nullptr, pixmap, title, parent);
}

bool PrintPixmapOn(QPrinter* target, QPixmap pixmap, const QString& title, QWidget* parent)
{
    // Qt Print Support comes with the printing library, at the first print (0 cancelled,
    // 1 printed, 2 the printer could not be painted on).
    using Print = int (*)(QPrinter*, const QPixmap&, const QString&, QWidget*);
    static const auto print = reinterpret_cast<Print>(OnDemandLibrary::resolve("VelmoPrinting", "velmoPrintPixmap"));
    const int outcome = print ? print(target, pixmap, title, parent) : 2;
    if (outcome == 2) {
        PrintPixmapDetail::reportPrintFailure(parent);
    }
    return outcome == 1;
}
