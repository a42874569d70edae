#include "screenshot/QRCodePopupWidget.h"

#include "base/AppHelpers.h"
#include "saving/ClipboardUtils.h"
#include "platform/kits/JuxIconButton.h"
#include "platform/kits/QRCodeResult.h"
#include "screenshot/QRCodeWidget.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kCardWidth = 360;
constexpr int kCardPadding = 16;
constexpr int kTextPadding = 12;
constexpr int kTextMinHeight = 24;
constexpr int kTextMaxHeight = 150;
constexpr int kButtonHeight = 36;

} // namespace

bool QRCodePopupWidget::isWebAddress(const QString& text)
{
    static const QRegularExpression web(QStringLiteral("^https?://\\S+$"));
    return web.match(text).hasMatch();
}

QRCodePopupWidget::QRCodePopupWidget(const QString& text, double ratio, int codeType, QWidget* parent)
    : QFrame(parent), mText(text), mRatio(ratio > 0 ? ratio : 1.0), mMargin(scaled(8))
{
    setObjectName(QStringLiteral("qrCodePopup"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_StyledBackground, false);
    setMouseTracking(true);
    setFixedWidth(scaled(kCardWidth) + 2 * mMargin);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(mMargin, mMargin, mMargin, mMargin);
    outer->setSpacing(0);
    mContainer = new QWidget(this);
    mContainer->setObjectName(QStringLiteral("qrPopupContainer"));
    mContainer->setAttribute(Qt::WA_StyledBackground);
    mContainer->setFixedWidth(scaled(kCardWidth));
    outer->addWidget(mContainer);
    auto* card = new QVBoxLayout(mContainer);
    card->setContentsMargins(scaled(kCardPadding), scaled(kCardPadding), scaled(kCardPadding), scaled(kCardPadding));
    card->setSpacing(scaled(kCardPadding));

    auto* title = new QWidget(mContainer);
    title->setObjectName(QStringLiteral("qrTitleWidget"));
    title->setFixedHeight(scaled(22));
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    mTitleLabel = new QLabel(CodeTypeName(static_cast<QRCodeResult::CodeType>(codeType)), title);
    mTitleLabel->setObjectName(QStringLiteral("qrTitleLabel"));
    titleRow->addWidget(mTitleLabel);
    titleRow->addStretch();
    mCloseButton = new JuxIconButton(title);
    mCloseButton->setObjectName(QStringLiteral("qrCloseButton"));
    mCloseButton->setIconChar(QChar(0xE62E));
    mCloseButton->setToolTip(tr("Close"));
    mCloseButton->setFocusPolicy(Qt::NoFocus);
    mCloseButton->setCursor(Qt::PointingHandCursor);
    connect(mCloseButton, &QAbstractButton::clicked, this, &QRCodePopupWidget::sigClose);
    titleRow->addWidget(mCloseButton);
    card->addWidget(title);

    mTextFrame = new QFrame(mContainer);
    mTextFrame->setObjectName(QStringLiteral("qrTextFrame"));
    mTextFrame->setAttribute(Qt::WA_StyledBackground);
    auto* textBox = new QVBoxLayout(mTextFrame);
    textBox->setContentsMargins(scaled(kTextPadding), scaled(kTextPadding), scaled(kTextPadding),
                                scaled(kTextPadding));
    textBox->setSpacing(scaled(8));
    mTextEdit = new QPlainTextEdit(mTextFrame);
    mTextEdit->setObjectName(QStringLiteral("qrTextEdit"));
    mTextEdit->setReadOnly(true);
    mTextEdit->setPlainText(text);
    mTextEdit->setWordWrapMode(QTextOption::WrapAnywhere);
    mTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    mTextEdit->setFrameShape(QFrame::NoFrame);
    mTextEdit->viewport()->setCursor(Qt::IBeamCursor);
    mTextEdit->installEventFilter(this);
    mTextEdit->viewport()->installEventFilter(this);
    textBox->addWidget(mTextEdit);
    card->addWidget(mTextFrame);

    auto* buttons = new QWidget(mContainer);
    buttons->setObjectName(QStringLiteral("qrButtonWidget"));
    buttons->setFixedHeight(scaled(kButtonHeight));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(scaled(8));
    mCopyButton = makeButton(QStringLiteral("qrCopy"), QChar(0xE607), tr("Copy text"));
    mCopyButton->setCheckable(true);
    mCopyButton->setChecked(true);
    // The accent look stays: a click copies, it does not switch.
    connect(mCopyButton, &QPushButton::clicked, this, [this] {
        mCopyButton->setChecked(true);
        copyText();
    });
    buttonRow->addWidget(mCopyButton);
    mLinkButton = makeButton(QStringLiteral("qrLink"), QChar(0xE6A2), tr("Open link"));
    mLinkButton->setFocusPolicy(Qt::NoFocus);
    connect(mLinkButton, &QPushButton::clicked, this, &QRCodePopupWidget::openLink);
    buttonRow->addWidget(mLinkButton);
    mLinkButton->setVisible(isWebAddress(text));
    card->addWidget(buttons);

    QRCodeWidget::applyStyle(this, mRatio);
    updateTextHeight();
}

QPushButton* QRCodePopupWidget::makeButton(const QString& name, QChar glyph, const QString& label)
{
    auto* button = new QPushButton(mContainer);
    button->setObjectName(name + QStringLiteral("Button"));
    // Its text is a label inside it: a screen reader names the button by that text.
    button->setAccessibleName(label);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(scaled(kButtonHeight));
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(scaled(20), 0, scaled(20), 0);
    row->setSpacing(scaled(4));
    row->setAlignment(Qt::AlignCenter);
    auto* icon = new JuxIconButton(button);
    icon->setObjectName(name + QStringLiteral("ButtonIcon"));
    icon->setFixedSize(scaled(16), scaled(16));
    icon->setIconSize(scaled(16));
    icon->setPadding(0);
    icon->setIconChar(glyph);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setFocusPolicy(Qt::NoFocus);
    row->addWidget(icon);
    auto* text = new QLabel(label, button);
    text->setObjectName(name + QStringLiteral("ButtonText"));
    text->setFixedHeight(scaled(20));
    text->setAlignment(Qt::AlignCenter);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(text);
    button->setMinimumWidth(row->sizeHint().width());
    return button;
}

QSize QRCodePopupWidget::containerSize() const
{
    return mContainer->size();
}

void QRCodePopupWidget::updateTextHeight()
{
    QTextDocument layout;
    layout.setDefaultFont(mTextEdit->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setDefaultTextOption(option);
    layout.setDocumentMargin(mTextEdit->document()->documentMargin());
    layout.setPlainText(mText);
    layout.setTextWidth(scaled(kCardWidth - 2 * kCardPadding - 2 * kTextPadding));
    const int needed = int(std::ceil(layout.size().height())) + 2;
    const int maximum = scaled(kTextMaxHeight);
    mTextEdit->setFixedHeight(qMax(scaled(kTextMinHeight), qMin(maximum, needed)));
    mTextEdit->setVerticalScrollBarPolicy(needed > maximum ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void QRCodePopupWidget::adjustHeights()
{
    updateTextHeight();
    const QMargins frame = mTextFrame->layout()->contentsMargins();
    mTextFrame->setFixedHeight(mTextEdit->height() + frame.top() + frame.bottom());
    mContainer->layout()->activate();
    layout()->activate();
    mContainer->updateGeometry();
    mContainer->adjustSize();
    QSize hint = mContainer->sizeHint();
    if (!hint.isValid() || hint.isEmpty()) {
        hint = mContainer->minimumSizeHint();
    }
    mContainer->setFixedHeight(hint.height());
    setFixedHeight(hint.height() + 2 * mMargin);
}

void QRCodePopupWidget::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    emit sigMouseEnter();
}

void QRCodePopupWidget::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    emit sigMouseLeave();
}

bool QRCodePopupWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mTextEdit->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            mTextEdit->setTextCursor(mTextEdit->cursorForPosition(press->pos()));
        }
    }
    if (watched == mTextEdit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) && mTextEdit->textCursor().hasSelection()) {
            copyText();
            event->accept();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void QRCodePopupWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawRoundedRectShadow(&painter, mShadowCache, QRectF(mContainer->geometry()), scaled(12), scaled(16),
                          QColor(128, 128, 128, 160), 0);
}

void QRCodePopupWidget::copyText()
{
    if (mFinishCheck && !mFinishCheck(CopyText)) {
        return;
    }
    QString text = mText;
    const QTextCursor cursor = mTextEdit->textCursor();
    if (cursor.hasSelection()) {
        text = cursor.selectedText();
        text.replace(QChar(0x2029), QLatin1Char('\n'));
        text.replace(QChar(0x2028), QLatin1Char('\n'));
    }
    ClipboardUtils::ClipSetText(text);
    emit sigActionFinish();
}

void QRCodePopupWidget::openLink()
{
    if (mFinishCheck && !mFinishCheck(OpenLink)) {
        return;
    }
    // Only web addresses get this button: other schemes could start programs.
    OpenUrlFromText(mText.trimmed());
    emit sigActionFinish();
}
