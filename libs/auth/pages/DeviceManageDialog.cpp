#include "auth/pages/DeviceManageDialog.h"

#include "auth/JuxAuthLogSafe.h"
#include "auth/pages/AuthStyleSheet.h"
#include "auth/pages/DeviceItem.h"
#include "auth/pages/JuxAuthLoadingIndicator.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "style/PixelRatio.h"
#include "widget/DialogBodyScrollArea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QPointer<DeviceManageDialog>& openDialog()
{
    static QPointer<DeviceManageDialog> dialog;
    return dialog;
}
} // namespace

DeviceManageDialog* DeviceManageDialog::current()
{
    return openDialog().data();
}

DeviceManageDialog::DeviceManageDialog(QWidget* parent) : QDialog(parent), m_ratio(getPixelRatio(this))
{
    setObjectName(QStringLiteral("DeviceManageDialog"));
    // With the common window sheet, so the buttons follow the theme as in the other account dialogs.
    JuxAuth::applyAuthStyleSheets(this, {QStringLiteral("DeviceManageDialog.qss")}, true, m_ratio);
    setMinimumSize(designSize());
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);

    auto* layout = new QVBoxLayout(this);
    const int margin = int(16 * m_ratio);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(int(12 * m_ratio));
    setWindowTitle(tr("Device Manage"));

    m_loading = new JuxAuth::LoadingIndicator(this);
    m_loading->setSize(int(40 * m_ratio));
    layout->addWidget(m_loading, 0, Qt::AlignHCenter);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("deviceManageScrollArea"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_listContainer = new QWidget(m_scrollArea);
    m_listContainer->setObjectName(QStringLiteral("deviceListContainer"));
    m_listLayout = new QVBoxLayout(m_listContainer);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(int(12 * m_ratio));
    m_listLayout->addStretch();
    m_scrollArea->setWidget(m_listContainer);
    layout->addWidget(m_scrollArea, 1);

    auto* buttons = new QHBoxLayout();
    auto* closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setMinimumWidth(int(100 * m_ratio));
    buttons->addStretch();
    buttons->addWidget(closeButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    JuxNetwork::GetParams params;
    params.api = QStringLiteral("GetLoginSessionList");
    params.timeoutMs = 30000;
    params.checkJsonError = true;
    if (JuxNetworkReply* reply = JuxNetwork::instance()->get(params, this)) {
        connect(reply, &JuxNetworkReply::replyFinished, this, &DeviceManageDialog::onListReply);
        connect(reply, &JuxNetworkReply::replyError, this, &DeviceManageDialog::onListError);
    } else {
        onListError(tr("Request could not be sent"));
    }

    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    if (DeviceManageDialog* previous = openDialog()) {
        previous->close();
    }
    openDialog() = this;
}

void DeviceManageDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitToScreen();
    // Again once the window manager has framed and placed it.
    QTimer::singleShot(0, this, &DeviceManageDialog::fitToScreen);
}

QSize DeviceManageDialog::designSize() const
{
    return QSize(int(466 * m_ratio), int(500 * m_ratio));
}

void DeviceManageDialog::fitToScreen()
{
    const QRect area = DialogBodyScrollArea::availableGeometry(this);
    if (!area.isValid()) {
        return;
    }
    // The window manager's frame once it is known; until then a title bar and thin sides.
    const bool framed = frameGeometry().height() > height();
    const QSize frame = framed ? frameGeometry().size() - size() : QSize(int(8 * m_ratio), int(32 * m_ratio));
    const QSize room = area.size() - frame;
    setMinimumSize(designSize().boundedTo(room));
    if (width() > room.width() || height() > room.height()) {
        resize(size().boundedTo(room));
    }
    if (framed) {
        const QPoint shift = DialogBodyScrollArea::shiftIntoArea(frameGeometry(), area);
        if (!shift.isNull()) {
            move(pos() + shift);
        }
    }
}

DeviceManageDialog::~DeviceManageDialog()
{
    if (openDialog() == this) {
        openDialog() = nullptr;
    }
}

void DeviceManageDialog::onListReply(const QByteArray& body)
{
    showSessions(DeviceSession::parseList(body));
}

void DeviceManageDialog::showSessions(const QVector<DeviceSession>& sessions)
{
    m_pending = sessions;
    m_nextPending = 0;
    // The list stays hidden while its rows come in, so it is laid out once, when complete; the
    // spinner turns meanwhile.
    m_scrollArea->hide();
    m_loading->show();
    addPendingRows();
}

void DeviceManageDialog::addPendingRows()
{
    // A few dozen rows per event-loop turn, each styled as it is made: a list of thousands of
    // sessions fills in while the dialog keeps answering, instead of freezing for seconds.
    const int end = qMin(m_nextPending + kRowsPerTurn, m_pending.size());
    for (; m_nextPending < end; ++m_nextPending) {
        auto* item = new DeviceItem(m_pending.at(m_nextPending), m_listContainer);
        item->ensurePolished();
        m_listLayout->insertWidget(m_listLayout->count() - 1, item);
        connect(item, &DeviceItem::deviceDeleted, this, [this, item] {
            m_listLayout->removeWidget(item);
            item->deleteLater();
        });
    }
    if (m_nextPending < m_pending.size()) {
        QTimer::singleShot(0, this, &DeviceManageDialog::addPendingRows);
        return;
    }
    qInfo().noquote() << "[DeviceManageDialog::addPendingRows] rows=" << m_pending.size();
    m_pending.clear();
    m_nextPending = 0;
    m_loading->hide();
    m_scrollArea->show();
}

void DeviceManageDialog::onListError(const QString& error)
{
    m_loading->hide();
    qWarning().noquote() << "[DeviceManageDialog::onListError] List request failed:"
                         << JuxAuth::redactTextForLog(error);
    m_errorLabel = new QLabel(m_listContainer);
    m_errorLabel->setObjectName(QStringLiteral("deviceListError"));
    m_errorLabel->setTextFormat(Qt::PlainText);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setStyleSheet(QStringLiteral("color: #ff0000;"));
    m_errorLabel->setText(tr("Failed to load device list: %1").arg(error));
    m_listLayout->insertWidget(0, m_errorLabel);
}
