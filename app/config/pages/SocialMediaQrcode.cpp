#include "config/pages/SocialMediaQrcode.h"

#include "style/PixelRatio.h"
#include "utils/JuxMetaDataClass.h"
#include "widget/JuxQrCodeWidget.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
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
    mCodeSide = int(100 * r);
    mLblQrcode->setObjectName(QStringLiteral("lblQrcode"));
    mLblCaption->setObjectName(QStringLiteral("lblCaption"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* codeRow = new QHBoxLayout;
    codeRow->setSpacing(int(16 * r));
    // The code is drawn at the label's own size, so it is never squeezed nor smoothed.
    mLblQrcode->setMinimumSize(mCodeSide, mCodeSide);
    mLblQrcode->setMaximumSize(mCodeSide, mCodeSide);
    mLblQrcode->setScaledContents(true);
    mLblQrcode->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    codeRow->addWidget(mLblQrcode);
    codeRow->addWidget(mLblCaption);
    layout->addLayout(codeRow);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(int(8 * r));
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

QString SocialMediaQrcode::followAddress(int account)
{
    // The maker's site forwards to the account, so a changed account needs no new program.
    const QString site = QStringLiteral("https://") + JuxMetaDataClass::instance()->websiteDomain();
    return site + (account == 0 ? QStringLiteral("/follow/wechat") : QStringLiteral("/follow/xiaohongshu"));
}

QPixmap SocialMediaQrcode::codePixmap(const QString& text, int side)
{
    const QImage modules = JuxQrCodeWidget::generateQrCodePixmap(text, JuxQrCodeWidget::Medium).toImage();
    if (modules.isNull() || side <= 0) {
        return QPixmap();
    }
    // Whole pixels a module, with a quiet zone of at least two modules around the code.
    const int count = modules.width();
    const int scale = qMax(1, side / (count + 4));
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int offset = (side - scale * count) / 2;
    QPainter painter(&image);
    painter.drawImage(QRect(offset, offset, scale * count, scale * count), modules);
    painter.end();
    return QPixmap::fromImage(image);
}

void SocialMediaQrcode::showQrCode(int account)
{
    if (account != 0 && account != 1) {
        return;
    }
    mLblQrcode->setPixmap(codePixmap(followAddress(account), mCodeSide));
    mLblCaption->setText(account == 0 ? tr("Follow Velmo on WeChat") : tr("Follow Velmo on Xiaohongshu"));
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
