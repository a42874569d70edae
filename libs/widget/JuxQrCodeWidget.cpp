#include "widget/JuxQrCodeWidget.h"

#include "platform/kits/OnDemandLibrary.h"
#include "style/JuxStyleTheme.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <cmath>

JuxQrCodeWidget::JuxQrCodeWidget(QSize size, QWidget* parent)
    : QWidget(parent), mSize(size), mSpinnerTimer(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(size);
    setFixedSize(size);
    mSpinnerColor = JuxStyleTheme::instance()->mainColor();
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(15);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 60));
    setGraphicsEffect(shadow);
    connect(mSpinnerTimer, &QTimer::timeout, this, &JuxQrCodeWidget::onSpinnerStep);
}

bool JuxQrCodeWidget::isSpinnerRunning() const
{
    return mSpinnerTimer->isActive();
}

QPixmap JuxQrCodeWidget::generateQrCodePixmap(const QString& text, Ecc ecc)
{
    // qrcodegen comes with the first code drawn.
    using Encode = bool (*)(const QByteArray&, int, QImage*, QString*);
    static const auto encode =
        reinterpret_cast<Encode>(OnDemandLibrary::resolve("VelmoQrCodeEncoder", "velmoEncodeQrCode"));
    QImage image;
    QString error;
    if (!encode || !encode(text.toUtf8(), int(ecc), &image, &error)) {
        qWarning().noquote() << "[JuxQrCodeWidget::generateQrCodePixmap] no code for"
                             << describeTextForLog(text) << ":" << error;
        return QPixmap();
    }
    return QPixmap::fromImage(image);
}

void JuxQrCodeWidget::setQrCode(const QString& text, Ecc ecc)
{
    mText = text;
    mCodeImage = generateQrCodePixmap(text, ecc);
    mLoading = false;
    mSpinnerTimer->stop();
    update();
}

void JuxQrCodeWidget::setQrCodeImage(const QPixmap& image)
{
    mCodeImage = image;
    mLogo = QPixmap();
    mLoading = false;
    mSpinnerTimer->stop();
    update();
}

void JuxQrCodeWidget::setLogo(const QPixmap& logo)
{
    mLogo = logo;
    update();
}

void JuxQrCodeWidget::setLoading()
{
    mCodeImage = generateQrCodePixmap(QStringLiteral("loading qrcode..."), Medium);
    mLoading = true;
    mSpinnerTimer->start(30);
    update();
}

void JuxQrCodeWidget::setShowBackground(bool show)
{
    mShowBackground = show;
    update();
}

void JuxQrCodeWidget::onSpinnerStep()
{
    if (!mLoading) {
        mSpinnerTimer->stop();
        return;
    }
    mSpinnerAngle = (mSpinnerAngle + 10) % 360;
    update();
}

void JuxQrCodeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (mShowBackground) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(rect(), 0.12 * mSize.width(), 0.12 * mSize.height());
    }
    if (mLoading) {
        QPen pen(mSpinnerColor, 0.08 * width());
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const int s = static_cast<int>(0.3 * qMin(width(), height()));
        painter.drawArc(QRect(width() / 2 - s, height() / 2 - s, 2 * s, 2 * s), mSpinnerAngle * 16, 120 * 16);
        return;
    }
    const int margin = static_cast<int>(0.08 * width());
    const QRect inner(margin, margin, width() - 2 * margin, height() - 2 * margin);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!mCodeImage.isNull()) {
        painter.drawPixmap(inner, mCodeImage);
    }
    if (mLogo.isNull()) {
        return;
    }
    const int boxWidth = static_cast<int>(std::floor(0.2 * inner.width() + 0.5));
    const int boxHeight = static_cast<int>(std::floor(0.2 * inner.height() + 0.5));
    const QRect box(inner.x() + (inner.width() - boxWidth) / 2, inner.y() + (inner.height() - boxHeight) / 2,
                    boxWidth, boxHeight);
    if (mShowBackground) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box, 0.1 * boxWidth, 0.1 * boxWidth);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(box, mLogo);
}
