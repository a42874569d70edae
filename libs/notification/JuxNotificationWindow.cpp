#include "notification/JuxNotificationWindow.h"

#include "notification/NoticeCardSurface.h"
#include "notification/NotificationSound.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/JuxLocalStorage.h"
#include "style/ProgramStyleSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QPointer<JuxNotificationWindow> gShared;
std::function<QRect()> gKeepClear;

QString noAskAgainStorageKey(const QString& key)
{
    return QStringLiteral("JuxNotification.NoAskAgain.%1").arg(key);
}
} // namespace

JuxNotificationWindow* JuxNotificationWindow::sharedWindow()
{
    return gShared;
}

void JuxNotificationWindow::setSharedWindow(JuxNotificationWindow* window)
{
    gShared = window;
}

void JuxNotificationWindow::setKeepClearArea(std::function<QRect()> area)
{
    gKeepClear = std::move(area);
}

JuxNotificationWindow::JuxNotificationWindow(QWidget* parent) : QMainWindow(parent)
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("JuxNotificationWindow"));
    }
    resize(454, 212);
    mCentral = new QWidget(this);
    mCentral->setObjectName(QStringLiteral("centralwidget"));
    mCardLayout = new QVBoxLayout(mCentral);
    mCardLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout"));
    mIcon = new QLabel(mCentral);
    mIcon->setObjectName(QStringLiteral("lblIcon"));
    mIcon->setScaledContents(true);
    mTitle = new QLabel(tr("Notification title"), mCentral);
    mTitle->setObjectName(QStringLiteral("lblTitle"));
    mTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mCloseIcon = new QPushButton(mCentral);
    mCloseIcon->setObjectName(QStringLiteral("btnCloseIcon"));
    // Its face is an icon glyph: a screen reader gets a word.
    mCloseIcon->setAccessibleName(tr("Close"));
    titleRow->addWidget(mIcon);
    titleRow->addWidget(mTitle);
    titleRow->addWidget(mCloseIcon);
    mCardLayout->addLayout(titleRow);
    mText = new QLabel(tr("Notification text"), mCentral);
    mText->setObjectName(QStringLiteral("lblText"));
    mText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mText->setWordWrap(true);
    mCardLayout->addWidget(mText);
    mButtonRow = new QHBoxLayout;
    mButtonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    mButtonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mMain = new QPushButton(tr("Main button"), mCentral);
    mMain->setObjectName(QStringLiteral("btnMain"));
    mMain->setProperty("MainButton", "1");
    mClose = new QPushButton(tr("Close"), mCentral);
    mClose->setObjectName(QStringLiteral("btnClose"));
    mButtonRow->addWidget(mMain);
    mButtonRow->addWidget(mClose);
    mCardLayout->addLayout(mButtonRow);
    setCentralWidget(mCentral);
    mCheck = new QCheckBox(tr("Don't ask again"), this);
    mCheck->setObjectName(QStringLiteral("chkNoAskAgain"));
    mCheck->setFocusPolicy(Qt::NoFocus);
    mCheck->hide();
    mButtonRow->insertWidget(0, mCheck);

    connect(mCloseIcon, &QPushButton::clicked, this, qOverload<>(&JuxNotificationWindow::closeAnimated));
    connect(mClose, &QPushButton::clicked, this, qOverload<>(&JuxNotificationWindow::closeAnimated));
    connect(mMain, &QPushButton::clicked, this, &JuxNotificationWindow::onBtnMainClicked);

    mTimer.setSingleShot(true);
    mTimer.setInterval(4000);
    mFade = new QPropertyAnimation(this, "windowOpacity", this);
    mFade->setStartValue(1.0);
    mFade->setEndValue(0.0);
    mFade->setDuration(200);
    connect(mFade, &QPropertyAnimation::finished, this, &QWidget::close);

    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    NoticeCardSurface::setUp(this);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(&mTimer, &QTimer::timeout, this, [this] { closeAnimated(NotificationCloseByTimeout); });
    updateQSS();
    SetWindowTopmost(this, true, JuxWindowTypeMessage);
}

JuxNotificationWindow::~JuxNotificationWindow()
{
    if (gShared == this) {
        gShared = nullptr;
    }
}

void JuxNotificationWindow::updateQSS()
{
    const double r = getPixelRatio(QCursor::pos());
    mRatio = r;
    AppleStyleParams params;
    params.qssFiles =
        QStringList{programStyleSheet(QStringLiteral("ThirdParty/JuxNotification/res/JuxNotificationWindow.qss"),
                                      QStringLiteral(":/JuxNotification/JuxNotificationWindow.qss"))};
    params.pixelRatio = 0;
    params.withCommonWindowQss = true;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    mText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mText->setCursor(Qt::IBeamCursor);
    mIcon->setFixedSize(int(r * 20), int(r * 20));
    mCloseIcon->setText(QString(QChar(0xE62E)));
    mCloseIcon->setAccessibleName(tr("Close"));
    mCloseIcon->setIconSize(QSize(int(r * 16), int(r * 16)));
    const int m = int(r * 6);
    mCardLayout->setContentsMargins(m, m, m, m);
    mCardLayout->setSpacing(int(r * 4));
    mButtonRow->setSpacing(int(r * 8));
}

