#include "DialogsPage.h"

#include "colorpalette/JuxColorPalette.h"
#include "notification/JuxNotification.h"
#include "notification/JuxToastsMessage.h"
#include "widget/ColorSelectButton.h"
#include "widget/JuxCountdownDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QWidget>

void showDialogsPageIfAsked()
{
    if (!QCoreApplication::arguments().contains(QStringLiteral("--dialogs"))) {
        return;
    }
    auto* page = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    page->setAttribute(Qt::WA_DeleteOnClose);
    auto* row = new QHBoxLayout(page);
    JuxColorPalette::Params params;
    params.blockSize = 32;
    params.paletteString = QStringLiteral("#ff3b30,#ff9500,#ffcc00,#34c759,#007aff,#5856d6,#80af52de,");
    auto* palette = new JuxColorPalette(params, page);
    palette->setMainColor(QColor(0, 122, 255), false);
    row->addWidget(palette);
    auto* button = new ColorSelectButton(page);
    button->setDisplayState(QColor(), QColor(255, 59, 48));
    row->addWidget(button);
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    page->move(a.left() + 40, a.bottom() - 140);
    page->show();

    JuxToastsMessage::Params toast;
    toast.type = JuxToastsMessage::ToastSuccess;
    toast.text = QObject::tr("Copied to clipboard");
    toast.displayTime = 0;
    JuxToastsMessage::showMessage(toast, nullptr);

    JuxNotificationParams note;
    note.title = QObject::tr("Repeat run");
    note.text = QObject::tr("Velmo is already running.");
    note.displayTime = 60000;
    note.mainButtonText = QObject::tr("Settings");
    note.onMainButtonClicked = [] {};
    JuxNotificationShow(note);

    JuxCountdownDialog::Params countdown;
    countdown.seconds = 30;
    countdown.text = QObject::tr("Screenshot in %1s");
    JuxCountdownDialog::startCountdown(countdown);
}
