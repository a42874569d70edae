#include "config/pages/ConfWidgetNetworkProxy.h"

#include "config/NetworkProxyVerifier.h"
#include "configuration/ConfDialogs.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxFlowLayout.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>

namespace ZuvConf {

namespace ConfWidgetNetworkProxyImpl {

// The texts' context, where lupdate can see it.
struct NetworkProxyTexts
{
    Q_DECLARE_TR_FUNCTIONS(NetworkProxyConfig)
};

bool needsCheck(int type)
{
    return type == QNetworkProxy::Socks5Proxy || type == QNetworkProxy::HttpProxy;
}

} // namespace ConfWidgetNetworkProxyImpl

ConfigItemWidget* ConfWidgetNetworkProxy::create(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetNetworkProxy(item, parent);
}

ConfWidgetNetworkProxy::ConfWidgetNetworkProxy(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
    , mLblType(new QLabel(this))
    , mCmbType(new JuxComboBox(this))
    , mLblHost(new QLabel(this))
    , mEdtHost(new QLineEdit(this))
    , mLblPort(new QLabel(this))
    , mEdtPort(new QLineEdit(this))
    , mBtnVerify(new QPushButton(this))
    , mLblUsername(new QLabel(this))
    , mEdtUsername(new QLineEdit(this))
    , mLblPassword(new QLabel(this))
    , mEdtPassword(new QLineEdit(this))
    , mLblVerify(new QLabel(this))
{
    setObjectName(QStringLiteral("NetworkProxyConfig"));
    mCmbType->setObjectName(QStringLiteral("cmbType"));
    mEdtHost->setObjectName(QStringLiteral("edtHost"));
    mEdtPort->setObjectName(QStringLiteral("edtPort"));
    mBtnVerify->setObjectName(QStringLiteral("btnVerify"));
    mEdtUsername->setObjectName(QStringLiteral("edtUsername"));
    mEdtPassword->setObjectName(QStringLiteral("edtPassword"));
    mLblVerify->setObjectName(QStringLiteral("lblVerify"));
    mCmbType->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    mEdtPort->setMaximumWidth(80);
    mEdtPort->setMaxLength(5);
    mEdtUsername->setClearButtonEnabled(true);
    mEdtPassword->setClearButtonEnabled(true);
    mLblVerify->setWordWrap(true);
    mLblVerify->setStyleSheet(QStringLiteral("color:red;"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Type, host, port and the check wrap where the page is narrow; each field beside its name.
    auto* first = new JuxFlowLayout;
    first->addWidget(mCmbType);
    for (const auto& field :
         {std::make_pair(static_cast<QWidget*>(mLblHost), static_cast<QWidget*>(mEdtHost)),
          std::make_pair(static_cast<QWidget*>(mLblPort), static_cast<QWidget*>(mEdtPort))}) {
        auto* pair = new QHBoxLayout;
        pair->addWidget(field.first);
        pair->addWidget(field.second);
        first->addItem(pair);
    }
    first->addWidget(mBtnVerify);
    grid->addWidget(mLblType, 0, 0);
    grid->addLayout(first, 0, 1);
    grid->addWidget(mLblUsername, 1, 0);
    grid->addWidget(mEdtUsername, 1, 1);
    grid->addWidget(mLblPassword, 2, 0);
    grid->addWidget(mEdtPassword, 2, 1);
    grid->addWidget(mLblVerify, 3, 0, 1, 2);

    mCmbType->addItem(QString(), int(QNetworkProxy::DefaultProxy));
    mCmbType->addItem(QString(), int(QNetworkProxy::NoProxy));
    mCmbType->addItem(QString(), int(QNetworkProxy::Socks5Proxy));
    mCmbType->addItem(QString(), int(QNetworkProxy::HttpProxy));
    retranslateUi();
    // The row offers no way to enter them; stored values are loaded and stored again.
    for (QWidget* w : {static_cast<QWidget*>(mLblUsername), static_cast<QWidget*>(mEdtUsername),
                       static_cast<QWidget*>(mLblPassword), static_cast<QWidget*>(mEdtPassword)}) {
        w->hide();
    }
    loadConf();
    connect(mBtnVerify, &QPushButton::clicked, this, &ConfWidgetNetworkProxy::onVerifyClicked);
}

void ConfWidgetNetworkProxy::retranslateUi()
{
    mLblType->setText(ConfWidgetNetworkProxyImpl::NetworkProxyTexts::tr("Proxy type:"));
    mLblHost->setText(ConfWidgetNetworkProxyImpl::NetworkProxyTexts::tr("Host:"));
    mLblPort->setText(ConfWidgetNetworkProxyImpl::NetworkProxyTexts::tr("Port:"));
    if (!mCheckRunning) {
        mBtnVerify->setText(ConfWidgetNetworkProxyImpl::NetworkProxyTexts::tr("Verification"));
    }
    mLblUsername->setText(ConfWidgetNetworkProxyImpl::NetworkProxyTexts::tr("Username:"));
    mLblPassword->setText(ConfWidgetNetworkProxyImpl::NetworkProxyTexts::tr("Password:"));
    mLblVerify->setText(ConfWidgetNetworkProxyImpl::NetworkProxyTexts::tr(
        "Please click the verification button, it will take effect only after verification is passed"));
    const struct
    {
        int type;
        const char* text;
    } items[] = {{QNetworkProxy::DefaultProxy, QT_TR_NOOP("Use system proxy")},
                 {QNetworkProxy::NoProxy, QT_TR_NOOP("No proxy")},
                 {QNetworkProxy::Socks5Proxy, QT_TR_NOOP("Socks5")},
                 {QNetworkProxy::HttpProxy, QT_TR_NOOP("HTTP")}};
    for (const auto& entry : items) {
        const int index = mCmbType->findData(entry.type);
        if (index >= 0) {
            mCmbType->setItemText(index, tr(entry.text));
        }
    }
}

void ConfWidgetNetworkProxy::loadConf()
{
    const NetworkProxyConfig config =
        NetworkProxyConfig::fromJson(ConfStorage::instance()->get<QString>(mItem->getFullName()));
    const int index = mCmbType->findData(config.type);
    {
        const QSignalBlocker blockType(mCmbType);
        mCmbType->setCurrentIndex(index < 0 ? 0 : index);
    }
    const QSignalBlocker blockHost(mEdtHost);
    const QSignalBlocker blockPort(mEdtPort);
    const QSignalBlocker blockUser(mEdtUsername);
    const QSignalBlocker blockPassword(mEdtPassword);
    mEdtHost->setText(config.host);
    mEdtPort->setText(config.port > 0 && config.port <= 65535 ? QString::number(config.port) : QString());
    mEdtUsername->setText(config.username);
    mEdtPassword->setText(config.password);
    setProxyFieldsEnabled(ConfWidgetNetworkProxyImpl::needsCheck(mCmbType->currentData().toInt()));
    mLblVerify->hide();
    if (!mSignalsConnected) {
        mSignalsConnected = true;
        connect(mCmbType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &ConfWidgetNetworkProxy::onProxyTypeChanged);
        for (QLineEdit* edit : {mEdtHost, mEdtPort, mEdtUsername, mEdtPassword}) {
            connect(edit, &QLineEdit::textChanged, this, &ConfWidgetNetworkProxy::onFormEdited);
        }
    }
    refreshLabelState();
}

NetworkProxyConfig ConfWidgetNetworkProxy::proxyConfigFromForm() const
{
    NetworkProxyConfig config;
    config.type = mCmbType->currentData().toInt();
    config.host = mEdtHost->text();
    bool ok = false;
    const int port = mEdtPort->text().toInt(&ok);
    config.port = ok && port >= 1 && port <= 65535 ? port : 0;
    config.username = mEdtUsername->text();
    config.password = mEdtPassword->text();
    return config;
}

void ConfWidgetNetworkProxy::setProxyFieldsEnabled(bool enabled)
{
    mEdtHost->setEnabled(enabled);
    mEdtPort->setEnabled(enabled);
    mEdtUsername->setEnabled(enabled);
    mEdtPassword->setEnabled(enabled);
    mBtnVerify->setEnabled(enabled && !mCheckRunning);
}

bool ConfWidgetNetworkProxy::sameRecord(const NetworkProxyConfig& a, const NetworkProxyConfig& b)
{
    return a.type == b.type && a.host == b.host && a.port == b.port && a.username == b.username &&
           a.password == b.password;
}

void ConfWidgetNetworkProxy::store(const NetworkProxyConfig& config)
{
    const QString key = mItem->getFullName();
    // The password is sealed afresh each time, so compare the records, not the texts.
    const NetworkProxyConfig stored = NetworkProxyConfig::fromJson(ConfStorage::instance()->get<QString>(key));
    const bool storedBefore = !ConfStorage::instance()->get<QString>(key).isEmpty();
    if (!storedBefore || !sameRecord(stored, config)) {
        ConfStorage::instance()->set(key, config.toJson());
    }
    refreshLabelState();
}

void ConfWidgetNetworkProxy::onProxyTypeChanged(int index)
{
    const int type = mCmbType->itemData(index).toInt();
    const bool check = ConfWidgetNetworkProxyImpl::needsCheck(type);
    setProxyFieldsEnabled(check);
    if (check) {
        mLblVerify->show();
        return;
    }
    store(proxyConfigFromForm());
    mLblVerify->hide();
}

void ConfWidgetNetworkProxy::onFormEdited()
{
    mLblVerify->show();
}

void ConfWidgetNetworkProxy::onVerifyClicked()
{
    const NetworkProxyConfig config = proxyConfigFromForm();
    if (config.port == 0 || config.host.trimmed().isEmpty()) {
        qInfo().noquote() << "[ConfWidgetNetworkProxy::onVerifyClicked] refused: no host or port out of range";
        ConfDialogs::current().question(this, tr("Verification"),
                                        tr("Verification failed:\n%1")
                                            .arg(tr("Enter a host and a port from 1 to 65535.")),
                                        1, {tr("OK")}, {ConfDialogs::RolePlain});
        return;
    }
    delete mVerifier;
    mChecking = config;
    mVerifier = new NetworkProxyVerifier(config, this);
    mCheckRunning = true;
    mBtnVerify->setEnabled(false);
    mBtnVerify->setText(tr("Verifying..."));
    connect(mVerifier, &NetworkProxyVerifier::sigVerified, this, &ConfWidgetNetworkProxy::onVerified);
    mVerifier->verify();
}

void ConfWidgetNetworkProxy::onVerified(bool success, const QString& error)
{
    // The verifier stays until the next check or the row's end.
    if (sender() != mVerifier) {
        return;
    }
    mCheckRunning = false;
    mBtnVerify->setText(tr("Verify"));
    mBtnVerify->setEnabled(ConfWidgetNetworkProxyImpl::needsCheck(mCmbType->currentData().toInt()));
    if (success) {
        qInfo().noquote() << "[ConfWidgetNetworkProxy::onVerified] proxy type" << mChecking.type << "passed";
        store(mChecking);
        // An edit made during the check is not what passed.
        mLblVerify->setVisible(!sameRecord(proxyConfigFromForm(), mChecking));
        ConfDialogs::current().question(this, tr("Verification"), tr("Verification passed"), 0, {tr("OK")},
                                        {ConfDialogs::RoleMain});
    } else {
        qInfo().noquote() << "[ConfWidgetNetworkProxy::onVerified] proxy check failed";
        ConfDialogs::current().question(this, tr("Verification"), tr("Verification failed:\n%1").arg(error), 1,
                                        {tr("OK")}, {ConfDialogs::RolePlain});
    }
}

} // namespace ZuvConf
