#include "pins/DownloadImageWindow.h"

#include "saving/ClipboardUtils.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "pins/DownloadImageHtml.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/image/MimeDataImageHelper.h"
#include "style/JuxStyleTheme.h"
#include "utils/LogSafe.h"

#include <QBuffer>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace DownloadImageWindowDetail {
int& timeoutMs()
{
    static int ms = DownloadImageWindow::kTimeoutMs;
    return ms;
}

QPushButton* centredButton(const QString& text, QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    auto* button = new QPushButton(text);
    row->addStretch();
    row->addWidget(button);
    row->addStretch();
    layout->addLayout(row);
    return button;
}

QLabel* titleLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    return label;
}
// A page of the stack: a stretch, then the title; the caller adds the rest.
QVBoxLayout* addPage(QStackedWidget* pages, const QString& title)
{
    auto* page = new QWidget(pages);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addStretch();
    layout->addWidget(titleLabel(title));
    pages->addWidget(page);
    return layout;
}
} // namespace DownloadImageWindowDetail

bool TryDownloadImageToPinFromMimeData(const QMimeData* mime)
{
    if (!mime || !mime->hasHtml()) {
        return false;
    }
    bool lone = false;
    const QString address = DownloadImageHtml::loneImageAddress(mime->html(), &lone);
    if (!lone) {
        return false;
    }
    if (address.isEmpty()) {
        qWarning() << "[TryDownloadImageToPinFromMimeData] failed to parse image url from html";
        return false;
    }
    auto* window = new DownloadImageWindow(address);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

void DownloadImageWindow::setTimeoutForTest(int ms)
{
    DownloadImageWindowDetail::timeoutMs() = ms > 0 ? ms : kTimeoutMs;
}

DownloadImageWindow::DownloadImageWindow(const QString& address, QWidget* parent)
    : QDialog(parent), mAddress(DownloadImageHtml::decodeAddress(address))
{
    setWindowTitle(tr("Download Image"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setModal(false);
    // As tall as its texts need (a failure takes two lines).
    setFixedWidth(360);
    setMinimumHeight(180);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    mPages = new QStackedWidget(this);
    layout->addWidget(mPages);

    QVBoxLayout* progressLayout = DownloadImageWindowDetail::addPage(mPages, tr("Downloading image..."));
    mProgressLabel = new QLabel(tr("Please wait while the image is being downloaded."));
    mProgressLabel->setAlignment(Qt::AlignCenter);
    mProgressLabel->setWordWrap(true);
    progressLayout->addWidget(mProgressLabel);
    mProgress = new QProgressBar;
    mProgress->setRange(0, 0);
    mProgress->setTextVisible(false);
    progressLayout->addWidget(mProgress);
    progressLayout->addSpacing(4);
    mCancel = DownloadImageWindowDetail::centredButton(tr("Cancel"), progressLayout);
    connect(mCancel, &QPushButton::clicked, this, &QWidget::close);
    progressLayout->addStretch();

    QVBoxLayout* errorLayout = DownloadImageWindowDetail::addPage(mPages, tr("Download failed"));
    mErrorLabel = new QLabel(tr("Unable to download the image."));
    mErrorLabel->setAlignment(Qt::AlignCenter);
    mErrorLabel->setWordWrap(true);
    errorLayout->addWidget(mErrorLabel);
    errorLayout->addSpacing(4);
    mClose = DownloadImageWindowDetail::centredButton(tr("Close"), errorLayout);
    connect(mClose, &QPushButton::clicked, this, &QWidget::close);
    mCopyLink = new QLabel(QStringLiteral("<a href=\"copy\" style=\"color:%1; text-decoration:none;\">%2</a>")
                               .arg(JuxStyleTheme::instance()->mainColor().name(), tr("Copy image link")));
    mCopyLink->setAlignment(Qt::AlignCenter);
    mCopyLink->setTextFormat(Qt::RichText);
    mCopyLink->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                       Qt::LinksAccessibleByKeyboard);
    mCopyLink->setOpenExternalLinks(false);
    connect(mCopyLink, &QLabel::linkActivated, this, [this]() { ClipboardUtils::ClipSetText(mAddress); });
    errorLayout->addWidget(mCopyLink);
    errorLayout->addStretch();

    mTimeout = new QTimer(this);
    mTimeout->setSingleShot(true);
    connect(mTimeout, &QTimer::timeout, this, &DownloadImageWindow::onTimeout);
    // The theme's window and text colours.
    JuxStyleTheme::instance()->appleCommonStyleTo(this);
    QMetaObject::invokeMethod(this, &DownloadImageWindow::startDownload, Qt::QueuedConnection);
}

DownloadImageWindow::~DownloadImageWindow()
{
    dropRequest();
}

int DownloadImageWindow::currentPage() const
{
    return mPages->currentIndex();
}

QString DownloadImageWindow::errorText() const
{
    return mErrorLabel->text();
}

void DownloadImageWindow::startDownload()
{
    if (mReply) {
        return;
    }
    const QUrl url = QUrl::fromUserInput(mAddress);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || scheme.isEmpty()) {
        qWarning().noquote() << "[DownloadImageWindow::startDownload] invalid image url:" << describeUrlForLog(url);
        showError(tr("Invalid image link."));
        return;
    }
    if (scheme == QLatin1String("data")) {
        QByteArray bytes;
        if (!DownloadImageHtml::decodeDataUrl(mAddress, kMaxBodyBytes, &bytes)) {
            qWarning().noquote() << "[DownloadImageWindow::startDownload] failed to decode image:"
                                 << describeUrlForLog(url);
            showError(tr("Failed to parse image data."));
            return;
        }
        pinImage(bytes);
        return;
    }
    // Only web addresses are fetched: a file: or ftp: address in copied HTML is not ours to read.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qWarning().noquote() << "[DownloadImageWindow::startDownload] invalid image url:" << describeUrlForLog(url);
        showError(tr("Invalid image link."));
        return;
    }
    JuxNetwork::GetParams params;
    params.api = url.toString(QUrl::FullyEncoded);
    params.timeoutMs = DownloadImageWindowDetail::timeoutMs();
    params.checkJsonError = false;
    params.ignoreSslErrors = false;
    params.followRedirects = true;
    params.maxBodyBytes = kMaxBodyBytes;
    JuxNetworkReply* reply = JuxNetwork::instance()->get(params, this);
    if (!reply) {
        showError(tr("Unable to download the image."));
        return;
    }
    mReply = reply;
    connect(reply, &JuxNetworkReply::replyFinished, this, &DownloadImageWindow::onFinished);
    connect(reply, &JuxNetworkReply::replyError, this, &DownloadImageWindow::onError);
    mTimeout->start(DownloadImageWindowDetail::timeoutMs());
}

