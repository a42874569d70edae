#include "notification/JuxToastsMessage.h"

#include "utils/ShownText.h"

#include "notification/NoticeCardSurface.h"
#include "notification/NoticeStacking.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "style/ProgramStyleSheet.h"
#include "utils/GeometryUtils.h"

#include <QCursor>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

struct TypeClasses
{
    const char* frame;
    const char* label;
};

TypeClasses classesFor(int type)
{
    switch (type) {
    case JuxToastsMessage::ToastSuccess:
        return {"infoSuccessWiget", "infoSuccessText"};
    case JuxToastsMessage::ToastWarning:
        return {"infoWarningWiget", "infoWarningText"};
    case JuxToastsMessage::ToastError:
        return {"infoErrorWiget", "infoErrorText"};
    default:
        return {"infoMessageWiget", "infoMessageText"};
    }
}

} // namespace

JuxToastsMessage::JuxToastsMessage(Params params, QWidget* parent)
    : QFrame(parent), mParams(std::move(params))
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("JuxToastsMessage"));
    }
    resize(491, 70);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    mFrame = new QFrame(this);
    mFrame->setObjectName(QStringLiteral("mainFrame"));
    mFrame->setFrameShape(QFrame::StyledPanel);
    mFrame->setFrameShadow(QFrame::Raised);
    outer->addWidget(mFrame);
    auto* inner = new QHBoxLayout(mFrame);
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    mLabel = new QLabel(tr("This is a sample toast message."), mFrame);
    mLabel->setObjectName(QStringLiteral("lblMessage"));
    mLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mClose = new QPushButton(QString(QChar(0xE62E)), mFrame);
    mClose->setAccessibleName(tr("Close"));
    mClose->setObjectName(QStringLiteral("btnClose"));
    inner->addWidget(mLabel);
    inner->addWidget(mClose);

    // A file's path wraps at its separators, not past the strip's edge.
    mLabel->setText(ShownText::breakableRuns(mParams.text));
    mClose->hide();
    // A toast without a positive display time never closes by itself, so it always offers the glyph.
    if (mParams.showCloseButton || mParams.displayTime <= 0) {
        mClose->show();
        connect(mClose, &QPushButton::clicked, this, &JuxToastsMessage::closeToast);
    }

    if (parent) {
        // Inside a window: nothing of its own around the strip.
        setAttribute(Qt::WA_TranslucentBackground);
    } else {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                       Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        if (!NoticeCardSurface::setUp(this)) {
            // An opaque window: the strip fills it.
            outer->setContentsMargins(0, 0, 0, 0);
        }
    }
    mTimer = new QTimer(this);
    mTimer->setSingleShot(true);
    connect(mTimer, &QTimer::timeout, this, &JuxToastsMessage::onAutoCloseTimeout);

    mAnimation = new QPropertyAnimation(this);
    if (parent) {
        mEffect = new QGraphicsOpacityEffect(this);
        mEffect->setOpacity(0);
        setGraphicsEffect(mEffect);
        mAnimation->setTargetObject(mEffect);
        mAnimation->setPropertyName("opacity");
    } else {
        mAnimation->setTargetObject(this);
        mAnimation->setPropertyName("windowOpacity");
        setWindowOpacity(0);
    }
    mAnimation->setDuration(300);
    connect(mAnimation, &QPropertyAnimation::finished, this, &JuxToastsMessage::onFadeOutFinished);

    const TypeClasses classes = classesFor(mParams.type);
    mFrame->setProperty("class", QLatin1String(classes.frame));
    mLabel->setProperty("class", QLatin1String(classes.label));
    hide();
    setAttribute(Qt::WA_DeleteOnClose);
    updateQSS();
}

JuxToastsMessage::~JuxToastsMessage()
{
    mTimer->stop();
    mAnimation->stop();
}

bool JuxToastsMessage::closeButtonVisible() const
{
    return !mClose->isHidden();
}

bool JuxToastsMessage::isAutoCloseRunning() const
{
    return mTimer->isActive();
}

void JuxToastsMessage::updateQSS()
{
    QScreen* screen = mScreen;
    if (!screen) {
        screen = JuxScreenAt(QCursor::pos());
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    mRatio = screen ? getPixelRatio(screen) : 1.0;
    AppleStyleParams params;
    params.qssFiles =
        QStringList{programStyleSheet(QStringLiteral("res/JuxToastsMessage.qss"),
                                      QStringLiteral(":/JuxNotification/JuxToastsMessage.qss"))};
    params.pixelRatio = mRatio;
    params.withCommonWindowQss = true;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    const QRect a = screen ? screen->availableGeometry() : QRect();
    const double limit = parentWidget() ? parentWidget()->width() * 0.8 : a.width() * 0.2;
    mLabel->setWordWrap(false);
    const int natural = mLabel->sizeHint().width();
    mLabel->setFixedWidth(std::min(natural, int(limit)));
    mLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    mLabel->setWordWrap(true);
    layout()->activate();
    const QSize z = sizeHint();
    int x = 0;
    int y = 0;
    if (QWidget* parent = parentWidget()) {
        x = (parent->width() - z.width()) / 2;
        y = int(parent->height() * 0.1);
    } else {
        x = a.x() + (a.width() - z.width()) / 2;
        y = int(a.y() + a.height() * 0.1);
    }
    setGeometry(QRect(QPoint(x, y), z));
}

void JuxToastsMessage::setDisplayScreen(QScreen* screen)
{
    mScreen = screen;
    updateQSS();
}

void JuxToastsMessage::popup()
{
    if (isWindow() && !isVisible()) {
        NoticeStacking::placeAboveCause(this);
    }
    show();
    if (isWindow()) {
        NoticeStacking::keepRaised(this);
    }
    fadeIn();
    if (mParams.displayTime > 0) {
        mTimer->start(mParams.displayTime);
    }
}

int JuxToastsMessage::readingTimeMs(const QString& text)
{
    constexpr int kSeeMs = 1000;
    constexpr int kPerCharacterMs = 66;
    constexpr int kLongestMs = 20000;
    return qMin(kLongestMs, kSeeMs + int(text.trimmed().size()) * kPerCharacterMs);
}

void JuxToastsMessage::showMessage(Params params, QWidget* parent)
{
    auto* toast = new JuxToastsMessage(std::move(params), parent);
    toast->popup();
}

void JuxToastsMessage::closeToast()
{
    mManuallyClosed = true;
    mTimer->stop();
    fadeOut();
}

void JuxToastsMessage::fadeIn()
{
    mAnimation->stop();
    mAnimation->setStartValue(0.0);
    mAnimation->setEndValue(1.0);
    mAnimation->start();
}

void JuxToastsMessage::fadeOut()
{
    mAnimation->stop();
    mAnimation->setStartValue(1.0);
    mAnimation->setEndValue(0.0);
    mAnimation->start();
}

void JuxToastsMessage::onAutoCloseTimeout()
{
    fadeOut();
}

void JuxToastsMessage::onFadeOutFinished()
{
    if (mAnimation->endValue().toDouble() != 0.0) {
        return;
    }
    const bool manual = mManuallyClosed;
    // close() deletes the toast later (WA_DeleteOnClose), so the signal still has a sender.
    close();
    if (manual) {
        emit sigMessageManuallyClosed();
    } else {
        emit sigMessageAutoClosed();
    }
}

void JuxToastsMessage::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
}
