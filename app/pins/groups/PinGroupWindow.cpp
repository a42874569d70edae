#include "pins/groups/PinGroupWindow.h"

#include "pins/PinWindowRoute.h"
#include "pins/groups/PinGroupList.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace PinGroupWindowDetail {
PinGroupWindow::ModifierFunction& modifierFunction()
{
    static PinGroupWindow::ModifierFunction function = nullptr;
    return function;
}
} // namespace PinGroupWindowDetail

void PinGroupWindow::setModifierFunction(ModifierFunction function)
{
    PinGroupWindowDetail::modifierFunction() = function;
}

Qt::KeyboardModifiers PinGroupWindow::heldModifiers()
{
    if (PinGroupWindowDetail::modifierFunction()) {
        return PinGroupWindowDetail::modifierFunction()();
    }
    return QGuiApplication::queryKeyboardModifiers();
}

PinGroupWindow::PinGroupWindow(QWidget* parent) : QMainWindow(parent)
{
    mOpenedWithoutModifiers = heldModifiers() == Qt::NoModifier;
    setObjectName(QStringLiteral("PinGroup"));
    setWindowTitle(tr("Pin Groups"));
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(0);
    resize(235, 286);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* layout = new QVBoxLayout;
    layout->setObjectName(QStringLiteral("verticalLayout"));
    outer->addLayout(layout);
    auto* title = new QLabel(tr("Switch Pin Group"), central);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    mList = new QListWidget(central);
    mList->setObjectName(QStringLiteral("listGroup"));
    layout->addWidget(mList);
    mProgress = new QProgressBar(central);
    mProgress->setObjectName(QStringLiteral("timeoutProgress"));
    mProgress->setValue(100);
    mProgress->setTextVisible(false);
    layout->addWidget(mProgress);

    mFade = new QPropertyAnimation(this, "windowOpacity", this);
    mFade->setStartValue(0.0);
    mFade->setEndValue(1.0);
    mFade->setDuration(150);
    mFade->setEasingCurve(QEasingCurve::InQuad);
    mFade->start();

    if (mOpenedWithoutModifiers) {
        mCountdown = new QPropertyAnimation(mProgress, "value", this);
        mCountdown->setStartValue(100);
        mCountdown->setEndValue(0);
        mCountdown->setDuration(1000);
        connect(mCountdown, &QPropertyAnimation::finished, this, [this]() { finish(true); });
        mCountdown->start();
    } else {
        mProgress->hide();
    }

    const double ratio = getPixelRatio(QCursor::pos());
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/qss/PinGroupWindow")};
    params.pixelRatio = ratio;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    PinGroupList::refreshGroupList(mList, ratio, true);
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    int height = int(ratio * 6);
    for (int row = 0; row < mList->count(); ++row) {
        height += mList->sizeHintForRow(row);
    }
    mList->setFixedSize(int(ratio * 40 + mList->sizeHintForColumn(0)),
                        std::min(height, qRound(0.5 * avail.height())));
    resize(sizeHint());
    move(avail.center() - QPoint(width() / 2, this->height() / 2));
    show();
    activateWindow();
    raise();
    connect(mList, &QListWidget::itemClicked, this, [this]() { finish(true); });

    if (!isActiveWindow() && !mOpenedWithoutModifiers) {
        // Without the keyboard no key release arrives: watch the modifiers instead.
        mModifierPoll = new QTimer(this);
        mModifierPoll->setInterval(100);
        connect(mModifierPoll, &QTimer::timeout, this, [this]() {
            if (heldModifiers() == Qt::NoModifier) {
                mModifierPoll->stop();
                finish(true);
            }
        });
        mModifierPoll->start();
    }
}

PinGroupWindow::~PinGroupWindow() = default;

void PinGroupWindow::selectNext()
{
    if (mList->count() > 0) {
        mList->setCurrentRow((mList->currentRow() + 1) % mList->count());
    }
    if (mCountdown) {
        mCountdown->stop();
        mCountdown->start();
    }
}

void PinGroupWindow::finish(bool apply)
{
    if (apply && !mFinishing) {
        QListWidgetItem* item = mList->currentItem();
        if (item && PinWindowRoute::exists()) {
            PinWindowRoute::instance()->switchGroup(item->data(Qt::UserRole).toString());
        }
    }
    mFinishing = true;
    if (mCountdown) {
        mCountdown->stop();
    }
    if (mModifierPoll) {
        mModifierPoll->stop();
    }
    mFade->stop();
    mFade->setStartValue(windowOpacity());
    mFade->setEndValue(0.0);
    mFade->setEasingCurve(QEasingCurve::OutQuad);
    mFade->setDuration(150);
    disconnect(mFade, &QPropertyAnimation::finished, this, nullptr);
    connect(mFade, &QPropertyAnimation::finished, this, &QObject::deleteLater);
    mFade->start();
}

void PinGroupWindow::keyReleaseEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers held = heldModifiers();
    if (event->key() == Qt::Key_Escape && held == Qt::NoModifier) {
        finish(false);
        return;
    }
    if (!mOpenedWithoutModifiers && held == Qt::NoModifier) {
        finish(true);
    }
}

void PinGroupWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !mFinishing) {
        finish(true);
        return;
    }
    QMainWindow::changeEvent(event);
}