void DownloadImageWindow::pinImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    QImage image;
    // The header's size is checked before any pixel is decoded.
    if (!size.isValid() || qint64(size.width()) * size.height() <= MimeDataImageHelper::kMaxPixels) {
        image = reader.read();
    }
    if (image.isNull() || qint64(image.width()) * image.height() > MimeDataImageHelper::kMaxPixels) {
        qWarning().noquote() << "[DownloadImageWindow::pinImage] failed to decode image:"
                             << describeUrlForLog(QUrl::fromUserInput(mAddress));
        showError(tr("Failed to parse image data."));
        return;
    }
    const QString address = mAddress;
    close();
    auto mime = std::make_unique<QMimeData>();
    mime->setImageData(image);
    mime->setText(address);
    PinWindowRoute::instance()->LoadPinWindowFromMimeData(mime.get(), nullptr);
}

void DownloadImageWindow::onFinished(const QByteArray& body)
{
    mReply = nullptr;
    mTimeout->stop();
    pinImage(body);
}

void DownloadImageWindow::onError(const QString& message)
{
    mReply = nullptr;
    mTimeout->stop();
    qWarning().noquote() << "[DownloadImageWindow::onError] download failed:" << describeTextForLog(message)
                         << describeUrlForLog(QUrl::fromUserInput(mAddress));
    showError(message);
}

void DownloadImageWindow::onTimeout()
{
    qWarning().noquote() << "[DownloadImageWindow::onTimeout] download timed out:"
                         << describeUrlForLog(QUrl::fromUserInput(mAddress));
    mTimeout->stop();
    dropRequest();
    showError(tr("Request timed out."));
}

void DownloadImageWindow::dropRequest()
{
    if (mTimeout) {
        mTimeout->stop();
    }
    if (mReply) {
        JuxNetworkReply* reply = mReply.data();
        mReply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abortAndDeleteLater();
    }
}

void DownloadImageWindow::showError(const QString& message)
{
    mErrorLabel->setText(message.isEmpty() ? tr("Unable to download the image.")
                                           : tr("Unable to download the image.\n%1").arg(message));
    mPages->setCurrentIndex(1);
    layout()->activate();
    resize(width(), std::max(minimumHeight(), layout()->totalHeightForWidth(width())));
}

void DownloadImageWindow::moveToCursorScreenCenter()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        qWarning() << "[DownloadImageWindow::moveToCursorScreenCenter] screen is null";
        return;
    }
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void DownloadImageWindow::showEvent(QShowEvent* event)
{
    moveToCursorScreenCenter();
    QDialog::showEvent(event);
}

void DownloadImageWindow::closeEvent(QCloseEvent* event)
{
    dropRequest();
    QDialog::closeEvent(event);
}
