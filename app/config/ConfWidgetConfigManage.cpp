#include "config/ConfWidgetConfigManage.h"

#include "config/ConfSync.h"
#include "config/ConfigExportImport.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfigurationWindow.h"
#include "notification/JuxMsgBox.h"
#include "notification/JuxToastsMessage.h"
#include "utils/JuxLocalStorage.h"
#include "widget/DialogUtils.h"
#include "widget/JuxFlowLayout.h"
#include "widget/SaveFileFormatDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ZuvConf {

namespace {

const QString kNoAskKey = QStringLiteral("ExportConfigNoAsk");
const QString kSyncKey = QStringLiteral("SyncConfig");
const QString kFileName = QStringLiteral("Velmo.juxconf");
const char* const kFilter = QT_TRANSLATE_NOOP("ZuvConf::ConfWidgetConfigManage", "Velmo Settings (*.juxconf)");

const ConfWidgetConfigManage::Interaction* gInteraction = nullptr;

bool realExportReminder(QWidget* parent)
{
    JuxMsgBox box(parent);
    box.setTitle(ConfWidgetConfigManage::tr("Export Reminder"));
    box.setMessage(ConfWidgetConfigManage::tr(
        "The exported configuration will not include the following sensitive information:\n"
        "Translation API, Image save path"));
    box.setNotAskAgainVisible(true);
    box.setNotAskAgainText(ConfWidgetConfigManage::tr("Don't ask again"));
    box.setButton(JuxMsgBox::ButtonConfirm, ConfWidgetConfigManage::tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
    return box.isNotAskAgain();
}

QString realAskExportFile(QWidget* parent)
{
    return GetSaveFileWithFormatByDialog(parent, ConfWidgetConfigManage::tr("Export Configuration"),
                                         kFileName, {ConfWidgetConfigManage::tr(kFilter)}, 0)
        .path;
}

QString realAskImportFile(QWidget* parent)
{
    return GetOpenFileNameByDialog(parent, ConfWidgetConfigManage::tr("Import Configuration"), kFileName,
                                   ConfWidgetConfigManage::tr(kFilter), nullptr, {});
}

void realToast(QWidget* parent, int type, const QString& text)
{
    JuxToastsMessage::showMessage(ConfWidgetConfigManage::toastParams(type, text), parent);
}

bool exportReminder(QWidget* parent)
{
    return gInteraction ? gInteraction->exportReminder(parent) : realExportReminder(parent);
}

QString askExportFile(QWidget* parent)
{
    return gInteraction ? gInteraction->askExportFile(parent) : realAskExportFile(parent);
}

QString askImportFile(QWidget* parent)
{
    return gInteraction ? gInteraction->askImportFile(parent) : realAskImportFile(parent);
}

void toast(QWidget* parent, int type, const QString& text)
{
    if (gInteraction) {
        gInteraction->toast(parent, type, text);
    } else {
        realToast(parent, type, text);
    }
}

void refreshOpenWindowLabels()
{
    if (ConfigurationWindow* window = ConfigurationWindow::instance()) {
        window->refreshConfigItemLabels();
    }
}

} // namespace

JuxToastsMessage::Params ConfWidgetConfigManage::toastParams(int type, const QString& text)
{
    JuxToastsMessage::Params params;
    params.type = type;
    params.text = text;
    // A failure says why and names the file: long enough to read it, and a glyph to close it.
    const bool failure = type == JuxToastsMessage::ToastError;
    params.displayTime = failure ? qMax(2000, JuxToastsMessage::readingTimeMs(text)) : 2000;
    params.showCloseButton = failure;
    return params;
}

void ConfWidgetConfigManage::setInteractionForTest(const Interaction* interaction)
{
    gInteraction = interaction;
}

ConfWidgetConfigManage::ConfWidgetConfigManage(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
{
    // The page's whole width: a row the page aligns at its hint's width gets a height measured for
    // the column's width, which cuts the wrapped state line.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(int(8 * mPixelRatio));

    auto* syncFrame = new QFrame(this);
    syncFrame->setObjectName(QStringLiteral("widConfigSync"));
    auto* syncLayout = new QVBoxLayout(syncFrame);
    syncLayout->setObjectName(QStringLiteral("verticalLayout"));
    syncLayout->setContentsMargins(0, 0, 0, 0);
    // The lines wrap where a longer language makes them wider than the page.
    auto* syncRow = new JuxFlowLayout;
    syncRow->setObjectName(QStringLiteral("horizontalLayout"));
    mChkSync = new QCheckBox(syncFrame);
    mChkSync->setObjectName(QStringLiteral("chkSync"));
    mBtnSync = new QPushButton(syncFrame);
    mBtnSync->setObjectName(QStringLiteral("btnSync"));
    syncRow->addWidget(mChkSync);
    syncRow->addWidget(mBtnSync);
    syncLayout->addLayout(syncRow);
    mLblState = new QLabel(syncFrame);
    mLblState->setObjectName(QStringLiteral("lblState"));
    mLblState->setAlignment(Qt::AlignCenter);
    mLblState->setWordWrap(true);
    syncLayout->addWidget(mLblState);
    auto* line = new QFrame(syncFrame);
    line->setObjectName(QStringLiteral("SplitLine"));
    line->setProperty("class", QStringLiteral("SplitLine"));
    syncLayout->addWidget(line);
    grid->addWidget(syncFrame, 0, 0, 1, 2);

    mBtnExport = new QPushButton(this);
    mBtnExport->setObjectName(QStringLiteral("btnExport"));
    mBtnImport = new QPushButton(this);
    mBtnImport->setObjectName(QStringLiteral("btnImport"));
    auto* fileRow = new JuxFlowLayout;
    fileRow->addWidget(mBtnExport);
    fileRow->addWidget(mBtnImport);
    grid->addLayout(fileRow, 1, 0, 1, 2);
    mChkNotBold = new QCheckBox(this);
    mChkNotBold->setObjectName(QStringLiteral("chkNonDefaultConfigItemsFontNotBold"));
    grid->addWidget(mChkNotBold, 2, 0, 1, 2);
    retranslateUi();

    mChkSync->setChecked(LocalStorage.get(kSyncKey, true).toBool());
    loadConf();
    connect(mBtnExport, &QPushButton::clicked, this, &ConfWidgetConfigManage::exportConfig);
    connect(mBtnImport, &QPushButton::clicked, this, &ConfWidgetConfigManage::importConfig);
    connect(mChkSync, &QCheckBox::toggled, this, &ConfWidgetConfigManage::onAutoSyncToggled);
    connect(mChkNotBold, &QCheckBox::toggled, this, &ConfWidgetConfigManage::onNonDefaultBoldToggled);
    connect(mBtnSync, &QPushButton::clicked, this, [] {
        if (ConfSync::instance()->state() == ConfSync::Idle) {
            ConfSync::instance()->pull();
        }
    });
    connect(ConfSync::instance(), &ConfSync::stateChanged, this, &ConfWidgetConfigManage::refreshSyncState);
    refreshSyncState();
}

ConfigItemWidget* ConfWidgetConfigManage::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetConfigManage(item, parent);
}

QString ConfWidgetConfigManage::notBoldKey() const
{
    return mItem->getFullName() + QStringLiteral(".NonDefaultConfigItemsFontNotBold");
}

void ConfWidgetConfigManage::retranslateUi()
{
    mChkSync->setText(QCoreApplication::translate("ConfigManage", "Automatic Sync Configuration"));
    mBtnExport->setText(QCoreApplication::translate("ConfigManage", "Export Configuration"));
    mBtnImport->setText(QCoreApplication::translate("ConfigManage", "Import Configuration"));
    mChkNotBold->setText(
        QCoreApplication::translate("ConfigManage", "Do not bold non-default configuration items"));
    mBtnSync->setText(QCoreApplication::translate("ConfigManage", "Sync now"));
    mLblState->setText(
        QCoreApplication::translate("ConfigManage", "Configuration synchronization successful"));
}

void ConfWidgetConfigManage::loadConf()
{
    const QSignalBlocker blocker(mChkNotBold);
    mChkNotBold->setChecked(ConfStorage::instance()->get<bool>(notBoldKey()));
}

void ConfWidgetConfigManage::exportConfig()
{
    if (!LocalStorage.contains(kNoAskKey)) {
        if (exportReminder(this)) {
            LocalStorage.set(kNoAskKey, true);
            LocalStorage.save();
        }
    }
    // The file holds the configuration format only: any other name gets its suffix.
    const QString path = SaveFileFormats::resolve(askExportFile(this), {tr(kFilter)}, 0).path;
    if (path.isEmpty()) {
        return;
    }
    QString failure;
    if (ConfigExportImport::exportToFile(path, &failure)) {
        toast(this, JuxToastsMessage::ToastSuccess, tr("Export configuration successful"));
    } else {
        toast(this, JuxToastsMessage::ToastError,
              tr("Export configuration failed") + QStringLiteral("\n") + failure);
    }
}

void ConfWidgetConfigManage::importConfig()
{
    const QString path = askImportFile(this);
    if (path.isEmpty()) {
        return;
    }
    if (!ConfigExportImport::importFromFile(path)) {
        toast(this, JuxToastsMessage::ToastError, tr("Import configuration failed"));
        return;
    }
    loadConf();
    refreshOpenWindowLabels();
    toast(this, JuxToastsMessage::ToastSuccess, tr("Import configuration successful"));
}

void ConfWidgetConfigManage::onAutoSyncToggled(bool on)
{
    LocalStorage.set(kSyncKey, on);
}

void ConfWidgetConfigManage::onNonDefaultBoldToggled(bool on)
{
    ConfStorage::instance()->set(notBoldKey(), on);
    refreshOpenWindowLabels();
}

void ConfWidgetConfigManage::refreshSyncState()
{
    const ConfSync* sync = ConfSync::instance();
    const bool idle = sync->state() == ConfSync::Idle;
    mBtnSync->setText(idle ? tr("Sync") : tr("Syncing"));
    mBtnSync->setEnabled(idle);
    const QDateTime last = sync->lastSyncTime();
    mLblState->setVisible(last.isValid());
    if (!last.isValid()) {
        return;
    }
    const QString when = last.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    mLblState->setText(sync->lastError().isEmpty()
                           ? tr("Last sync successful at: %1").arg(when)
                           : tr("Last sync failed at: %1, %2").arg(when, sync->lastError()));
}

} // namespace ZuvConf
