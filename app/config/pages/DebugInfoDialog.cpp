#include "config/pages/DebugInfoDialog.h"

#include "config/pages/DebugDialog.h"
#include "download/JuxDownload.h"
#include "download/JuxDownloadItem.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace DebugInfoDialogImpl {

QPointer<DebugInfoDialog>& instance()
{
    static QPointer<DebugInfoDialog> dialog;
    return dialog;
}

} // namespace DebugInfoDialogImpl

void showDebugInfoDialog()
{
    QPointer<DebugInfoDialog>& dialog = DebugInfoDialogImpl::instance();
    if (!dialog) {
        dialog = new DebugInfoDialog(nullptr);
        QObject::connect(dialog, &QDialog::finished, [] { DebugInfoDialogImpl::instance() = nullptr; });
        dialog->show();
    }
    dialog->raise();
    dialog->activateWindow();
}

DebugInfoDialog* DebugInfoDialog::current()
{
    return DebugInfoDialogImpl::instance();
}

DebugInfoDialog::DebugInfoDialog(QWidget* parent)
    : QDialog(parent)
    , mTabs(new QTabWidget(this))
    , mTextScreenInfo(new QTextBrowser)
    , mBtnCopy(new QPushButton)
    , mTable(new QTableWidget)
    , mBtnCrash(new QPushButton)
{
    setObjectName(QStringLiteral("DebugInfoDialog"));
    mTabs->setObjectName(QStringLiteral("tabWidget"));
    mTextScreenInfo->setObjectName(QStringLiteral("textScreenInfo"));
    mBtnCopy->setObjectName(QStringLiteral("btnCopyScreenInfo"));
    mTable->setObjectName(QStringLiteral("tableDownloadTasks"));
    mBtnCrash->setObjectName(QStringLiteral("btnTriggerCrash"));

    auto* screenTab = new QWidget;
    screenTab->setObjectName(QStringLiteral("tab"));
    auto* screenLayout = new QVBoxLayout(screenTab);
    screenLayout->setContentsMargins(0, 0, 0, 0);
    screenLayout->addWidget(mTextScreenInfo);
    screenLayout->addWidget(mBtnCopy);
    auto* taskTab = new QWidget;
    taskTab->setObjectName(QStringLiteral("tabDownloadTasks"));
    auto* taskLayout = new QVBoxLayout(taskTab);
    taskLayout->setContentsMargins(0, 0, 0, 0);
    taskLayout->addWidget(mTable);
    auto* otherTab = new QWidget;
    otherTab->setObjectName(QStringLiteral("tabOther"));
    auto* otherLayout = new QVBoxLayout(otherTab);
    otherLayout->addWidget(mBtnCrash);
    otherLayout->addStretch(1);
    mTabs->addTab(screenTab, tr("Screen Info"));
    mTabs->addTab(taskTab, tr("Download Tasks"));
    mTabs->addTab(otherTab, tr("Other"));
    mTabs->setCurrentIndex(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTabs);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setWindowTitle(tr("Debug Information"));
    mBtnCopy->setText(tr("Copy Screen Information"));
    mBtnCrash->setText(tr("Trigger Crash"));
    mTable->setColumnCount(2);
    mTable->setHorizontalHeaderLabels({tr("Task Name"), tr("Progress")});
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setAlternatingRowColors(true);
    mTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    mTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    mTable->verticalHeader()->hide();

    const double ratio = getPixelRatio(QCursor::pos());
    resize(int(500 * ratio), int(350 * ratio));
    // The theme's window, text and table colours (empty parameters applied no sheet at all).
    JuxStyleTheme::instance()->appleCommonStyleTo(this);
    setAttribute(Qt::WA_DeleteOnClose);
    mTextScreenInfo->setPlainText(JuxScreenManager::instance()->toString());

    connect(mBtnCopy, &QPushButton::clicked, this, &DebugInfoDialog::copyScreenInfo);
    connect(mBtnCrash, &QPushButton::clicked, this, [] { makeTestCrash(); });
    refreshDownloadTasks();
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &DebugInfoDialog::refreshDownloadTasks);
    timer->start(500);
}

DebugInfoDialog::~DebugInfoDialog() = default;

void DebugInfoDialog::refreshDownloadTasks()
{
    int row = 0;
    for (JuxDownloadItem* task : JuxDownload::getInstance()->downloadItems()) {
        if (!task || task->getStatus() != JuxDownloadItem::Downloading) {
            continue;
        }
        if (row >= mTable->rowCount()) {
            mTable->insertRow(row);
        }
        QTableWidgetItem* name = mTable->item(row, 0);
        if (!name) {
            name = new QTableWidgetItem;
            mTable->setItem(row, 0, name);
        }
        name->setText(task->getTaskName());
        auto* bar = qobject_cast<QProgressBar*>(mTable->cellWidget(row, 1));
        if (!bar) {
            bar = new QProgressBar(mTable);
            bar->setAlignment(Qt::AlignCenter);
            mTable->setCellWidget(row, 1, bar);
        }
        if (!task->hasKnownTotalSize()) {
            bar->setRange(0, 0);
        } else {
            bar->setRange(0, 100);
            bar->setValue(task->getProgressPercent());
        }
        ++row;
    }
    mTable->setRowCount(row);
}

void DebugInfoDialog::copyScreenInfo()
{
    QApplication::clipboard()->setText(mTextScreenInfo->toPlainText());
    mBtnCopy->setText(tr("Copied"));
    QTimer::singleShot(2000, this, [this] { mBtnCopy->setText(tr("Copy Screen Information")); });
}
