#include "pins/PinWindowMenu.h"
#include "pins/PinGraphicView.h"
#include "pins/selection/PinMutilSelect.h"

#include "actions/BuiltInShortcutManage.h"
#include "base/GlobalSettings.h"
#include "base/seams/ApplicationSeam.h"
#include "base/seams/SeamSlot.h"
#include "pins/KeyPassMenu.h"
#include "pins/PinGroup.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowAnimation.h"
#include "pins/PinWindowRoute.h"
#include "saving/ClipboardUtils.h"
#include "editor/TrigerGraphicEditManage.h"
#include "saving/PixmapUtils.h"
#include "saving/SaveDialogEntry.h"
#include "saving/SettingRead.h"
#include "utils/ClipMetaData.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <functional>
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
    LanguageRemade::mark(action);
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
        mDestory = cachedAction("Destory", tr("Destroy"), 41, false);
        connect(mDestory, &QAction::triggered, this, [this]() { destoryPin(); });
    }
    return mDestory;
}

QAction* PinWindowMenu::actionConfiguration()
{
    if (!mConfiguration) {
        mConfiguration = cachedAction("Configuration", tr("Configuration"), 40, false);
        connect(mConfiguration, &QAction::triggered, this,
                []() { ApplicationSeam::current().openConfigurationWindow(); });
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
    showTips(tr("Translation is not supported for this pin"));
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
    insertMenuAction(menu, nullptr, actionCopyImage());
    insertMenuAction(menu, nullptr, actionCopyRawSizeImage());
    insertMenuAction(menu, nullptr, actionSaveToFile());
    insertMenuAction(menu, nullptr, actionSaveRawSizeImage());
    insertMenuAction(menu, nullptr, actionCopyPlainText());
    insertMenuAction(menu, nullptr, actionCopyHtml());
    menu->addSeparator();
    addKindMenuItems(menu);
    insertMenuAction(menu, nullptr, actionShowMarkBar());
    insertMenuAction(menu, nullptr, actionHideMark());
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
    QAction* destory = menu->addAction(tr("Destroy"));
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
    if (!ApplicationSeam::current().isTrayIconVisible()) {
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
    const bool hideShortcuts = QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus,
                                   !GlobalSettings::instance().pin.showMenuShortcut);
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
        menu->ensurePolished();
        if (menu->sizeHint().width() > avail.width() &&
            !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) {
            // Too wide for the screen with the keys beside the entries (a high ratio, a long
            // language): the entries go whole without them rather than cut at the screen's edge.
            delete menu.data();
            QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, true);
            menu = buildMenu();
            menu->ensurePolished();
        }
        menu->setMaximumSize(avail.size());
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
    menu->exec(pos);
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, hideShortcuts);
    // The menu goes with the pin when a command closed it.
    delete menu.data();
}

// --- copy, save and marks entries ---------------------------------------------------------------

bool PinWindowMenu::isDisplayAltered() const
{
    return displayMode() == 1 || (view() && !view()->transform().isIdentity()) || windowOpacityValue() < 1.0;
}

QAction* PinWindowMenu::lazyAction(QPointer<QAction>& slot, const char* name, const QString& text, int shortcutId,
                                   const std::function<void()>& run)
{
    if (!slot) {
        slot = cachedAction(name, text, shortcutId, false);
        connect(slot, &QAction::triggered, this, [run]() { run(); });
    }
    return slot;
}

QAction* PinWindowMenu::actionCopy()
{
    return lazyAction(mCopy, "Copy", tr("Copy"), -1, [this]() {
        // Nothing to hand over leaves what the user had on the clipboard.
        showTips(copyToClipboard() ? tr("Copied") : tr("Copy Failed"));
    });
}

QAction* PinWindowMenu::actionCopyImage()
{
    return lazyAction(mCopyImage, "CopyImage", tr("Copy Image"), 2, [this]() { onActionCopyImage(false); });
}

