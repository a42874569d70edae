#include "widget/JuxCountdownDialog.h"

#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/GeometryUtils.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <cmath>

namespace {

// Held as QObject: the entry is dropped from QObject::destroyed, when the dialog is no longer one.
QHash<QString, QPointer<QObject>>& registry()
{
    static QHash<QString, QPointer<QObject>> map;
    return map;
}

int roundUp(double v)
{
    return int(std::floor(v + 0.5));
}

} // namespace

JuxCountdownDialog* JuxCountdownDialog::startCountdown(const Params& params)
{
    if (!params.key.isEmpty()) {
        if (auto* old = static_cast<JuxCountdownDialog*>(registry().value(params.key).data())) {
            old->close();
        }
    }
    auto* dialog = new JuxCountdownDialog(params);
    if (!params.key.isEmpty()) {
        registry().insert(params.key, dialog);
        const QString key = params.key;
        connect(dialog, &QObject::destroyed, [key](QObject* gone) {
            auto& map = registry();
            auto it = map.find(key);
            if (it != map.end() && (it.value().isNull() || it.value().data() == gone)) {
                map.erase(it);
            }
        });
    }
    dialog->show();
    return dialog;
}

JuxCountdownDialog* JuxCountdownDialog::countdownForKey(const QString& key)
{
    return static_cast<JuxCountdownDialog*>(registry().value(key).data());
}

JuxCountdownDialog::JuxCountdownDialog(const Params& params)
    : QMainWindow(nullptr), mParams(params), mRemaining(std::max(params.seconds, 0))
{
    QScreen* screen = nullptr;
    if (params.geometry.isValid()) {
        screen = QGuiApplication::screenAt(params.geometry.center());
    }
    if (!screen) {
        screen = JuxScreenAt(QCursor::pos());
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    mRatio = screen ? getPixelRatio(screen) : 1.0;

    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowModality(Qt::NonModal);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);

    mSecondTimer = new QTimer(this);
    mSecondTimer->setInterval(1000);
    mProgressTimer = new QTimer(this);
    mProgressTimer->setInterval(16);
    connect(mSecondTimer, &QTimer::timeout, this, &JuxCountdownDialog::onTick);
    connect(mProgressTimer, &QTimer::timeout, this, &JuxCountdownDialog::onProgress);

    setupUi();
    updateCountdownText();
    adjustSize();
    if (params.geometry.isValid()) {
        setGeometry(params.geometry);
    } else if (params.anchorRect.isValid()) {
        applyAnchorGeometry();
    } else {
        applyDefaultGeometry();
    }
    SetWindowTopmost(this, true, JuxWindowTypeDefault);
    SetWindowCanBeFocus(this, false);

    if (mRemaining > 0) {
        mElapsed = 0;
        mTotalMs = params.seconds * 1000;
        mSecondTimer->start();
        mProgressTimer->start();
    } else {
        QTimer::singleShot(0, this, [this] {
            if (!mFinished) {
                mFinished = true;
                mTimeoutPending = true;
                handleTimeoutFadeAndClose();
            }
        });
    }
}

int JuxCountdownDialog::scaled(double value) const
{
    return roundUp(value * mRatio);
}

void JuxCountdownDialog::setupUi()
{
    auto* central = new QWidget(this);
    central->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(scaled(16), 0, scaled(40), 0);
    layout->setSpacing(scaled(6));
    layout->addStretch();
    auto* icon = new QLabel(central);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(VelmoIcon::Pixmap(QChar(0xE69E), Qt::white, scaled(20)));
    icon->setFixedSize(scaled(22), scaled(22));
    icon->setStyleSheet(QStringLiteral("background: transparent;"));
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    mLabel = new QLabel(central);
    mLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = JuxStyleTheme::instance() ? JuxStyleTheme::instance()->getMainFont() : this->font();
    font.setPixelSize(scaled(13));
    font.setWeight(75);
    mLabel->setFont(font);
    mLabel->setStyleSheet(QStringLiteral("color: #ffffff; background: transparent;"));
    layout->addWidget(mLabel, 0, Qt::AlignVCenter);
    layout->addStretch();
    setCentralWidget(central);
    setFixedSize(scaled(250), scaled(50));
    setMouseTracking(true);
    central->setMouseTracking(true);
}

QString JuxCountdownDialog::currentText() const
{
    if (mParams.text.contains(QLatin1String("%1"))) {
        return mParams.text.arg(mRemaining);
    }
    return QStringLiteral("%1 (%2)").arg(mParams.text).arg(mRemaining);
}

void JuxCountdownDialog::updateCountdownText()
{
    const QString text = currentText();
    mLabel->setText(text);
    setWindowTitle(text);
}

