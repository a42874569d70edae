#include "pins/PinWindowMenu.h"
#include "pins/selection/PinMutilSelect.h"

#include "config/BuiltInShortcutManage.h"
#include "config/GlobalSettings.h"
#include "core/MainApplication.h"
#include "core/Velmo.h"
#include "core/seams/SeamSlot.h"
#include "pins/KeyPassMenu.h"
#include "pins/PinGroup.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowAnimation.h"
#include "pins/PinWindowRoute.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <memory>

PinWindowMenu::PinWindowMenu(QWidget* parent) : PinWindowMarkEdit(parent)
{
    setAcceptDrops(true);
}

void PinWindowMenu::setBuiltInShortcut(QAction* action, int id, const QString& className)
{
    const QKeySequence key = BuiltInShortcutManage::instance()->getShortcut(id, className);
    if (!key.isEmpty()) {
        action->setShortcut(key);
    }
}

bool PinWindowMenu::insertMenuAction(QMenu* menu, QAction* before, QAction* action)
{
    if (!action) {
        return false;
    }
    menu->insertAction(before, action);
    return true;
}

QAction* PinWindowMenu::cachedAction(const char* name, const QString& text, int shortcutId, bool checkable)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    if (shortcutId >= 0) {
        setBuiltInShortcut(action, shortcutId);
    }
    // The pin runs its keys itself; the menu only shows them.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

QAction* PinWindowMenu::actionMousePenetration()
{
    if (!mPenetration) {
        mPenetration = cachedAction("MousePenetration", tr("Mouse Penetration"), -1, true);
        connect(mPenetration, &QAction::triggered, this, [this](bool on) { setMousePenetration(on); });
    }
    mPenetration->setChecked(isMousePenetration());
    return mPenetration;
}

QAction* PinWindowMenu::actionWindowShade()
{
    if (!mShade) {
        mShade = cachedAction("WindowShade", tr("Window Shade"), 72, true);
        connect(mShade, &QAction::triggered, this, [this](bool on) {
            storeWindowShadow(on);
            if (animation()) {
                animation()->setShadowVisible(on);
            }
            updateWindowAppearance();
        });
    }
    mShade->setChecked(isWindowShadow());
    return mShade;
}

QAction* PinWindowMenu::actionStaysOnTop()
{
    if (!mStaysOnTop) {
        mStaysOnTop = cachedAction("StaysOnTop", tr("Window on top"), 61, true);
        mStaysOnTop->setChecked(isWinStaysOnTop());
        connect(mStaysOnTop, &QAction::triggered, this, [this](bool on) { applyStaysOnTop(on); });
    }
    return mStaysOnTop;
}

QAction* PinWindowMenu::actionHideOtherPins()
{
    if (!mHideOthers) {
        mHideOthers = cachedAction("HideOtherPins", tr("Hide Other Pins"), 79, true);
        connect(mHideOthers, &QAction::triggered, this, [this]() { hideOtherPins(); });
    }
    mHideOthers->setChecked(PinWindowRoute::exists() && PinWindowRoute::instance()->isAllPinsHidden());
    return mHideOthers;
}

QAction* PinWindowMenu::actionThumbnailMode(QMenu* menu)
{
    if (!thumbnailAllowed()) {
        return nullptr;
    }
    if (!mThumbnail) {
        mThumbnail = cachedAction("ThumbnailMode", tr("Thumbnail Mode"), 63, true);
        mThumbnail->setChecked(isDisplayRoiMode());
        connect(mThumbnail, &QAction::triggered, this, [this](bool on) {
            if (!on) {
                setDisplayMode(0, QPoint(0, 0));
                return;
            }
            const QVariant at = mThumbnail->property("globalPos");
            setDisplayMode(1, at.isValid() ? at.toPoint() : QPoint(0, 0));
        });
    }
    if (menu) {
        mThumbnail->setProperty("globalPos", menu->property("globalPos"));
    }
    return mThumbnail;
}

void PinWindowMenu::setDisplayMode(int mode, QPoint globalPos)
{
    PinWindowMarkEdit::setDisplayMode(mode, globalPos);
    if (mThumbnail) {
        mThumbnail->setChecked(mode == 1);
    }
}

