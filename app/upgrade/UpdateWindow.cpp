#include "upgrade/UpdateWindow.h"

#include "download/JuxDownload.h"
#include "download/JuxDownloadItem.h"
#include "notification/JuxMsgBox.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "upgrade/JuxUpgrade.h"
#include "utils/GeometryUtils.h"
#include "utils/JuxVersion.h"
#include "utils/ShownText.h"

#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kMaxNotesChars = 64 * 1024;

UpdateWindow::MessageBoxFunction& messageBoxFunction()
{
    static UpdateWindow::MessageBoxFunction function = [](QMessageBox::Icon icon, const QString& title,
                                                          const QString& text,
                                                          QMessageBox::StandardButtons buttons) {
        return icon == QMessageBox::Warning ? JuxMsgBox::warning(nullptr, title, text, buttons)
                                            : JuxMsgBox::information(nullptr, title, text, buttons);
    };
    return function;
}

QPushButton* button(const char* objectName, const QString& text)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(objectName));
    return b;
}

} // namespace

void UpdateWindow::setMessageBoxFunction(MessageBoxFunction function)
{
    messageBoxFunction() = std::move(function);
}

UpdateWindow::UpdateWindow(JuxUpgrade* upgrade, QWidget* parent) : QDialog(parent), m_upgrade(upgrade)
{
    setObjectName(QStringLiteral("UpdateDialog"));
    setWindowTitle(tr("Velmo Update"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* top = new QHBoxLayout;
    m_logo = new QLabel;
    m_logo->setObjectName(QStringLiteral("lblLogo"));
    m_logo->setPixmap(QPixmap(QStringLiteral(":/icon/AppIcon")));
    m_logo->setScaledContents(true);
    auto* titles = new QVBoxLayout;
    auto* name = new QLabel(QStringLiteral("Velmo"));
    name->setObjectName(QStringLiteral("label_3"));
    QFont nameFont = name->font();
    nameFont.setPointSize(14);
    nameFont.setBold(true);
    name->setFont(nameFont);
    m_oldVersion = new QLabel;
    m_oldVersion->setObjectName(QStringLiteral("lblOldVersion"));
    m_newVersion = new QLabel;
    m_newVersion->setObjectName(QStringLiteral("lblNewVersion"));
    m_newVersion->setStyleSheet(QStringLiteral("color: rgb(0, 170, 0);"));
    QFont bold = m_newVersion->font();
    bold.setBold(true);
    m_newVersion->setFont(bold);
    titles->addWidget(name);
    titles->addWidget(m_oldVersion);
    titles->addWidget(m_newVersion);
    top->addWidget(m_logo);
    top->addLayout(titles);
    layout->addLayout(top);

    auto* question = new QHBoxLayout;
    auto* ask = new QLabel(tr("Velmo is ready for a new version\ndo you want to update it now?"));
    ask->setObjectName(QStringLiteral("label"));
    m_btnDetails = button("btnDetails", tr("Updated details"));
    question->addWidget(ask);
    question->addStretch();
    question->addWidget(m_btnDetails);
    layout->addLayout(question);

    m_desc = new QTextEdit;
    m_desc->setObjectName(QStringLiteral("edtVersionDesc"));
    m_desc->setReadOnly(true);
    layout->addWidget(m_desc);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("pgDownload"));
    m_progress->setValue(0);
    layout->addWidget(m_progress);

    auto* buttons = new QHBoxLayout;
    m_btnSkip = button("btnSkipVersion", tr("Skip this version"));
    m_btnUpdate = button("btnUpdate", tr("Upgrade Now"));
    m_btnUpdate->setFont(bold);
    m_btnUpdate->setProperty("MainButton", QStringLiteral("1"));
    m_btnLater = button("btnUpdateLater", tr("Upgrade Later"));
    m_btnCancel = button("btnCancelUpdate", tr("Cancel Upgrade"));
    buttons->addWidget(m_btnSkip);
    buttons->addStretch();
    buttons->addWidget(m_btnUpdate);
    buttons->addWidget(m_btnLater);
    buttons->addWidget(m_btnCancel);
    layout->addLayout(buttons);

    refreshVersionInfo();

    connect(m_btnUpdate, &QPushButton::clicked, this, &UpdateWindow::onUpgradeNowClicked);
    connect(m_btnSkip, &QPushButton::clicked, this, [this]() {
        m_upgrade->skipCurrentVersion();
        close();
    });
    connect(m_btnDetails, &QPushButton::clicked, this, &UpdateWindow::openDownloadPage);
    connect(m_btnLater, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnCancel, &QPushButton::clicked, this, &UpdateWindow::reject);
    connect(m_upgrade, &JuxUpgrade::sigUpgradeFileReady, this, &UpdateWindow::onUpgradeFileReady);
    connect(m_upgrade, &JuxUpgrade::sigUpgradePlanCanceled, this, &UpdateWindow::onUpgradePlanCanceled);

    m_progress->hide();
    m_btnCancel->hide();

    // Sizes are written for 96 dpi and scaled by the primary screen's ratio.
    const double ratio = getPixelRatio();
    AppleStyleParams style;
    style.pixelRatio = ratio;
    style.withCommonWindowQss = true;
    JuxStyleTheme::instance()->appleStyleTo(this, style);
    m_logo->setFixedSize(int(64 * ratio), int(64 * ratio));
    QSize size(int(480 * ratio), int(540 * ratio));
    if (QScreen* screen = JuxScreenAt(QCursor::pos())) {
        // Within the work area with the window manager's title bar and border: at a high ratio on
        // a small screen the designed size would put the buttons below the screen.
        const QRect area = screen->availableGeometry();
        const int border = QWidget::style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        const QMargins frame(border, QWidget::style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + border, border,
                             border);
        const QSize room = area.marginsRemoved(frame).size();
        if (layout->minimumSize().width() > room.width()) {
            // Too narrow for the buttons side by side (a long language at a high ratio): the
            // details go under the question and Skip on a row of its own; a column of every
            // button would be taller than such a screen.
            question->setDirection(QBoxLayout::TopToBottom);
            buttons->removeWidget(m_btnSkip);
            auto* skipRow = new QHBoxLayout;
            skipRow->addWidget(m_btnSkip);
            skipRow->addStretch();
            layout->insertLayout(layout->indexOf(m_progress) + 1, skipRow);
        }
        size = size.boundedTo(room);
        // A window's place is that of its frame.
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size.grownBy(frame), area).topLeft());
    }
    resize(size);
}

