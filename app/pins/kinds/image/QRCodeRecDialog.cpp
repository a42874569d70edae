#include "pins/kinds/image/QRCodeRecDialog.h"

#include "saving/ClipboardUtils.h"
#include "base/seams/NotificationSeam.h"
#include "pins/kinds/image/JuxQRCodeListWidget.h"
#include "style/PixelRatio.h"

#include <QCursor>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

QRCodeRecDialog::QRCodeRecDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("QR Code Recognition"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowModality(Qt::WindowModal);
    resize(540, 320);
    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->setObjectName(QStringLiteral("dialogLayout"));
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    auto* main = new QWidget(this);
    main->setObjectName(QStringLiteral("mainWidget"));
    dialogLayout->addWidget(main);
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setContentsMargins(10, 10, 10, 10);
    mSplitter = new QSplitter(Qt::Horizontal, main);
    mSplitter->setObjectName(QStringLiteral("mainSplitter"));
    mSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mainLayout->addWidget(mSplitter);

    mLeft = new QWidget(mSplitter);
    mLeft->setObjectName(QStringLiteral("leftWidget"));
    auto* leftLayout = new QVBoxLayout(mLeft);
    leftLayout->setObjectName(QStringLiteral("leftLayout"));
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* listLabel = new QLabel(tr("QR Code List:"), mLeft);
    listLabel->setObjectName(QStringLiteral("lblQRCodeList"));
    leftLayout->addWidget(listLabel);
    mList = new JuxQRCodeListWidget(mLeft);
    mList->setObjectName(QStringLiteral("listQRCode"));
    leftLayout->addWidget(mList);

    auto* middle = new QWidget(mSplitter);
    middle->setObjectName(QStringLiteral("middleWidget"));
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setObjectName(QStringLiteral("middleLayout"));
    middleLayout->setContentsMargins(0, 0, 0, 0);
    auto* contentLabel = new QLabel(tr("Content:"), middle);
    contentLabel->setObjectName(QStringLiteral("lblContent"));
    middleLayout->addWidget(contentLabel);
    mContent = new QPlainTextEdit(middle);
    mContent->setObjectName(QStringLiteral("edtContent"));
    mContent->setReadOnly(true);
    middleLayout->addWidget(mContent);
    mButtons = new QHBoxLayout;
    mButtons->setObjectName(QStringLiteral("buttonLayout"));
    mButtons->setSpacing(0);
    mCopy = new QPushButton(tr("Copy"), middle);
    mCopy->setObjectName(QStringLiteral("btnCopy"));
    mCopy->setProperty("MainButton", QStringLiteral("1"));
    mOpenLink = new QPushButton(tr("Open Link"), middle);
    mOpenLink->setObjectName(QStringLiteral("btnOpenLink"));
    mOpenLink->setProperty("MainButton", QStringLiteral("1"));
    mButtons->addWidget(mCopy, 0, Qt::AlignHCenter);
    mButtons->addWidget(mOpenLink, 0, Qt::AlignHCenter);
    middleLayout->addLayout(mButtons);

    mSplitter->setChildrenCollapsible(false);
    mSplitter->setStretchFactor(0, 0);
    mSplitter->setStretchFactor(1, 1);
    connect(mList, &JuxQRCodeListWidget::qrCodeItemClicked, this, &QRCodeRecDialog::onQRCodeItemSelected);
    connect(mCopy, &QPushButton::clicked, this, &QRCodeRecDialog::onCopyClicked);
    connect(mOpenLink, &QPushButton::clicked, this, &QRCodeRecDialog::onOpenLinkClicked);
    mOpenLink->hide();
    applyRatio(getPixelRatio(QCursor::pos()));
}

bool QRCodeRecDialog::isLink(const QString& text)
{
    if (text.isEmpty()) {
        return false;
    }
    static const QRegularExpression link(QStringLiteral("^(https?|ftp)://[^\\s/$.?#].[^\\s]*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return link.match(text).hasMatch() || text.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

QString QRCodeRecDialog::linkAddress(const QString& text)
{
    for (const char* scheme : {"http://", "https://", "ftp://"}) {
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) {
            return text;
        }
    }
    return QStringLiteral("http://") + text;
}

QString QRCodeRecDialog::content() const
{
    return mContent->toPlainText();
}

bool QRCodeRecDialog::isListShown() const
{
    return !mLeft->isHidden();
}

void QRCodeRecDialog::setImage(const QImage& image)
{
    mImage = image;
    mResult = DecodeQRCode(mImage.copy());
    mList->setTexts(mResult.texts);
    int widthBase = 540;
    if (mResult.size() == 1) {
        mLeft->hide();
        mSplitter->setSizes({0, 1});
        widthBase = 420;
    } else {
        mLeft->show();
    }
    resize(qRound(widthBase * mRatio), qRound(320 * mRatio));
    if (!mResult.isEmpty()) {
        onQRCodeItemSelected(0);
    }
}

void QRCodeRecDialog::onQRCodeItemSelected(int index)
{
    mCurrentIndex = index;
    if (index == -1) {
        QStringList parts;
        for (int i = 0; i < mResult.size(); ++i) {
            parts << QStringLiteral("[%1] %2").arg(i + 1).arg(mResult.texts.at(i));
        }
        mContent->setPlainText(parts.join(QStringLiteral("\n\n")));
        mCopy->setEnabled(true);
        mOpenLink->hide();
        return;
    }
    if (index < 0 || index >= mResult.size()) {
        mContent->clear();
        mCopy->setEnabled(false);
        mOpenLink->hide();
        return;
    }
    const QString text = mResult.texts.at(index);
    mContent->setPlainText(text);
    mCopy->setEnabled(!text.isEmpty());
    const bool link = isLink(text);
    mOpenLink->setVisible(link);
    mButtons->setSpacing(link ? mSpacing : 0);
}

void QRCodeRecDialog::onCopyClicked()
{
    const QString text = content();
    if (text.isEmpty()) {
        return;
    }
    ClipboardUtils::ClipSetText(text);
    NotificationSeam::current().showToast(0, tr("Copied to clipboard"), 1500);
}

void QRCodeRecDialog::onOpenLinkClicked()
{
    const QString text = content();
    if (text.isEmpty() || !isLink(text)) {
        return;
    }
    QDesktopServices::openUrl(QUrl(linkAddress(text), QUrl::TolerantMode));
}

void QRCodeRecDialog::applyRatio(double ratio)
{
    mRatio = ratio;
    mSpacing = qRound(10 * ratio);
    mList->setMinimumWidth(qRound(200 * ratio));
    mContent->setMinimumSize(qRound(200 * ratio), qRound(200 * ratio));
    if (!mLeft->isHidden()) {
        mSplitter->setSizes({qRound(200 * ratio), qRound(300 * ratio)});
    }
}

void QRCodeRecDialog::onScreenChanged()
{
    applyRatio(getPixelRatio(this));
}

void QRCodeRecDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!mScreenConnected && windowHandle()) {
        mScreenConnected = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &QRCodeRecDialog::onScreenChanged);
    }
    onScreenChanged();
}

void QRCodeRecDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    const double ratio = getPixelRatio(this);
    if (qAbs(ratio - mRatio) > 0.01) {
        applyRatio(ratio);
    }
}