QAction* PinWindowMenu::actionCopyRawSizeImage()
{
    if (!isDisplayAltered()) {
        return nullptr;
    }
    return lazyAction(mCopyRawSizeImage, "CopyRawSizeImage", tr("Copy Original Image"), -1,
                      [this]() { onActionCopyImage(true); });
}

QAction* PinWindowMenu::actionSaveToFile()
{
    return lazyAction(mSaveToFile, "SaveToFile", tr("Save Image"), 3, [this]() { onActionSaveAsImage(false); });
}

QAction* PinWindowMenu::actionSaveRawSizeImage()
{
    if (!isDisplayAltered()) {
        return nullptr;
    }
    return lazyAction(mSaveRawSizeImage, "SaveRawSizeImage", tr("Original Image Save As..."), -1,
                      [this]() { onActionSaveAsImage(true); });
}

QAction* PinWindowMenu::actionCopyPlainText()
{
    if (mimeText().isEmpty()) {
        return nullptr;
    }
    return lazyAction(mCopyPlainText, "CopyPlainText", tr("Copy Plain Text"), 46, [this]() { copyPlainText(); });
}

QAction* PinWindowMenu::actionCopyHtml()
{
    if (mimeHtml().isEmpty()) {
        return nullptr;
    }
    return lazyAction(mCopyHtml, "CopyHtml", tr("Copy with HTML"), 47, [this]() { copyHtmlText(); });
}

QAction* PinWindowMenu::actionShowMarkBar()
{
    if (!hasMarkLayer()) {
        return nullptr;
    }
    if (!mShowMarkBar) {
        mShowMarkBar = cachedAction("ShowMarkBar", tr("Mark"), 39, true);
        mShowMarkBar->setChecked(isMarkEnable());
        connect(mShowMarkBar, &QAction::triggered, this, [this](bool on) {
            if (QAction* hide = actionHideMark()) {
                if (on && hide->isChecked()) {
                    hide->trigger();
                }
                hide->setEnabled(!on);
            }
            setMarkEnable(on);
        });
        connect(this, &PinWindowMarkEdit::sigDoneBtnClicked, mShowMarkBar, &QAction::trigger);
    }
    return mShowMarkBar;
}

QAction* PinWindowMenu::actionHideMark()
{
    if (!hasMarkLayer()) {
        return nullptr;
    }
    if (!mHideMark) {
        mHideMark = cachedAction("HideMark", tr("Hide Mark"), 75, true);
        connect(mHideMark, &QAction::toggled, this, [this](bool on) { setHideMark(on); });
    }
    mHideMark->setChecked(isHideMark());
    return mHideMark;
}

void PinWindowMenu::afterRestoreFromDataItem()
{
    PinWindowMarkEdit::afterRestoreFromDataItem();
    if (hasMarkLayer()) {
        restoreMarks();
        actionHideMark();
    }
    if (animation()) {
        animation()->setShadowVisible(isWindowShadow());
    }
}

bool PinWindowMenu::runLayerMouseAction(int code)
{
    const GlobalSettings::PinMouse& mouse = GlobalSettings::instance().pinMouse;
    if (code == mouse.markBar) {
        setMarkEnable(!isMarkEnable());
        return true;
    }
    if (code == mouse.copy) {
        actionCopy()->trigger();
        return true;
    }
    if (code == mouse.copyAndClose) {
        QPointer<PinWindowMenu> self(this);
        actionCopy()->trigger();
        if (self) {
            actionClose()->trigger();
        }
        return true;
    }
    if (code == mouse.copyText) {
        if (QAction* text = actionCopyPlainText()) {
            text->trigger();
        }
        return true;
    }
    return false;
}

// --- images out of the pin ---------------------------------------------------------------------

QPixmap PinWindowMenu::grabPixmap(bool rawSize, double opacity)
{
    const double ratio = view() ? view()->devicePixelRatioF() : 1.0;
    if (rawSize || !view()) {
        const QRect src = srcGeometry();
        return RenderSceneToPixmap(scene(), QRect(0, 0, src.width(), src.height()), ratio, opacity, 0,
                                   QTransform());
    }
    return RenderViewToPixmap(view(), view()->rect(), ratio, opacity, 0);
}