void JuxNotificationWindow::applyParams(const JuxNotificationParams& p)
{
    mClosing = false;
    mTimer.stop();
    if (mFade->state() == QAbstractAnimation::Running) {
        mFade->stop();
    }
    setWindowOpacity(1.0);
    mParams = p;
    mCheck->setChecked(false);
    mCheck->setVisible(!p.noAskAgainKey.isEmpty());
    mTitle->setText(p.title);
    setWindowTitle(p.title);
    mText->setText(p.text);
    mMain->setText(p.mainButtonText);
    mMain->setVisible(bool(p.onMainButtonClicked));
    if (!p.icon.isNull()) {
        mIcon->setPixmap(p.icon);
        mIcon->show();
    } else if (!QApplication::windowIcon().isNull()) {
        const int side = int(mRatio * 20);
        mIcon->setPixmap(QApplication::windowIcon().pixmap(side, side));
        mIcon->show();
    } else {
        mIcon->hide();
    }
    if (p.displayTime > 0) {
        mTimer.setInterval(p.displayTime);
    }
    NotificationSound::play();
    showAnimated();
    if (!p.staysUntilClosed) {
        mTimer.start();
    }
}

QRect JuxNotificationWindow::slideRect(bool end) const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return geometry();
    }
    const int m = int(mRatio * 8);
    const QRect a = screen->availableGeometry();
    const QRect g = screen->geometry();
    const bool hangDown = g.bottom() == a.bottom();
    QPoint anchor = hangDown ? QPoint(a.right() - m, a.top() + m) : QPoint(a.right() - m, a.bottom() - m);
    // The text wraps at the card's width: its height follows from that width.
    const int width = int(mRatio * 350);
    int height = sizeHint().height();
    if (mCentral->hasHeightForWidth()) {
        height = std::max(height, mCentral->heightForWidth(width));
    }
    const QSize size(width, height);
    // At rest the card's corner is at the anchor; it slides in from beside it.
    const auto placed = [&](bool atRest) {
        QRect r(QPoint(), size);
        if (hangDown) {
            atRest ? r.moveTopRight(anchor) : r.moveTopLeft(anchor);
        } else {
            atRest ? r.moveBottomRight(anchor) : r.moveBottomLeft(anchor);
        }
        return r;
    };
    const QRect clear = gKeepClear ? gKeepClear() : QRect();
    if (clear.isValid() && placed(true).intersects(clear)) {
        anchor.setY(hangDown ? clear.bottom() + 1 + m : clear.top() - 1 - m);
    }
    return placed(end);
}

QRect JuxNotificationWindow::endRect() const
{
    return slideRect(true);
}

void JuxNotificationWindow::showAnimated()
{
    const QRect endGeometry = slideRect(true);
    if (mSlide) {
        if (mSlide->state() == QAbstractAnimation::Running) {
            mSlide->stop();
        }
        setGeometry(endGeometry);
        return;
    }
    mSlide = new QPropertyAnimation(this, "geometry", this);
    mSlide->setEasingCurve(QEasingCurve::OutCubic);
    mSlide->setStartValue(slideRect(false));
    mSlide->setEndValue(endGeometry);
    mSlide->setDuration(250);
    mSlide->start();
}

void JuxNotificationWindow::onBtnMainClicked()
{
    if (mParams.onMainButtonClicked) {
        mParams.onMainButtonClicked();
    }
    closeAnimated(NotificationCloseByMainButton);
}

void JuxNotificationWindow::closeAnimated()
{
    closeAnimated(NotificationCloseByUser);
}

void JuxNotificationWindow::closeAnimated(NotificationCloseType type)
{
    if (mClosing) {
        return;
    }
    saveNoAskAgainSelection();
    mClosing = true;
    mTimer.stop();
    if (gShared == this) {
        gShared = nullptr;
    }
    QPointer<JuxNotificationWindow> self(this);
    const JuxNotificationParams params = mParams;
    if (type == NotificationCloseByUser && params.onClosedByUser) {
        params.onClosedByUser();
    } else if (type == NotificationCloseByTimeout && params.onTimeout) {
        params.onTimeout();
    }
    if (!self) {
        return;
    }
    if (mSlide && mSlide->state() == QAbstractAnimation::Running) {
        mSlide->stop();
    }
    if (mFade->state() == QAbstractAnimation::Running) {
        mFade->stop();
    }
    setWindowOpacity(1.0);
    mFade->start();
}

void JuxNotificationWindow::closeImmediately()
{
    if (mClosing) {
        return;
    }
    mClosing = true;
    mTimer.stop();
    if (gShared == this) {
        gShared = nullptr;
    }
    if (mSlide && mSlide->state() == QAbstractAnimation::Running) {
        mSlide->stop();
    }
    if (mFade->state() == QAbstractAnimation::Running) {
        mFade->stop();
    }
    close();
}

void JuxNotificationWindow::saveNoAskAgainSelection()
{
    if (!mCheck->isHidden() && mCheck->isChecked() && !mParams.noAskAgainKey.isEmpty()) {
        LocalStorage.set(noAskAgainStorageKey(mParams.noAskAgainKey), true);
        LocalStorage.save();
    }
}

void JuxNotificationWindow::enterEvent(QEvent* event)
{
    mTimer.stop();
    QMainWindow::enterEvent(event);
}

void JuxNotificationWindow::leaveEvent(QEvent* event)
{
    if (!mClosing && !mParams.staysUntilClosed) {
        mTimer.start();
    }
    QMainWindow::leaveEvent(event);
}

void JuxNotificationWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mPressPoint = event->globalPos();
        mPressWindowPos = pos();
        event->accept();
    }
}

void JuxNotificationWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        move(mPressWindowPos + (event->globalPos() - mPressPoint));
        event->accept();
    }
}
