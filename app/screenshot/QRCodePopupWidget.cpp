#include "screenshot/QRCodePopupWidget.h"

#include "core/AppHelpers.h"
#include "core/ClipboardUtils.h"
#include "platform/kits/QRCodeResult.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

bool isWebAddress(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

QRCodePopupWidget::QRCodePopupWidget(const QString& text, double ratio, int codeType, QWidget* parent)
    : QFrame(parent), mText(text), mMargin(qRound(8 * ratio))
{
    setObjectName(QStringLiteral("QRCodePopupWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(mMargin, mMargin, mMargin, mMargin);
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("QRCodePopupCard"));
    card->setStyleSheet(QStringLiteral("#QRCodePopupCard{background:palette(window);border-radius:%1px;}")
                            .arg(qRound(6 * ratio)));
    outer->addWidget(card);
    auto* layout = new QVBoxLayout(card);
    const int pad = qRound(8 * ratio);
    layout->setContentsMargins(pad, pad, pad, pad);
    auto* kind = new QLabel(CodeTypeName(static_cast<QRCodeResult::CodeType>(codeType)), card);
    kind->setObjectName(QStringLiteral("QRCodeKind"));
    layout->addWidget(kind);
    auto* content = new QLabel(text, card);
    content->setObjectName(QStringLiteral("QRCodeText"));
    content->setWordWrap(true);
    content->setTextFormat(Qt::PlainText);
    content->setTextInteractionFlags(Qt::TextSelectableByMouse);
    content->setMaximumWidth(qRound(320 * ratio));
    layout->addWidget(content);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    if (isWebAddress(text)) {
        auto* open = new QPushButton(tr("Open link"), card);
        open->setObjectName(QStringLiteral("QRCodeOpen"));
        connect(open, &QPushButton::clicked, this, &QRCodePopupWidget::openLink);
        buttons->addWidget(open);
    }
    auto* copy = new QPushButton(tr("Copy"), card);
    copy->setObjectName(QStringLiteral("QRCodeCopy"));
    connect(copy, &QPushButton::clicked, this, &QRCodePopupWidget::copyText);
    buttons->addWidget(copy);
    layout->addLayout(buttons);
}

void QRCodePopupWidget::prepareForScene()
{
    adjustSize();
}

void QRCodePopupWidget::copyText()
{
    ClipboardUtils::ClipSetText(mText);
    emit sigActionFinish();
}

void QRCodePopupWidget::openLink()
{
    // Only web addresses get this button: other schemes could start programs.
    OpenUrlFromText(mText.trimmed());
    emit sigActionFinish();
}
