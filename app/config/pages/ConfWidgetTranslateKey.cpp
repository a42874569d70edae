#include "config/pages/ConfWidgetTranslateKey.h"

#include "configuration/ConfDialogs.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "base/seams/TranslationSeam.h"
#include "notification/JuxMsgBox.h"
#include "translation/TranslateKeyData.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxMetaDataClass.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxFlowLayout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace ZuvConf {

namespace ConfWidgetTranslateKeyImpl {

const ConfWidgetTranslateKey::ScopeTip* gScopeTip = nullptr;
const QString kDontAskKey = QStringLiteral("Translate.CustomApiKeyScopeTip.DontAskAgain");

// The texts' context, where lupdate can see it.
struct TranslateKeyTexts
{
    Q_DECLARE_TR_FUNCTIONS(TranslateKeyConfig)
};

bool realScopeTip(QWidget* parent)
{
    JuxMsgBox box(parent);
    box.setTitle(ConfWidgetTranslateKey::tr("Tip"));
    box.setMessage(ConfWidgetTranslateKey::tr("Only image-to-image translation uses the custom API key. "
                                              "Image-to-text translation still uses the cloud service "
                                              "provided by Velmo."));
    box.setNotAskAgainVisible(true);
    box.setNotAskAgainText(ConfWidgetTranslateKey::tr("Don't ask again"));
    box.setButton(JuxMsgBox::ButtonConfirm, ConfWidgetTranslateKey::tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
    return box.isNotAskAgain();
}

} // namespace ConfWidgetTranslateKeyImpl

void ConfWidgetTranslateKey::setScopeTipForTest(const ScopeTip* tip)
{
    ConfWidgetTranslateKeyImpl::gScopeTip = tip;
}

ConfigItemWidget* ConfWidgetTranslateKey::create(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetTranslateKey(item, parent);
}

ConfWidgetTranslateKey::ConfWidgetTranslateKey(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
    , mLblService(new QLabel(this))
    , mCmbService(new JuxComboBox(this))
    , mChkCustomKey(new QCheckBox(this))
    , mLblDoc(new QLabel(this))
    , mLblId(new QLabel(this))
    , mEdtId(new QLineEdit(this))
    , mLblKey(new QLabel(this))
    , mEdtKey(new QLineEdit(this))
    , mBtnVerify(new QPushButton(this))
{
    setObjectName(QStringLiteral("TranslateKeyConfig"));
    mCmbService->setObjectName(QStringLiteral("cmbService"));
    mChkCustomKey->setObjectName(QStringLiteral("chkCustomApiKey"));
    mLblDoc->setObjectName(QStringLiteral("lblDoc"));
    mEdtId->setObjectName(QStringLiteral("edtID"));
    mEdtKey->setObjectName(QStringLiteral("edtKey"));
    mBtnVerify->setObjectName(QStringLiteral("btnVerify"));
    mCmbService->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    mEdtId->setClearButtonEnabled(true);
    mEdtKey->setClearButtonEnabled(true);
    mEdtKey->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    mLblDoc->setOpenExternalLinks(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // The service, the own-key switch and the tutorial link wrap where the page is narrow.
    auto* serviceRow = new JuxFlowLayout;
    serviceRow->addWidget(mCmbService);
    serviceRow->addWidget(mChkCustomKey);
    serviceRow->addWidget(mLblDoc);
    grid->addWidget(mLblService, 0, 1);
    grid->addLayout(serviceRow, 0, 2, 1, 2);
    grid->addWidget(mLblId, 1, 1);
    grid->addWidget(mEdtId, 1, 2, 1, 2);
    grid->addWidget(mLblKey, 2, 1);
    grid->addWidget(mEdtKey, 2, 2, 1, 2);
    grid->setRowStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mBtnVerify);
    grid->addLayout(buttons, 4, 0, 1, 4);

    mCmbService->addItem(QString(), QStringLiteral("youdao"));
    mCmbService->addItem(QString(), QStringLiteral("baidu"));
    retranslateUi();

    connect(mChkCustomKey, &QCheckBox::toggled, this, [this](bool on) {
        mCmbService->setEnabled(on);
        mEdtId->setEnabled(on);
        mEdtKey->setEnabled(on);
    });
    loadConf();
    connect(mCmbService, &QComboBox::currentTextChanged, this, &ConfWidgetTranslateKey::saveTranslateKey);
    connect(mEdtId, &QLineEdit::textChanged, this, &ConfWidgetTranslateKey::saveTranslateKey);
    connect(mEdtKey, &QLineEdit::textChanged, this, &ConfWidgetTranslateKey::saveTranslateKey);
    connect(mChkCustomKey, &QCheckBox::clicked, this, &ConfWidgetTranslateKey::onCustomKeyClicked);
    connect(mBtnVerify, &QPushButton::clicked, this, &ConfWidgetTranslateKey::onVerifyClicked);
}

void ConfWidgetTranslateKey::retranslateUi()
{
    mLblService->setText(ConfWidgetTranslateKeyImpl::TranslateKeyTexts::tr("Translation service:"));
    mChkCustomKey->setText(ConfWidgetTranslateKeyImpl::TranslateKeyTexts::tr("Using custom API Key"));
    mLblId->setText(ConfWidgetTranslateKeyImpl::TranslateKeyTexts::tr("APP ID:"));
    mLblKey->setText(ConfWidgetTranslateKeyImpl::TranslateKeyTexts::tr("Secret key:"));
    if (!mVerifyContext) {
        mBtnVerify->setText(ConfWidgetTranslateKeyImpl::TranslateKeyTexts::tr("Verification"));
    }
    mCmbService->setItemText(0, tr("Youdao"));
    mCmbService->setItemText(1, tr("Baidu"));
    const QString docUrl = QStringLiteral("https://%1/docs/configuration/translate-key")
                               .arg(JuxMetaDataClass::instance()->websiteDomain());
    mLblDoc->setText(QStringLiteral("<a style=\"color: #3388ff;text-decoration: none;\" href=\"%1\">%2</a>")
                         .arg(docUrl.toHtmlEscaped(), tr("Setup Tutorial").toHtmlEscaped()));
}

void ConfWidgetTranslateKey::loadConf()
{
    const QString stored = ConfStorage::instance()->get<QString>(mItem->getFullName());
    const TranslateKeyData data = parseTranslateKey(stored);
    const bool fourParts = stored.split(QLatin1Char('|'), Qt::KeepEmptyParts).size() == 4;
    {
        const QSignalBlocker blockService(mCmbService);
        const QSignalBlocker blockId(mEdtId);
        const QSignalBlocker blockKey(mEdtKey);
        const int index = fourParts ? mCmbService->findData(data.service) : 0;
        mCmbService->setCurrentIndex(index < 0 ? 0 : index);
        mEdtId->setText(fourParts ? data.appId : QString());
        mEdtKey->setText(fourParts ? data.secretKey : QString());
        // The check box's own signals stay on: its toggled() sets the inputs' enabled state.
        mChkCustomKey->setChecked(fourParts && data.useCustomKey());
        mCmbService->setEnabled(mChkCustomKey->isChecked());
        mEdtId->setEnabled(mChkCustomKey->isChecked());
        mEdtKey->setEnabled(mChkCustomKey->isChecked());
    }
    refreshVerifyEnabled();
    refreshLabelState();
}

void ConfWidgetTranslateKey::refreshVerifyEnabled()
{
    if (!mVerifyContext) {
        mBtnVerify->setEnabled(!mEdtId->text().isEmpty() && !mEdtKey->text().isEmpty());
    }
}

void ConfWidgetTranslateKey::saveTranslateKey()
{
    TranslateKeyData data;
    data.service = mCmbService->currentData().toString();
    data.appId = mEdtId->text();
    data.secretKey = mEdtKey->text();
    data.flags = mChkCustomKey->isChecked() ? TranslateKeyData::kUseCustomKey : 0;
    const QString key = mItem->getFullName();
    // Sealing is fresh each time, so compare what the stored text opens to.
    const QString stored = ConfStorage::instance()->get<QString>(key);
    if (!isStoredTranslateKeyForm(stored) || !(parseTranslateKey(stored) == data)) {
        ConfStorage::instance()->set(key, formatTranslateKey(data));
    }
    refreshVerifyEnabled();
    refreshLabelState();
}

void ConfWidgetTranslateKey::onCustomKeyClicked(bool checked)
{
    if (checked) {
        showCustomKeyScopeTip();
    }
    saveTranslateKey();
}

void ConfWidgetTranslateKey::showCustomKeyScopeTip()
{
    using namespace ConfWidgetTranslateKeyImpl;
    if (LocalStorage.get(kDontAskKey, false).toBool()) {
        return;
    }
    const bool dontAskAgain = gScopeTip ? (*gScopeTip)(this) : realScopeTip(this);
    if (dontAskAgain) {
        LocalStorage.set(kDontAskKey, true);
        LocalStorage.save();
    }
}

void ConfWidgetTranslateKey::onVerifyClicked()
{
    delete mVerifyContext;
    auto* context = new QObject(this);
    mVerifyContext = context;
    mBtnVerify->setEnabled(false);
    mBtnVerify->setText(tr("Verifying..."));
    TranslationSeam::current().verifyOwnKey(context,
                                            [this](const QString& error) { onVerifyFinished(error); });
}

void ConfWidgetTranslateKey::onVerifyFinished(const QString& error)
{
    if (mVerifyContext) {
        mVerifyContext->deleteLater();
        mVerifyContext = nullptr;
    }
    mBtnVerify->setText(tr("Verify"));
    refreshVerifyEnabled();
    if (!error.isEmpty()) {
        qWarning().noquote() << "[ConfWidgetTranslateKey::onVerifyFinished] verification failed";
        ConfDialogs::current().question(this, tr("Verify"), tr("Verify failed: \n%1").arg(error), 1, {tr("OK")},
                                        {ConfDialogs::RolePlain});
    } else {
        ConfDialogs::current().question(this, tr("Verify"), tr("Verify success!"), 0, {tr("OK")},
                                        {ConfDialogs::RoleMain});
    }
}

} // namespace ZuvConf
