#include "desktopbar/JuxDesktopBarCloseConfirmDialog.h"

#include "desktopbar/DesktopBarResources.h"
#include "platform/kits/JuxIconButton.h"
#include "stat/JuxTrack.h"
#include "style/JuxStyleTheme.h"
#include "systemutils/WindowStateUtils.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QPointer<JuxDesktopBarCloseConfirmDialog>& currentDialog()
{
    static QPointer<JuxDesktopBarCloseConfirmDialog> dialog;
    return dialog;
}

int lineSpacing(int pixelSize)
{
    QFont font;
    font.setPixelSize(qMax(1, pixelSize));
    return QFontMetrics(font).lineSpacing();
}

} // namespace

JuxDesktopBarCloseConfirmDialog::JuxDesktopBarCloseConfirmDialog(double pixelRatio, int mode, QWidget* parent)
    : QDialog(parent), mPixelRatio(pixelRatio > 0 ? pixelRatio : 1.0), mMode(mode)
{
    setWindowModality(mode == UpgradePrompt ? Qt::NonModal : Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // See-through corners need a compositor; without one the window is cut to its rounded card.
    const bool translucent = IsCompositingManagerRunning();
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    buildWidgets();
    AppleStyleParams params;
    params.qssFiles = QStringList{desktopBarStyleSheetPath()};
    params.pixelRatio = mPixelRatio;
    params.withCommonWindowQss = true;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    mCentral->adjustSize();
    // The width is fixed; the wrapped texts decide the height at that width.
    QSize size = mCentral->sizeHint().boundedTo(mCentral->maximumSize()).expandedTo(mCentral->minimumSize());
    if (mCentral->layout()->hasHeightForWidth()) {
        size.setHeight(qMax(size.height(), mCentral->layout()->heightForWidth(size.width())));
    }
    mCentral->setFixedSize(size);
    setFixedSize(size);
    if (!translucent) {
        QPainterPath card;
        card.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), scaled(12), scaled(12));
        setMask(QRegion(card.toFillPolygon().toPolygon()));
    }
}

JuxDesktopBarCloseConfirmDialog::~JuxDesktopBarCloseConfirmDialog()
{
    if (currentDialog() == this) {
        currentDialog() = nullptr;
    }
}