QPixmap PinWindowMenu::exportPixmap(bool sourceRequested)
{
    const bool useSource = sourceRequested || GlobalSettings::instance().pin.saveCopyImageType == 1;
    if (useSource) {
        return grabPixmap(true);
    }
    const bool raw = displayMode() != 1 && (!view() || view()->transform().isIdentity());
    // A copy of what the user sees carries the pin's transparency.
    return grabPixmap(raw, std::min(windowOpacityValue(), 1.0));
}

QMimeData* PinWindowMenu::toMimeData(const QPixmap* exported)
{
    auto* pin = qobject_cast<PinWindow*>(this);
    QMimeData* mime = pin ? pin->getSpecificMimeData(exported) : nullptr;
    if (!mime) {
        return nullptr;
    }
    if (!mimeHtml().isEmpty()) {
        mime->setHtml(mimeHtml());
    }
    if (!mimeText().isEmpty()) {
        mime->setText(mimeText());
    }
    return mime;
}

QString PinWindowMenu::fileNameVariable(const QString& name, bool* found)
{
    if (name == QLatin1String("title")) {
        const QString title = dataItem.title();
        if (!title.isEmpty()) {
            if (found) {
                *found = true;
            }
            // The pattern parser keeps a value's path characters out of the path.
            return title;
        }
    }
    return QString();
}

bool PinWindowMenu::onActionCopyImage(bool rawSize)
{
    const QPixmap pixmap = exportPixmap(rawSize);
    ClipMetaData meta;
    meta.borderRadius = data.contains(QStringLiteral("WinBorderRadius"))
                            ? data.getDouble(QStringLiteral("WinBorderRadius"))
                            : 0.0;
    meta.devicePixelRatio = 1.0;
    const bool ok = ClipboardUtils::ClipSetImage(pixmap, &meta);
    showTips(ok ? tr("Copied") : tr("Copy Failed"));
    return ok;
}

bool PinWindowMenu::copyToClipboard()
{
    QPixmap shown;
    const bool withImage = GlobalSettings::instance().system.copyImageFileFormat != -1;
    if (withImage) {
        shown = grabPixmap(false);
    }
    QMimeData* mime = toMimeData(shown.isNull() ? nullptr : &shown);
    if (!mime) {
        qInfo() << "[PinWindowMenu::copyToClipboard] The pin has nothing to copy; the clipboard is kept";
        return false;
    }
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    return true;
}

void PinWindowMenu::onActionSaveAsImage(bool rawSize)
{
    const QPixmap pixmap = exportPixmap(rawSize);
    QPointer<PinWindowMenu> self(this);
    const FormattedPathResolver resolver = [self](QString name, bool* found) -> QString {
        if (!self) {
            if (found) {
                *found = false;
            }
            return QString();
        }
        return self->fileNameVariable(name, found);
    };
    const ImageSaver saver = MakeImmediateImageSaver(pixmap);
    if (ReadIntSetting(QStringLiteral("Appearance.SaveDialogStyle"), 1) != 0) {
        SaveImageWithModernDialog(saver, pixmap, resolver, this, [self](bool ok, const QString&) {
            if (!self) {
                qWarning() << "[PinWindowMenu::onActionSaveAsImage] Pin window was destroyed before save dialog "
                              "completion";
                return;
            }
            self->showTips(ok ? tr("Save Success") : tr("Cancel Save"));
        });
        return;
    }
    const QString path = SaveImageWithClassicDialog(saver, pixmap, resolver, this);
    if (!self) {
        return;
    }
    if (path.isEmpty()) {
        showTips(tr("Cancel Save"));
        return;
    }
    showTips(tr("Save Success"));
    CopySavedFileAsAsked(path);
}