UpdateWindow::~UpdateWindow() = default;

void UpdateWindow::refreshVersionInfo()
{
    const UpgradeVersionInfo& info = m_upgrade->versionInfo();
    m_oldVersion->setText(tr("Version: %1").arg(JuxVersion()));
    m_newVersion->setText(info.type != 0 ? tr("New Version: %1(Beta)").arg(info.version)
                                         : tr("New Version: %1").arg(info.version));
    // Release notes are a page or two; whatever the service sent, the window shows at once.
    const QString notes = ShownText::bounded(info.desc, kMaxNotesChars);
    m_desc->setWordWrapMode(ShownText::wrapModeFor(notes));
    m_desc->setMarkdown(notes);
}

void UpdateWindow::openDownloadPage()
{
    const QString page = m_upgrade->versionInfo().downWebsite;
    // The address comes from the service: only web pages are opened.
    if (!IsWebAddress(page)) {
        qWarning() << "[UpdateWindow::openDownloadPage] The download page is not a web address";
        return;
    }
    QDesktopServices::openUrl(QUrl(page, QUrl::TolerantMode));
}

void UpdateWindow::showChoiceLayout()
{
    m_btnUpdate->show();
    m_btnLater->show();
    m_btnSkip->show();
    m_progress->hide();
    m_btnCancel->hide();
}

void UpdateWindow::showProgressLayout()
{
    m_btnUpdate->hide();
    m_btnLater->hide();
    m_btnSkip->hide();
    m_progress->setValue(0);
    m_progress->show();
    m_btnCancel->show();
}

