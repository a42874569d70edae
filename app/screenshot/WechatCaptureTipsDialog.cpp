#include "screenshot/WechatCaptureTipsDialog.h"

#include "style/JuxStyleTheme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>
#include <QVBoxLayout>

WechatCaptureTipsDialog::WechatCaptureTipsDialog(QWidget* parent) : QDialog(parent)
{
    AppleStyleParams params;
    params.withCommonWindowQss = true;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    setupUi();
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(mCancel, &QPushButton::clicked, this, &WechatCaptureTipsDialog::onCancelClicked);
    connect(mContinue, &QPushButton::clicked, this, &WechatCaptureTipsDialog::onContinueClicked);
}

WechatCaptureTipsDialog::~WechatCaptureTipsDialog() = default;

void WechatCaptureTipsDialog::setupUi()
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("WechatCaptureTipsDialog"));
    }
    resize(876, 799);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(20);
    layout->setContentsMargins(30, 20, 30, 20);
    mLabel = new QLabel(this);
    mLabel->setObjectName(QStringLiteral("label"));
    mLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(mLabel);
    mDescription = new QLabel(this);
    mDescription->setObjectName(QStringLiteral("descriptionLabel"));
    mDescription->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mDescription->setWordWrap(true);
    layout->addWidget(mDescription);
    mImage = new QLabel(this);
    mImage->setObjectName(QStringLiteral("imageLabel"));
    mImage->setPixmap(QPixmap(QStringLiteral(":/tips/WechatSettingTips")));
    mImage->setAlignment(Qt::AlignCenter);
    layout->addWidget(mImage);
    auto* bottom = new QHBoxLayout();
    bottom->setObjectName(QStringLiteral("bottomLayout"));
    bottom->setSpacing(10);
    mDontShowAgain = new QCheckBox(this);
    mDontShowAgain->setObjectName(QStringLiteral("dontShowAgainCheckBox"));
    bottom->addWidget(mDontShowAgain);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mContinue = new QPushButton(this);
    mContinue->setObjectName(QStringLiteral("continueButton"));
    mContinue->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    mContinue->setProperty("MainButton", QStringLiteral("1"));
    mContinue->setDefault(true);
    bottom->addWidget(mContinue);
    mCancel = new QPushButton(this);
    mCancel->setObjectName(QStringLiteral("cancelButton"));
    mCancel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    bottom->addWidget(mCancel);
    layout->addLayout(bottom);
    retranslateUi();
}

void WechatCaptureTipsDialog::retranslateUi()
{
    setWindowTitle(tr("Capture Failed: Please Check Your WeChat Settings"));
    mLabel->setText(tr("Velmo was unable to capture the WeChat window. This is usually caused by a privacy "
                       "setting in WeChat."));
    mDescription->setText(
        tr("<html>\nPlease go to WeChat's <b>Settings</b> -> <b>General page</b>, and disable the \"<b>Hide "
           "Weixin main window during demonstration</b>\" option. After that, please try capturing again.</html>"));
    mImage->setText(QString());
    mDontShowAgain->setText(tr("Don't show this again"));
    mContinue->setText(tr("Continue Screenshots"));
    mCancel->setText(tr("Cancel"));
}

bool WechatCaptureTipsDialog::isDontShowAgainChecked() const
{
    return mDontShowAgain->isChecked();
}

void WechatCaptureTipsDialog::onCancelClicked()
{
    reject();
}

void WechatCaptureTipsDialog::onContinueClicked()
{
    accept();
}