QAction* PinWindowMenu::actionSetTitle()
{
    if (!mSetTitle) {
        mSetTitle = cachedAction("SetTitle", tr("Set title"), 66, false);
        connect(mSetTitle, &QAction::triggered, this, [this]() { enterChangeTitleState(); });
    }
    return mSetTitle;
}

QAction* PinWindowMenu::actionLock()
{
    if (!mLock) {
        mLock = cachedAction("Lock", tr("Lock"), 38, true);
        connect(mLock, &QAction::triggered, this, [this](bool on) { setLocked(on); });
    }
    mLock->setChecked(isWinLocked());
    return mLock;
}

QAction* PinWindowMenu::actionClose()
{
    if (!mClose) {
        mClose = cachedAction("Close", tr("Close"), 0, false);
        connect(mClose, &QAction::triggered, this, [this]() { closePin(); });
    }
    return mClose;
}

QAction* PinWindowMenu::actionDestory()
{
    if (!mDestory) {
        mDestory = cachedAction("Destory", tr("Destory"), 41, false);
        connect(mDestory, &QAction::triggered, this, [this]() { destoryPin(); });
    }
    return mDestory;
}

QAction* PinWindowMenu::actionConfiguration()
{
    if (!mConfiguration) {
        mConfiguration = cachedAction("Configuration", tr("Configuration"), 40, false);
        connect(mConfiguration, &QAction::triggered, this, []() {
            if (Velmo::exists()) {
                Velmo::instance()->openConfigurationWindow();
            }
        });
    }
    return mConfiguration;
}

void PinWindowMenu::setWindowShodow(bool checked)
{
    if (checked == isWindowShodow()) {
        return;
    }
    storeWindowShadow(checked);
    if (animation()) {
        animation()->setShadowVisible(checked);
    }
    updateWindowAppearance();
}

void PinWindowMenu::hideOtherPins()
{
    if (PinWindowRoute::exists()) {
        PinWindowRoute::instance()->toggleHideOtherPins(this);
    }
}

void PinWindowMenu::switchToNextPin()
{
    if (PinWindowRoute::exists()) {
        PinWindowRoute::instance()->switchToNextPin(this);
    }
}

void PinWindowMenu::moveToNewGroup()
{
    if (PinMutilSelect::instance()->holdsTogether(this)) {
        PinMutilSelect::instance()->moveAllToNewGroup();
    } else if (PinWindowRoute::exists()) {
        PinWindowRoute::instance()->movePinToNewGroup(recordId());
    }
}

void PinWindowMenu::translate(bool checked)
{
    Q_UNUSED(checked);
    showTips(QStringLiteral("Translation is not supported for this pin"));
}