void UpdateWindow::onUpgradeNowClicked()
{
    const int state = m_upgrade->state();
    if (state == JuxUpgrade::Installing) {
        close();
        return;
    }
    if (state == JuxUpgrade::Downloaded || state == JuxUpgrade::Scheduled) {
        m_upgradeRequested = true;
        startInstall();
        return;
    }
    if (state != JuxUpgrade::Failed && state != JuxUpgrade::Downloading && state != JuxUpgrade::Known) {
        return;
    }
    m_upgradeRequested = true;
    showProgressLayout();
    if (state != JuxUpgrade::Downloading && !m_upgrade->startDownload()) {
        onDownloadFinished(false);
        return;
    }
    JuxDownloadItem* task = JuxDownload::getInstance()->downloadItem(QStringLiteral("JuxUpgrade"));
    if (!task) {
        onDownloadFinished(false);
        return;
    }
    m_progress->setMaximum(100);
    connect(task, &JuxDownloadItem::sigDownloadProgress, m_progress, &QProgressBar::setValue,
            Qt::UniqueConnection);
    connect(task, &JuxDownloadItem::sigDownloadFinished, this, &UpdateWindow::onDownloadFinished,
            Qt::UniqueConnection);
    if (task->getStatus() == JuxDownloadItem::Failed || state == JuxUpgrade::Failed) {
        onDownloadFinished(false);
    }
}

void UpdateWindow::onDownloadFinished(bool success)
{
    if (success) {
        return;
    }
    m_btnUpdate->setEnabled(true);
    m_upgradeRequested = false;
    showChoiceLayout();
    auto* task = qobject_cast<JuxDownloadItem*>(sender());
    if (!task) {
        task = JuxDownload::getInstance()->downloadItem(QStringLiteral("JuxUpgrade"));
    }
    QString error = tr("Unknown error");
    if (task) {
        disconnect(task, nullptr, this, nullptr);
        disconnect(task, nullptr, m_progress, nullptr);
        error = task->getError();
    }
    const auto answer = messageBoxFunction()(
        QMessageBox::Warning, tr("Download failed"),
        QStringLiteral("%1\n%2").arg(error, tr("Whether to open the page for manual download.")),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        openDownloadPage();
    }
}

void UpdateWindow::onUpgradeFileRejected(const QString& reason)
{
    m_btnUpdate->setEnabled(true);
    m_upgradeRequested = false;
    showChoiceLayout();
    if (JuxDownloadItem* task = JuxDownload::getInstance()->downloadItem(QStringLiteral("JuxUpgrade"))) {
        disconnect(task, nullptr, this, nullptr);
        disconnect(task, nullptr, m_progress, nullptr);
    }
    messageBoxFunction()(QMessageBox::Warning, tr("Update refused"), reason, QMessageBox::Ok);
}

void UpdateWindow::onUpgradeFileReady()
{
    if (!m_upgradeRequested) {
        return;
    }
    m_btnUpdate->setEnabled(true);
    m_progress->setValue(m_progress->maximum());
    QTimer::singleShot(10, this, [this]() {
        auto ready = [this]() {
            const int state = m_upgrade->state();
            return m_upgradeRequested && (state == JuxUpgrade::Downloaded || state == JuxUpgrade::Scheduled);
        };
        if (!ready()) {
            return;
        }
        messageBoxFunction()(QMessageBox::Information, tr("Download finished"),
                             tr("Velmo will be temporarily closed for software updates"), QMessageBox::Ok);
        if (ready()) {
            startInstall();
        }
    });
}

void UpdateWindow::startInstall()
{
    if (m_upgrade->startInstall()) {
        close();
        return;
    }
    m_upgradeRequested = false;
    showChoiceLayout();
    messageBoxFunction()(QMessageBox::Warning, tr("Update failed"),
                         tr("Failed to start the software update. Please try again."), QMessageBox::Ok);
}

void UpdateWindow::onUpgradePlanCanceled()
{
    m_upgradeRequested = false;
    showChoiceLayout();
    hide();
}

void UpdateWindow::reject()
{
    if (m_upgradeRequested && m_upgrade->state() != JuxUpgrade::Installing) {
        m_upgradeRequested = false;
        m_upgrade->cancelUpgradePlan();
    }
    m_upgradeRequested = false;
    QDialog::reject();
}
