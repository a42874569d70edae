#include "pins/ClearRecordDialog.h"

#include "pins/PinRecordClearing.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"
#include "style/JuxStyleTheme.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QPointer<ClearRecordDialog> sDialog;

void showMessageBox(QWidget* parent, const QString& title, const QString& message)
{
    QMessageBox box(QMessageBox::Information, title, message, QMessageBox::NoButton, parent);
    box.addButton(QCoreApplication::translate("ClearRecordDialog", "OK"), QMessageBox::AcceptRole);
    box.exec();
}

ClearRecordDialog::Messenger& messenger()
{
    static ClearRecordDialog::Messenger m = showMessageBox;
    return m;
}

// The texts' context, where lupdate can see it.
struct ClearRecordTexts
{
    Q_DECLARE_TR_FUNCTIONS(DigClearRecord)
};

} // namespace

ClearRecordDialog* ClearRecordDialog::open(QWidget* parent)
{
    if (!sDialog) {
        sDialog = new ClearRecordDialog(parent);
    }
    sDialog->show();
    sDialog->activateWindow();
    sDialog->raise();
    return sDialog;
}

ClearRecordDialog* ClearRecordDialog::current()
{
    return sDialog;
}

void ClearRecordDialog::setMessenger(Messenger m)
{
    messenger() = m ? std::move(m) : Messenger(showMessageBox);
}

ClearRecordDialog::ClearRecordDialog(QWidget* parent) : QDialog(parent)
{
    buildForm();
    if (JuxStyleTheme* theme = JuxStyleTheme::instance()) {
        theme->appleStyleTo(this, AppleStyleParams());
    }
    connect(btnClear, &QPushButton::clicked, this, &ClearRecordDialog::onClear);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    setAttribute(Qt::WA_DeleteOnClose);
}

ClearRecordDialog::~ClearRecordDialog() = default;

void ClearRecordDialog::buildForm()
{
    setObjectName(QStringLiteral("DigClearRecord"));
    resize(368, 337);
    setWindowTitle(ClearRecordTexts::tr("Clear record data"));

    auto* outer = new QVBoxLayout(this);
    auto* boxes = new QVBoxLayout;
    boxes->setObjectName(QStringLiteral("verticalLayout"));
    auto makeBox = [&](const char* name, const char* text, bool ticked) {
        auto* box = new QCheckBox(ClearRecordTexts::tr(text), this);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(ticked);
        boxes->addWidget(box);
        return box;
    };
    cboxClearShotHistory = makeBox("cboxClearShotHistory",
                                   QT_TRANSLATE_NOOP("DigClearRecord", "Clear screenshot history"), true);
    cboxClearShotRangeHistory =
        makeBox("cboxClearShotRangeHistory",
                QT_TRANSLATE_NOOP("DigClearRecord", "Clear screenshot range history"), true);
    cboxClearPinHistory =
        makeBox("cboxClearPinHistory", QT_TRANSLATE_NOOP("DigClearRecord", "Clear Pin history"), true);
    cboxClearPinOnScreen =
        makeBox("cboxClearPinOnScreen", QT_TRANSLATE_NOOP("DigClearRecord", "Clear Pin on screen"), false);
    outer->addLayout(boxes);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnClear = new QPushButton(ClearRecordTexts::tr("Clear"), this);
    btnClear->setObjectName(QStringLiteral("btnClear"));
    btnClear->setProperty("DangerButton", QStringLiteral("1"));
    btnCancel = new QPushButton(ClearRecordTexts::tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("pushButton_2"));
    buttons->addWidget(btnClear);
    buttons->addWidget(btnCancel);
    outer->addLayout(buttons);
}

void ClearRecordDialog::tell(const QString& message)
{
    messenger()(this, tr("Clear record"), message);
}

void ClearRecordDialog::onClear()
{
    if (!cboxClearShotHistory->isChecked() && !cboxClearShotRangeHistory->isChecked() &&
        !cboxClearPinHistory->isChecked() && !cboxClearPinOnScreen->isChecked()) {
        tell(tr("Please select the record to be deleted"));
        return;
    }
    bool allCleared = true;
    if (cboxClearShotHistory->isChecked()) {
        ScreenshotHistory::instance().clear();
    }
    if (cboxClearShotRangeHistory->isChecked()) {
        ShotRectHistory::instance()->clear();
    }
    if (cboxClearPinHistory->isChecked()) {
        allCleared = PinRecordClearing::instance().clearPinHistory() && allCleared;
    }
    if (cboxClearPinOnScreen->isChecked()) {
        allCleared = PinRecordClearing::instance().clearPinsOnScreen() && allCleared;
    }
    QPointer<ClearRecordDialog> self(this);
    if (!allCleared) {
        // Never claim success for a record that is still there.
        qWarning() << "[ClearRecordDialog::onClear] some records could not be cleared";
        tell(tr("Some records could not be cleared"));
        return;
    }
    tell(tr("Clear record success"));
    if (self) {
        accept();
    }
}