void PinWindowMenu::addMoveToGroupMenu(QMenu* menu)
{
    auto* sub = new KeyPassMenu(tr("Move to group"), this, menu);
    sub->setWindowFlags(sub->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    sub->setAttribute(Qt::WA_TranslucentBackground);
    connect(sub, &QMenu::aboutToShow, this, [this, sub]() {
        if (sub->isEmpty()) {
            fillMoveToGroupMenu(sub);
        }
    });
    menu->addMenu(sub);
}

void PinWindowMenu::fillMoveToGroupMenu(QMenu* menu)
{
    PinGroupManage* groups = PinWindowRoute::groupManage();
    const QString current = groups->currentGroupId();
    for (PinGroup* group : groups->groups()) {
        QAction* action = menu->addAction(group->name());
        action->setProperty("PinGroupID", group->id());
        action->setProperty("PinID", recordId());
        action->setEnabled(group->id() != current);
        const QString id = group->id();
        const int pinId = recordId();
        connect(action, &QAction::triggered, this, [id, pinId]() {
            if (PinWindowRoute::exists()) {
                PinWindowRoute::instance()->movePinToGroup(pinId, id);
            }
        });
    }
    menu->addSeparator();
    QAction* fresh = menu->addAction(tr("Move to new group"));
    setBuiltInShortcut(fresh, 78);
    fresh->setProperty("PinID", recordId());
    connect(fresh, &QAction::triggered, this, [this]() { moveToNewGroup(); });
}

QMenu* PinWindowMenu::buildMenu()
{
    auto* menu = new KeyPassMenu(this);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    const int before = menu->actions().size();
    addKindMenuItems(menu);
    if (menu->actions().size() != before) {
        menu->addSeparator();
    }
    menu->addAction(actionMousePenetration());
    menu->addAction(actionWindowShade());
    menu->addAction(actionStaysOnTop());
    menu->addAction(actionHideOtherPins());
    menu->addSeparator();
    addMoveToGroupMenu(menu);
    insertMenuAction(menu, nullptr, actionThumbnailMode(menu));
    menu->addAction(actionSetTitle());
    menu->addAction(actionLock());

    QPointer<PinWindowMenu> self(this);
    QAction* close = menu->addAction(tr("Close"));
    setBuiltInShortcut(close, 0);
    // Chosen in the menu, the ending counts as made with the mouse for the lock and the
    // confirmation.
    connect(close, &QAction::triggered, this, [self]() {
        if (self) {
            self->inMouseEvent = true;
            self->closePin();
            if (self) {
                self->inMouseEvent = false;
            }
        }
    });
    QAction* destory = menu->addAction(tr("Destory"));
    setBuiltInShortcut(destory, 41);
    connect(destory, &QAction::triggered, this, [self]() {
        if (self) {
            self->inMouseEvent = true;
            self->destoryPin();
            if (self) {
                self->inMouseEvent = false;
            }
        }
    });
    MainApplication* app = MainApplication::current();
    if (!app || !app->isTrayIconVisible()) {
        menu->addAction(actionConfiguration());
    }
    return menu;
}

void PinWindowMenu::contextMenuEvent(QContextMenuEvent* event)
{
    // Pins open their menu through their mouse actions, which ask with the keyboard reason.
    if (event->reason() == QContextMenuEvent::Mouse) {
        return;
    }
    inMouseEvent = false;
    const QPoint cursor = QCursor::pos();
    if (geometry().contains(cursor)) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, mapFromGlobal(cursor), cursor);
        popupMenu(&request);
    } else {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), mapToGlobal(QPoint(0, 0)));
        popupMenu(&request);
    }
    event->accept();
}

void PinWindowMenu::popupMenu(QContextMenuEvent* event)
{
    if (QGuiApplication::screens().isEmpty()) {
        qWarning() << "[PinWindowMenu::popupMenu] Cannot open context menu because no screens are available";
        event->ignore();
        return;
    }
    if (!blockingModes.isEmpty()) {
        event->ignore();
        return;
    }
    if (qobject_cast<PinWindow*>(this) && PinMutilSelect::instance()->holdsTogether(this)) {
        PinMutilSelect::instance()->execMenu(event->globalPos().isNull() ? QCursor::pos() : event->globalPos(), this);
        event->accept();
        return;
    }
    QPointer<QMenu> menu(buildMenu());
    QPoint pos = event->globalPos();
    if (pos.isNull()) {
        pos = QCursor::pos();
    }
    QScreen* screen = QGuiApplication::screenAt(pos);
    if (!screen && windowHandle()) {
        screen = windowHandle()->screen();
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        const QRect avail = screen->availableGeometry();
        menu->setMaximumSize(avail.size());
        menu->ensurePolished();
        const QSize size = menu->sizeHint().boundedTo(avail.size());
        if (avail.isValid()) {
            pos.setX(size.width() >= avail.width() ? avail.left()
                                                   : std::max(avail.left(), std::min(avail.right() + 1 - size.width(), pos.x())));
            pos.setY(size.height() >= avail.height()
                         ? avail.top()
                         : std::max(avail.top(), std::min(avail.bottom() + 1 - size.height(), pos.y())));
        }
    }
    menu->setProperty("globalPos", event->reason() == QContextMenuEvent::Mouse ? QVariant(pos) : QVariant());
    const bool hideShortcuts = QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus,
                                   !GlobalSettings::instance().pin.showMenuShortcut);
    menu->exec(pos);
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, hideShortcuts);
    // The menu goes with the pin when a command closed it.
    delete menu.data();
}
