#include "screenshot/ScreenShotModeSwitch.h"

#include "editor/SceneFocus.h"
#include "editor/TrigerGraphicsProxyWidget.h"
#include "notification/JuxMsgBox.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenShotModeButton.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "utils/JuxLocalStorage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

const QString kDontRemindKey = QStringLiteral("Screenshot.SelectModePreference.DontRemind");
const QString kKeepModeKey = QStringLiteral("Screenshot.SelectModePreference.KeepMode");

void prepareProxy(QGraphicsProxyWidget* proxy)
{
    proxy->setFocusPolicy(Qt::NoFocus);
    proxy->setFlag(QGraphicsItem::ItemStopsFocusHandling);
    proxy->setFlag(QGraphicsItem::ItemStopsClickFocusPropagation);
    proxy->setZValue(ScreenShotModeSwitch::kZValue);
    proxy->hide();
}

} // namespace

ScreenShotModeSwitch::ScreenShotModeSwitch(ScreenShotView* view) : QObject(view), mView(view)
{
    mModifiers = []() { return QGuiApplication::queryKeyboardModifiers(); };
}

ScreenShotModeSwitch::~ScreenShotModeSwitch()
{
    // The buttons have no parent: their proxies in the scene own them.
    for (const QPointer<ScreenShotModeButton>& button : mModeButtons) {
        if (button && !button->graphicsProxyWidget()) {
            delete button.data();
        }
    }
}

Qt::KeyboardModifiers ScreenShotModeSwitch::heldModifiers() const
{
    return mModifiers ? mModifiers() : Qt::NoModifier;
}

bool ScreenShotModeSwitch::isCountdownRunning() const
{
    return mCommitTimer && mCommitTimer->isActive();
}

bool ScreenShotModeSwitch::isModifierWatchRunning() const
{
    return mModifierPollTimer && mModifierPollTimer->isActive();
}

QVector<ScreenShotModeButton*> ScreenShotModeSwitch::buttons() const
{
    QVector<ScreenShotModeButton*> list;
    for (const QPointer<ScreenShotModeButton>& button : mModeButtons) {
        list.append(button.data());
    }
    return list;
}

bool ScreenShotModeSwitch::switchBy(int step)
{
    TrigerGraphicRectSelectItem* item = mView->selectItem();
    if (mView->getScreenshotStatus() == ScreenShotView::StatusEnded || !item) {
        return false;
    }
    if (mPendingSelectMode < 0) {
        if (!item->canSwitchSelectMode()) {
            return false;
        }
        mPendingSelectMode = item->selectMode();
        item->clearPresetSelection();
    }
    mPendingSelectMode = ((mPendingSelectMode + step) % 4 + 4) % 4;
    showButtons();
    const Qt::KeyboardModifiers mods = heldModifiers();
    if (mods & ~Qt::ShiftModifier) {
        mPendingModifiers = mods & ~Qt::ShiftModifier;
        startModifierWatch();
        return true;
    }
    if (mods == Qt::ShiftModifier) {
        mPendingModifiers = Qt::ShiftModifier;
        startModifierWatch();
        return true;
    }
    mPendingModifiers = Qt::NoModifier;
    if (!mCommitTimer) {
        mCommitTimer = new QTimer(mView);
        mCommitTimer->setSingleShot(true);
        mCommitTimer->setInterval(kCountdownMs);
        connect(mCommitTimer, &QTimer::timeout, this, &ScreenShotModeSwitch::commit);
    }
    if (mModifierPollTimer) {
        mModifierPollTimer->stop();
    }
    if (mCountdownAnimation && mCountdownProxy) {
        mCountdownAnimation->stop();
        mCountdownAnimation->setDuration(kCountdownMs);
        if (mModeCountdown) {
            mModeCountdown->setValue(100);
        }
        mCountdownProxy->show();
        mCountdownAnimation->start();
    }
    mCommitTimer->start();
    return true;
}

void ScreenShotModeSwitch::startModifierWatch()
{
    const Qt::KeyboardModifiers watched = mPendingModifiers;
    stopCountdown();
    mPendingModifiers = watched;
    if (!mModifierPollTimer) {
        mModifierPollTimer = new QTimer(mView);
        mModifierPollTimer->setInterval(kModifierPollMs);
        connect(mModifierPollTimer, &QTimer::timeout, this, [this]() {
            if (!(heldModifiers() & mPendingModifiers)) {
                commit();
            }
        });
    }
    mModifierPollTimer->start();
}

void ScreenShotModeSwitch::onKeyRelease(Qt::KeyboardModifiers held)
{
    if (mPendingSelectMode >= 0 && mPendingModifiers != Qt::NoModifier && !(held & mPendingModifiers)) {
        commit();
    }
}