void JuxDesktopBarCloseConfirmDialog::buildWidgets()
{
    initDesktopBarResources();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    mCentral = new QWidget(this);
    mCentral->setObjectName(QStringLiteral("centralwidget"));
    // The style sheet's background and border reach a plain QWidget only with this attribute.
    mCentral->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(mCentral);

    auto* layout = new QVBoxLayout(mCentral);
    const int margin = scaled(16);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    auto* icon = new QLabel(mCentral);
    icon->setObjectName(QStringLiteral("closeConfirmIcon"));
    QFont iconFont(QStringLiteral("VelmoIconfont"));
    iconFont.setPixelSize(scaled(20));
    icon->setFont(iconFont);
    icon->setText(QString(QChar(0xE71B)));
    icon->setAccessibleName(tr("Warning"));
    icon->setFixedSize(scaled(24), scaled(24));
    icon->setAlignment(Qt::AlignCenter);
    // The icon's middle meets the message's first line.
    const int iconTop = (scaled(24) - lineSpacing(scaled(14))) / 2;
    auto* iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(0, iconTop >= 1 ? iconTop : 0, 0, 0);
    iconColumn->setSpacing(0);
    iconColumn->addWidget(icon);
    iconColumn->addStretch();
    header->addLayout(iconColumn);
    header->addSpacing(scaled(8));
    mMessage = new QLabel(mCentral);
    mMessage->setObjectName(QStringLiteral("closeConfirmMessage"));
    mMessage->setWordWrap(true);
    mMessage->setMinimumHeight(2 * lineSpacing(scaled(14)));
    header->addWidget(mMessage, 1, Qt::AlignTop);
    header->addSpacing(scaled(2));
    mCloseButton = new JuxIconButton(mCentral);
    mCloseButton->setObjectName(QStringLiteral("closeBtn"));
    mCloseButton->setFixedSize(scaled(28), scaled(28));
    mCloseButton->setIconChar(QChar(0xE62E));
    mCloseButton->setIconSize(scaled(16));
    mCloseButton->setCursor(Qt::PointingHandCursor);
    header->addWidget(mCloseButton, 0, Qt::AlignTop);
    layout->addLayout(header);
    layout->addSpacing(scaled(16));

    mPicture = new QLabel(mCentral);
    mPicture->setObjectName(QStringLiteral("closeConfirmImage"));
    const QPixmap picture(picturePath(mPixelRatio));
    if (picture.isNull()) {
        mPicture->setFixedSize(328, 122);
    } else {
        mPicture->setPixmap(picture);
        mPicture->setFixedSize(picture.size());
    }
    const int pictureWidth = mPicture->width();
    layout->addWidget(mPicture, 0, Qt::AlignHCenter);
    layout->addSpacing(scaled(12));

    mHint = new QLabel(mCentral);
    mHint->setObjectName(QStringLiteral("closeConfirmHint"));
    mHint->setWordWrap(true);
    mHint->setMinimumHeight(2 * lineSpacing(scaled(12)));
    layout->addWidget(mHint);
    layout->addSpacing(scaled(12));

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(scaled(12));
    mPrimaryButton = new QPushButton(tr("Close Permanently"), mCentral);
    mPrimaryButton->setObjectName(QStringLiteral("closeConfirmBtnClose"));
    mSecondaryButton = new QPushButton(mCentral);
    mSecondaryButton->setObjectName(QStringLiteral("closeConfirmBtnGoBack"));
    const QSize buttonSize(int((pictureWidth - scaled(12)) * 0.5), scaled(36));
    mPrimaryButton->setFixedSize(buttonSize);
    mSecondaryButton->setFixedSize(buttonSize);
    buttons->addStretch();
    buttons->addWidget(mPrimaryButton);
    buttons->addWidget(mSecondaryButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    mCentral->setFixedWidth(pictureWidth + 2 * margin);

    if (mMode == UpgradePrompt) {
        mMessage->setText(
            tr("Velmo's new floating ball enables quick screenshots and lets you drag images and text "
               "onto it for instant pinning. Would you like to keep it?"));
        mHint->setText(tr("You can close it anytime by clicking the close button on the floating ball."));
        mSecondaryButton->setText(tr("Try it out!"));
    } else {
        mMessage->setText(
            tr("Drag images and text to the floating ball to quickly pin them. Are you sure you want "
               "to close this feature?"));
        mHint->setText(
            tr("To re-enable the floating ball, go to right-click icon Settings -> System -> Desktop "
               "Toolbar Display."));
        mSecondaryButton->setText(tr("Keep"));
    }

    connect(mCloseButton, &QAbstractButton::clicked, this,
            [this]() { choose(QStringLiteral("CloseDialog"), QStringLiteral("CloseButton"), false); });
    connect(mPrimaryButton, &QPushButton::clicked, this,
            [this]() { choose(QStringLiteral("PermanentClose"), QStringLiteral("PrimaryButton"), true); });
    connect(mSecondaryButton, &QPushButton::clicked, this,
            [this]() { choose(QStringLiteral("Keep"), QStringLiteral("SecondaryButton"), false); });
}

JuxDesktopBarCloseConfirmDialog* JuxDesktopBarCloseConfirmDialog::current()
{
    return currentDialog().data();
}

QString JuxDesktopBarCloseConfirmDialog::modeText(int mode)
{
    switch (mode) {
    case UpgradePrompt:
        return QStringLiteral("UpgradePrompt");
    case CloseConfirm:
        return QStringLiteral("CloseConfirm");
    default:
        return QStringLiteral("Unknown");
    }
}

QString JuxDesktopBarCloseConfirmDialog::picturePath(double pixelRatio)
{
    if (pixelRatio < 1.1) {
        return QStringLiteral(":/JuxDesktopBar/desktopbar_picture/representationx1.webp");
    }
    if (pixelRatio < 1.6) {
        return QStringLiteral(":/JuxDesktopBar/desktopbar_picture/representationx1.5.webp");
    }
    return QStringLiteral(":/JuxDesktopBar/desktopbar_picture/representationx2.webp");
}

QPoint JuxDesktopBarCloseConfirmDialog::placement(QRect anchor, QPoint cursor, QRect available, QSize size,
                                                  double pixelRatio)
{
    const int w = size.width();
    const int h = size.height();
    if (anchor.isNull()) {
        const QPoint c = available.center();
        return QPoint(c.x() - w / 2, c.y() - h / 2);
    }
    Q_UNUSED(cursor);
    const int gap = int(8 * pixelRatio);
    int x = anchor.center().x() - w / 2;
    int y = anchor.top() - gap - h;
    if (y < available.top()) {
        y = anchor.bottom() + gap;
        y = qMax(available.top(), qMin(y, available.bottom() - h));
    }
    x = qMax(available.left(), qMin(x, available.right() - w));
    return QPoint(x, y);
}

void JuxDesktopBarCloseConfirmDialog::becomeCurrent()
{
    JuxDesktopBarCloseConfirmDialog* previous = currentDialog().data();
    currentDialog() = this;
    if (previous && previous != this) {
        previous->mSuperseded = true;
        previous->reject();
    }
}

void JuxDesktopBarCloseConfirmDialog::place(QRect anchor)
{
    const QPoint point = anchor.isNull() ? QCursor::pos() : anchor.center();
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    move(placement(anchor, point, screen->availableGeometry(), size(), mPixelRatio));
}

bool JuxDesktopBarCloseConfirmDialog::execAt(QRect anchor)
{
    becomeCurrent();
    place(anchor);
    return exec() == QDialog::Accepted;
}

void JuxDesktopBarCloseConfirmDialog::showAt(QRect anchor)
{
    becomeCurrent();
    place(anchor);
    show();
    raise();
    activateWindow();
}

void JuxDesktopBarCloseConfirmDialog::choose(const QString& action, const QString& source, bool accepted)
{
    mAction = action;
    mSource = source;
    if (accepted) {
        accept();
    } else {
        reject();
    }
}

void JuxDesktopBarCloseConfirmDialog::recordEvent(int result)
{
    const QString action = !mAction.isEmpty()            ? mAction
                           : result == QDialog::Accepted ? QStringLiteral("PermanentClose")
                                                         : QStringLiteral("CloseDialog");
    QString source = mSource;
    if (source.isEmpty() && action == QLatin1String("CloseDialog")) {
        source = QStringLiteral("Programmatic");
    }
    QJsonObject properties{{QStringLiteral("Mode"), modeText(mMode)}, {QStringLiteral("Action"), action}};
    if (!source.isEmpty()) {
        properties.insert(QStringLiteral("Source"), source);
    }
    JuxTrack::instance()->trackEvent(QStringLiteral("DesktopBarCloseConfirmDialogAction"), properties);
    mEventRecorded = true;
}

void JuxDesktopBarCloseConfirmDialog::done(int result)
{
    if (!mEventRecorded && !mSuperseded) {
        recordEvent(result);
    }
    QDialog::done(result);
}

void JuxDesktopBarCloseConfirmDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        choose(QStringLiteral("CloseDialog"), QStringLiteral("EscKey"), false);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void JuxDesktopBarCloseConfirmDialog::closeEvent(QCloseEvent* event)
{
    if (mAction.isEmpty()) {
        mAction = QStringLiteral("CloseDialog");
        mSource = QStringLiteral("WindowClose");
    }
    QDialog::closeEvent(event);
}

void JuxDesktopBarCloseConfirmDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    mDragging = true;
    mDragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void JuxDesktopBarCloseConfirmDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDragging || !(event->buttons() & Qt::LeftButton)) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    move(event->globalPos() - mDragOffset);
    event->accept();
}

void JuxDesktopBarCloseConfirmDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mouseReleaseEvent(event);
        return;
    }
    mDragging = false;
    event->accept();
}