void PinWindowMenu::quickSave()
{
    const QPixmap pixmap = exportPixmap(false);
    const GlobalSettings::Save& save = GlobalSettings::instance().save;
    QPointer<PinWindowMenu> self(this);
    const FormattedPathResolver resolver = [self](QString name, bool* found) -> QString {
        return self ? self->fileNameVariable(name, found) : QString();
    };
    const QString path =
        DirectSavePixmap(pixmap, save.quickSave, static_cast<FileSaveConflict>(save.quickSaveWhenConflict),
                         save.quickSaveShowNotification, resolver, save.quickSaveNotifAction);
    if (path.isEmpty()) {
        // DirectSavePixmap has told the user why.
        return;
    }
    CopySavedFileAsAsked(path);
    if (self) {
        showTips(tr("Quick Save"));
    }
}

void PinWindowMenu::print()
{
    PrintPixmap(grabPixmap(false), tr("Print Pin"), this);
}

void PinWindowMenu::copyPlainText()
{
    const QString text = mimeText();
    if (text.isEmpty()) {
        showTips(tr("No plain text to copy"));
        return;
    }
    ClipboardUtils::ClipSetText(text);
    showTips(tr("Plain text copied"));
}

void PinWindowMenu::copyHtmlText()
{
    const QString html = mimeHtml();
    if (html.isEmpty()) {
        showTips(tr("No HTML text to copy"));
        return;
    }
    ClipboardUtils::ClipSetHtml(mimeText(), html);
}

bool PinWindowMenu::replaceWithNewPin(const QMimeData* mime)
{
    if (!mime || !PinWindowRoute::exists()) {
        return false;
    }
    const QPoint centre = centerPos().toPoint();
    PinWindow* made = PinWindowRoute::instance()->LoadPinWindowFromMimeData(mime, nullptr);
    if (!made || made == this) {
        return false;
    }
    made->moveWindowCenterBy(centre.x(), centre.y());
    const int action = GlobalSettings::instance().pin.actionOnReplace;
    if (action == 2) {
        destoryPin();
    } else if (action == 1) {
        closePin();
    }
    return true;
}

void PinWindowMenu::replaceWithClipboardData()
{
    replaceWithNewPin(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
}

void PinWindowMenu::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void PinWindowMenu::dropEvent(QDropEvent* event)
{
    if (isLockedAgainst(8)) {
        showLockTip();
        event->ignore();
        return;
    }
    auto* source = qobject_cast<QWidget*>(event->source());
    if (!source || source->window() != this) {
        event->acceptProposedAction();
        replaceWithNewPin(event->mimeData());
        return;
    }
    event->ignore();
    if (kindName() == QLatin1String("Image") && event->mimeData()->hasText()) {
        showTips(tr("Hold down the Alt key to ignore the text and move the pin"));
    }
}

// --- script commands ---------------------------------------------------------------------------

namespace PinWindowMenuDetail {
void triggerIfAny(QAction* action)
{
    if (action) {
        action->trigger();
    }
}
} // namespace PinWindowMenuDetail

void PinWindowMenu::copy()
{
    PinWindowMenuDetail::triggerIfAny(actionCopy());
}

void PinWindowMenu::showMarkBar()
{
    PinWindowMenuDetail::triggerIfAny(actionShowMarkBar());
}

void PinWindowMenu::saveToFile()
{
    PinWindowMenuDetail::triggerIfAny(actionSaveToFile());
}

void PinWindowMenu::hideMark()
{
    PinWindowMenuDetail::triggerIfAny(actionHideMark());
}

void PinWindowMenu::copyImage()
{
    PinWindowMenuDetail::triggerIfAny(actionCopyImage());
}

void PinWindowMenu::copyRawSizeImage()
{
    PinWindowMenuDetail::triggerIfAny(actionCopyRawSizeImage());
}

void PinWindowMenu::saveRawSizeImage()
{
    PinWindowMenuDetail::triggerIfAny(actionSaveRawSizeImage());
}