void ScreenShotModeSwitch::onButtonClicked(int mode)
{
    if (!mView->selectItem() || mode > 3 || mode < 0) {
        return;
    }
    mPendingSelectMode = mode;
    setButtonsChecked(mode);
    if (mPendingModifiers == Qt::NoModifier || (heldModifiers() & mPendingModifiers) != mPendingModifiers) {
        commit();
    }
}

void ScreenShotModeSwitch::stopCountdown()
{
    if (mCommitTimer) {
        mCommitTimer->stop();
    }
    if (mModifierPollTimer) {
        mModifierPollTimer->stop();
    }
    if (mCountdownAnimation) {
        mCountdownAnimation->stop();
    }
    if (mCountdownProxy) {
        mCountdownProxy->hide();
    }
    mPendingModifiers = Qt::NoModifier;
}

void ScreenShotModeSwitch::cancel()
{
    stopCountdown();
    mPendingSelectMode = -1;
    hideButtons();
}

void ScreenShotModeSwitch::commit()
{
    stopCountdown();
    const int mode = mPendingSelectMode;
    QPointer<TrigerGraphicRectSelectItem> item(mView->selectItem());
    if (mode < 0 || !item) {
        hideButtons();
        return;
    }
    const int old = item->selectMode();
    const bool editing = item->regionEditMode() != TrigerGraphicRectSelectItem::RegionEditNone;
    mPendingSelectMode = -1;
    hideButtons();
    QPointer<ScreenShotView> view(mView);
    const int result = item->setSelectMode(mode);
    if (!view || !item) {
        qWarning() << "[ScreenShotModeSwitch::commit] View or selection item was destroyed while "
                      "applying select mode";
        return;
    }
    if (result == TrigerGraphicRectSelectItem::Superseded ||
        result == TrigerGraphicRectSelectItem::Destroyed) {
        qWarning() << "[ScreenShotModeSwitch::commit] Select-mode operation was superseded";
        return;
    }
    if (mode != old && result != TrigerGraphicRectSelectItem::Refused) {
        if (result == TrigerGraphicRectSelectItem::Done && !editing) {
            mSelectModeChanged = mode != TrigerGraphicRectSelectItem::ModeRect;
            if (mode == TrigerGraphicRectSelectItem::ModeRect) {
                TrigerGraphicRectSelectItem::saveSelectMode(TrigerGraphicRectSelectItem::ModeRect);
            }
        }
    } else {
        item->resumeDetection();
        if (!view || !item) {
            qWarning() << "[ScreenShotModeSwitch::commit] View or selection item was destroyed while "
                          "resuming UI detection";
            return;
        }
    }
    if (QGraphicsScene* scene = mView->scene()) {
        if (QGraphicsItem* focus = scene->focusItem()) {
            SceneFocus::dropItem(focus);
        }
    }
    mView->setFocus(Qt::OtherFocusReason);
}

void ScreenShotModeSwitch::ensureButtons()
{
    QGraphicsScene* scene = mView->scene();
    if (!scene) {
        return;
    }
    if (mModeButtons.size() != 4 || mModeButtonProxies.size() != 4) {
        for (int mode = 0; mode < 4; ++mode) {
            auto* button = new ScreenShotModeButton(mode);
            QGraphicsProxyWidget* proxy = createTrigerGraphicsProxyWidget(scene, button, Qt::WindowFlags());
            prepareProxy(proxy);
            connect(button, &ScreenShotModeButton::sigClicked, this, &ScreenShotModeSwitch::onButtonClicked);
            mModeButtons.append(button);
            mModeButtonProxies.append(proxy);
        }
    }
    if (!mCountdownProxy) {
        auto* bar = new QProgressBar;
        bar->setProperty("modeCountdown", true);
        bar->setRange(0, 100);
        bar->setValue(100);
        bar->setTextVisible(false);
        bar->setAutoFillBackground(false);
        bar->setAttribute(Qt::WA_TranslucentBackground);
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
        mModeCountdown = bar;
        mCountdownProxy = createTrigerGraphicsProxyWidget(scene, bar, Qt::WindowFlags());
        prepareProxy(mCountdownProxy);
        mCountdownAnimation = new QPropertyAnimation(bar, "value", mView);
        mCountdownAnimation->setStartValue(100);
        mCountdownAnimation->setEndValue(0);
        mCountdownAnimation->setEasingCurve(QEasingCurve::Linear);
    }
}