void JuxCountdownDialog::applyAnchorGeometry()
{
    QScreen* screen = JuxScreenAt(mParams.anchorRect.center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const QRect a = screen->availableGeometry();
    const QRect anchor = mParams.anchorRect;
    const int g = scaled(8);
    int x = anchor.center().x() - width() / 2;
    x = std::min(x, a.right() + 1 - width());
    x = std::max(x, a.left());
    int y = anchor.top() - g - height();
    if (y < a.top()) {
        y = anchor.bottom() + g;
    }
    move(x, y);
}

void JuxCountdownDialog::applyDefaultGeometry()
{
    QScreen* screen = JuxScreenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const QRect a = screen->availableGeometry();
    const QSize s = size().expandedTo(minimumSizeHint());
    const int x = a.left() + (a.width() - s.width()) / 2;
    const int y = a.top() + std::max(scaled(24), a.height() / 8);
    setGeometry(QRect(QPoint(x, y), s));
}

void JuxCountdownDialog::onTick()
{
    --mRemaining;
    updateCountdownText();
    update();
    if (mRemaining <= 0) {
        mFinished = true;
        mTimeoutPending = true;
        mSecondTimer->stop();
        mProgressTimer->stop();
        handleTimeoutFadeAndClose();
    }
}

void JuxCountdownDialog::onProgress()
{
    mElapsed = std::min(mElapsed + 16, mTotalMs);
    update();
}

void JuxCountdownDialog::handleTimeoutFadeAndClose()
{
    mSecondTimer->stop();
    mProgressTimer->stop();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (centralWidget()) {
        centralWidget()->hide();
    }
    setWindowOpacity(0);
    // Opacity alone needs a compositing manager: without one the window would stay in the capture.
    hide();
    QTimer::singleShot(100, this, [this] {
        if (mTimeoutPending) {
            mTimeoutPending = false;
            emit sigTimeout();
        }
    });
    QTimer::singleShot(2000, this, &JuxCountdownDialog::finishAndClose);
}

void JuxCountdownDialog::finishAndClose()
{
    close();
}

void JuxCountdownDialog::closeEvent(QCloseEvent* event)
{
    mSecondTimer->stop();
    mProgressTimer->stop();
    if (mTimeoutPending) {
        mTimeoutPending = false;
        emit sigTimeout();
    } else if (!mFinished) {
        mFinished = true;
        emit sigCanceled();
    }
    QMainWindow::closeEvent(event);
}

QRect JuxCountdownDialog::closeButtonRect() const
{
    const int s = scaled(20);
    return QRect(width() - scaled(12) - s, (height() - s) / 2, s, s);
}

void JuxCountdownDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (closeButtonRect().contains(event->pos())) {
            close();
            return;
        }
        mDragging = true;
        mDragOffset = event->globalPos() - frameGeometry().topLeft();
        mSecondTimer->stop();
        mProgressTimer->stop();
    }
    QMainWindow::mousePressEvent(event);
}

void JuxCountdownDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (mDragging) {
        QPoint top = event->globalPos() - mDragOffset;
        if (QScreen* screen = JuxScreenAt(event->globalPos())) {
            const QRect a = screen->availableGeometry();
            top.setX(std::max(std::min(top.x(), a.right() + 1 - width()), a.left()));
            top.setY(std::max(std::min(top.y(), a.bottom() + 1 - height()), a.top()));
        }
        move(top);
    } else {
        const bool hovered = closeButtonRect().contains(event->pos());
        if (hovered != mCrossHovered) {
            mCrossHovered = hovered;
            update();
        }
    }
    QMainWindow::mouseMoveEvent(event);
}

void JuxCountdownDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mDragging) {
        mDragging = false;
        if (!mFinished) {
            if (mRemaining > 0) {
                mSecondTimer->start();
            }
            if (mElapsed < mTotalMs) {
                mProgressTimer->start();
            }
        }
    }
    QMainWindow::mouseReleaseEvent(event);
}

void JuxCountdownDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double r = mRatio;
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRoundedRect(rect(), 25 * r, 25 * r);
    const int inset = int(2 * r);
    const QRect inner = rect().adjusted(inset, inset, -inset, -inset);
    painter.setBrush(QColor(51, 136, 255, 102));
    painter.drawRoundedRect(inner, 23 * r, 23 * r);
    if (mTotalMs > 0) {
        const int w = int(std::lround(inner.width() * (1.0 - double(mElapsed) / mTotalMs)));
        if (w > 0) {
            painter.save();
            painter.setClipRect(QRect(inner.left(), inner.top(), w, inner.height()));
            painter.setBrush(QColor(51, 136, 255, 255));
            painter.drawRoundedRect(inner, 23 * r, 23 * r);
            painter.restore();
        }
    }
    QColor cross = mCrossHovered ? QColor(Qt::black) : QColor(128, 128, 128);
    if (!mCrossHovered && JuxStyleTheme::instance()) {
        const QColor token = JuxStyleTheme::instance()->getColor(QStringLiteral("foreground/muted"));
        if (token.isValid()) {
            cross = token;
        }
    }
    painter.setPen(QPen(cross, 2 * r, Qt::SolidLine, Qt::SquareCap));
    const QRect c = closeButtonRect();
    const int k = scaled(5);
    painter.drawLine(QPoint(c.left() + k, c.top() + k), QPoint(c.right() - k, c.bottom() - k));
    painter.drawLine(QPoint(c.right() - k, c.top() + k), QPoint(c.left() + k, c.bottom() - k));
}
