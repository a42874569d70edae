#include "config/pages/SocialMediaQrcode.h"

#include "style/PixelRatio.h"
#include "utils/JuxMetaDataClass.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

SocialMediaQrcode::SocialMediaQrcode(QWidget* parent)
    : QWidget(parent)
    , mBtnWechat(new QPushButton(tr("WeChat"), this))
    , mBtnXhs(new QPushButton(tr("Xiaohongshu"), this))
    , mBtnX(new QPushButton(tr("Follow Velmo on X"), this))
    , mGroup(new QButtonGroup(this))
    , mLblQrcode(new QLabel(this))
    , mLblCaption(new QLabel(this))
    , mMainland(JuxMetaDataClass::instance()->region() == JuxMetaDataClass::MainlandChina)
{
    const double r = getPixelRatio(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* codeRow = new QHBoxLayout;
    codeRow->setSpacing(16);
    mLblQrcode->setMaximumSize(int(100 * r), int(100 * r));
    mLblQrcode->setScaledContents(true);
    mLblQrcode->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    codeRow->addWidget(mLblQrcode);
    codeRow->addWidget(mLblCaption);
    layout->addLayout(codeRow);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    layout->addLayout(buttons);
    mBtnWechat->setIcon(QIcon(QStringLiteral(":/icon/icon/wechat.webp")));
    mBtnXhs->setIcon(QIcon(QStringLiteral(":/icon/icon/xhs.webp")));
    mBtnX->setIcon(QIcon(QStringLiteral(":/icon/icon/x.webp")));
    mBtnX->setCursor(Qt::PointingHandCursor);
    for (QPushButton* button : {mBtnWechat, mBtnXhs, mBtnX}) {
        button->setIconSize(QSize(int(16 * r), int(16 * r)));
    }
    mBtnWechat->setCheckable(true);
    mBtnXhs->setCheckable(true);
    mGroup->setExclusive(true);
    mGroup->addButton(mBtnWechat);
    mGroup->addButton(mBtnXhs);
    buttons->addStretch(1);
    if (mMainland) {
        buttons->addWidget(mBtnWechat);
        buttons->addWidget(mBtnXhs);
        mBtnX->hide();
        mBtnWechat->setChecked(true);
        showQrCode(0);
    } else {
        buttons->addWidget(mBtnX);
        mBtnWechat->hide();
        mBtnXhs->hide();
        mLblQrcode->hide();
        mLblCaption->hide();
    }
    buttons->addStretch(1);
    connect(mBtnWechat, &QPushButton::clicked, this, &SocialMediaQrcode::onWechatClicked);
    connect(mBtnXhs, &QPushButton::clicked, this, &SocialMediaQrcode::onXhsClicked);
    connect(mBtnX, &QPushButton::clicked, this, &SocialMediaQrcode::onXClicked);
}

void SocialMediaQrcode::showQrCode(int account)
{
    mLblQrcode->setPixmap(QPixmap(account == 0 ? QStringLiteral(":/icon/icon/wechat_qrcode.webp")
                                               : QStringLiteral(":/icon/icon/xhs_qrcode.webp")));
    mLblCaption->setText(account == 0 ? tr("Scan to follow us on WeChat") : tr("Scan to follow us on Xiaohongshu"));
}

void SocialMediaQrcode::onWechatClicked()
{
    showQrCode(0);
}

void SocialMediaQrcode::onXhsClicked()
{
    showQrCode(1);
}

void SocialMediaQrcode::onXClicked()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://x.com/VelmoApp")));
}