void ScreenShotModeSwitch::showButtons()
{
    ensureButtons();
    if (mModeButtons.isEmpty() || mModeButtons.size() != mModeButtonProxies.size()) {
        return;
    }
    JuxScreenManager* manager = JuxScreenManager::instance();
    const JuxScreen* screen = manager ? manager->screenAt(QCursor::pos(), true, false) : nullptr;
    if (!screen) {
        qWarning() << "[ScreenShotModeSwitch::showButtons] Screen under cursor is unavailable";
        return;
    }
    const double a = getPixelRatio(QCursor::pos());
    setButtonsChecked(mPendingSelectMode >= 0
                          ? mPendingSelectMode
                          : (mView->selectItem() ? mView->selectItem()->selectMode() : 0));
    const int spacing = qRound(24 * a);
    int total = 0;
    int rowHeight = 0;
    for (const QPointer<ScreenShotModeButton>& button : mModeButtons) {
        if (!button) {
            continue;
        }
        button->setPixelRatio(a);
        button->adjustSize();
        total += button->width();
        rowHeight = std::max(rowHeight, button->height());
    }
    total += spacing * (mModeButtons.size() - 1);
    const int gap = qRound(12 * a);
    int barHeight = qRound(4 * a);
    if (barHeight < 3) {
        barHeight = 2;
    }
    const QRect r = screen->availableGeometry();
    int x =
        std::max(r.left(), std::min(std::max(r.left(), r.right() + 1 - total), r.center().x() - total / 2));
    const int y = std::max(r.top(), std::min(std::max(r.top(), r.bottom() + 1 - barHeight - gap - rowHeight),
                                             r.top() + r.height() * 9 / 10 - rowHeight / 2));
    const QPoint origin = mView->origin();
    const int rowLeft = x;
    for (int i = 0; i < mModeButtonProxies.size(); ++i) {
        QGraphicsProxyWidget* proxy = mModeButtonProxies[i];
        ScreenShotModeButton* button = mModeButtons[i];
        if (!button) {
            continue;
        }
        proxy->setPos(x - origin.x(), y + (rowHeight - button->height()) / 2 - origin.y());
        proxy->show();
        proxy->update();
        x += button->width() + spacing;
    }
    if (mModeCountdown && mCountdownProxy) {
        AppleStyleParams params;
        params.qssFiles = QStringList{QStringLiteral(":/qss/ScreenShotModeButton")};
        params.pixelRatio = a;
        JuxStyleTheme::instance()->appleStyleTo(mModeCountdown, params);
        mModeCountdown->setFixedSize(total, barHeight);
        mCountdownProxy->setPos(rowLeft - origin.x(), y + rowHeight + gap - origin.y());
    }
}

void ScreenShotModeSwitch::hideButtons()
{
    for (QGraphicsProxyWidget* proxy : qAsConst(mModeButtonProxies)) {
        proxy->hide();
    }
    if (mCountdownProxy) {
        mCountdownProxy->hide();
    }
}

void ScreenShotModeSwitch::setButtonsChecked(int mode)
{
    for (int i = 0; i < mModeButtons.size(); ++i) {
        if (mModeButtons[i]) {
            mModeButtons[i]->button()->setChecked(i == mode);
        }
    }
}

QString ScreenShotModeSwitch::nextSelectModeText() const
{
    TrigerGraphicRectSelectItem* item = mView->selectItem();
    if (!item) {
        return QString();
    }
    const int mode = item->selectMode();
    return ScreenShotModeButton::modeText(mode >= 0 && mode <= 2 ? mode + 1 : 0);
}

int ScreenShotModeSwitch::storeKeepSelectModeAnswer(int mode, int answer, bool dontRemindChecked)
{
    const bool keep = answer == JuxMsgBox::ButtonConfirm;
    LocalStorage.set(kKeepModeKey, keep);
    LocalStorage.set(kDontRemindKey, keep || dontRemindChecked);
    const int next = keep ? mode : int(TrigerGraphicRectSelectItem::ModeRect);
    TrigerGraphicRectSelectItem::saveSelectMode(next);
    return next;
}

void ScreenShotModeSwitch::askKeepSelectMode(int mode)
{
    if (LocalStorage.get(kDontRemindKey, false).toBool()) {
        const bool keep = LocalStorage.get(kKeepModeKey, false).toBool();
        TrigerGraphicRectSelectItem::saveSelectMode(keep ? mode : int(TrigerGraphicRectSelectItem::ModeRect));
        return;
    }
    JuxMsgBox box;
    box.setMsgType(JuxMsgBox::MsgTypeInformation);
    box.setTitle(QCoreApplication::translate("ScreenShotView", "Keep Screenshot Mode"));
    box.setMessage(QCoreApplication::translate(
        "ScreenShotView", "Use the current screenshot mode the next time you take a screenshot?"));
    box.setNotAskAgainVisible(true);
    box.setNotAskAgainText(QCoreApplication::translate("ScreenShotView", "Don't remind again"));
    box.setButton(JuxMsgBox::ButtonConfirm, QCoreApplication::translate("ScreenShotView", "Yes"),
                  JuxMsgBox::ButtonColorMain);
    box.setButton(JuxMsgBox::ButtonCancel, QCoreApplication::translate("ScreenShotView", "Cancel"),
                  JuxMsgBox::ButtonColorNone);
    const int answer = box.exec();
    storeKeepSelectModeAnswer(mode, answer, box.notAskAgainBox() && box.notAskAgainBox()->isChecked());
}
