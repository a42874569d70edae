#include "pins/selection/PinMutilSelect.h"
#include "widget/DialogUtils.h"

#include "base/GlobalSettings.h"
#include "notification/JuxMsgBox.h"
#include "pins/KeyPassMenu.h"
#include "pins/PinDatabaseBatch.h"
#include "pins/PinGraphicView.h"
#include "pins/PinGroup.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowRoute.h"
#include "pins/ScaleOpacityIndicateItem.h"
#include "pins/groups/PinGroupCreateDialog.h"
#include "pins/selection/SelectedGraphicsItem.h"
#include "saving/PixmapUtils.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/PixelRatio.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace PinMutilSelectDetail {
PinMutilSelect::AskFunction& askFunction()
{
    static PinMutilSelect::AskFunction function;
    return function;
}
PinMutilSelect::DirectoryFunction& directoryFunction()
{
    static PinMutilSelect::DirectoryFunction function;
    return function;
}
const QString kCloseKey = QStringLiteral("MultiSelectCloseConfirm");
const QString kDestroyKey = QStringLiteral("MultiSelectDestoryConfirm");
} // namespace PinMutilSelectDetail

PinMutilSelect* PinMutilSelect::instance()
{
    static PinMutilSelect* selection = new PinMutilSelect;
    return selection;
}

void PinMutilSelect::setAskFunction(AskFunction function)
{
    PinMutilSelectDetail::askFunction() = std::move(function);
}

void PinMutilSelect::setDirectoryFunction(DirectoryFunction function)
{
    PinMutilSelectDetail::directoryFunction() = std::move(function);
}

QList<PinWindow*> PinMutilSelect::livePins() const
{
    QList<PinWindow*> list;
    for (const QPointer<PinWindow>& pin : mPins) {
        if (pin) {
            list << pin.data();
        }
    }
    return list;
}

bool PinMutilSelect::contains(PinWindowBase* pin) const
{
    if (!pin) {
        return false;
    }
    for (const QPointer<PinWindow>& held : mPins) {
        if (held && static_cast<PinWindowBase*>(held.data()) == pin) {
            return true;
        }
    }
    return false;
}

int PinMutilSelect::count() const
{
    return livePins().size();
}

QList<PinWindow*> PinMutilSelect::selectedPins() const
{
    return livePins();
}

SelectedGraphicsItem* PinMutilSelect::badgeOf(PinWindowBase* pin) const
{
    return mBadges.value(pin, nullptr);
}

void PinMutilSelect::toggle(PinWindowBase* base)
{
    auto* pin = qobject_cast<PinWindow*>(base);
    if (!pin) {
        return;
    }
    if (contains(pin)) {
        remove(pin);
        return;
    }
    mPins << QPointer<PinWindow>(pin);
    setBadgeVisible(pin, true);
}

void PinMutilSelect::remove(PinWindowBase* pin)
{
    if (!pin) {
        return;
    }
    // Called from the pin's destructor too, when the kind's parts are gone already: only the
    // pointer is used as a key.
    if (SelectedGraphicsItem* badge = mBadges.take(pin)) {
        if (badge->scene()) {
            badge->scene()->removeItem(badge);
        }
        delete badge;
    }
    mPins.erase(std::remove_if(mPins.begin(), mPins.end(),
                               [pin](const QPointer<PinWindow>& held) {
                                   return !held || static_cast<PinWindowBase*>(held.data()) == pin;
                               }),
                mPins.end());
    mStartPositions.remove(pin);
    mStartRatios.remove(pin);
    if (mLeadPin == pin) {
        mLeadPin = nullptr;
    }
}

void PinMutilSelect::clear()
{
    for (PinWindow* pin : livePins()) {
        setBadgeVisible(pin, false);
    }
    mPins.clear();
    mBadges.clear();
    mGroupMoving = false;
}

void PinMutilSelect::setBadgeVisible(PinWindow* pin, bool on)
{
    if (!pin) {
        return;
    }
    QGraphicsView* view = pin->view();
    QGraphicsScene* scene = pin->scene();
    if (on) {
        if (!view || !scene) {
            return;
        }
        SelectedGraphicsItem* badge = mBadges.value(pin, nullptr);
        if (!badge) {
            badge = new SelectedGraphicsItem;
            scene->addItem(badge);
            mBadges.insert(pin, badge);
        }
        badge->setSize(40 * getPixelRatio(pin->geometry().center()));
        badge->placeAtViewCorner(view);
        badge->setShown(true);
        return;
    }
    remove(pin);
}

void PinMutilSelect::setLockedAll(bool locked)
{
    for (PinWindow* pin : livePins()) {
        pin->setLockedDirect(locked);
    }
}

int PinMutilSelect::ask(QWidget* parent, const QString& title, const QString& text,
                        const QString& confirmText, const QString& notAskAgainKey)
{
    bool notAskAgain = false;
    int result = 0;
    if (PinMutilSelectDetail::askFunction()) {
        result = PinMutilSelectDetail::askFunction()(parent, title, text, confirmText,
                                                     !notAskAgainKey.isEmpty(), &notAskAgain);
    } else {
        JuxMsgBox box(parent);
        box.setTitle(title);
        box.setMessage(text);
        if (!notAskAgainKey.isEmpty()) {
            box.setNotAskAgainVisible(true);
            box.setNotAskAgainText(tr("Don't ask again"));
        }
        box.setButton(JuxMsgBox::ButtonConfirm, confirmText, JuxMsgBox::ButtonColorMain);
        box.setButton(JuxMsgBox::ButtonCancel, tr("Cancel"), JuxMsgBox::ButtonColorNone);
        result = box.exec();
        notAskAgain = box.isNotAskAgain();
    }
    // The tick counts whichever button closed the question.
    if (notAskAgain && !notAskAgainKey.isEmpty()) {
        LocalStorage.set(notAskAgainKey, true);
        LocalStorage.save();
    }
    return result;
}

bool PinMutilSelect::closeAll(PinWindowBase* pin)
{
    return endAll(pin, false);
}

bool PinMutilSelect::destroyAll(PinWindowBase* pin)
{
    return endAll(pin, true);
}

bool PinMutilSelect::endAll(PinWindowBase* pin, bool destroy)
{
    const QList<PinWindow*> pins = livePins();
    if (pins.size() <= 1 || !contains(pin)) {
        return false;
    }
    const QString key = destroy ? PinMutilSelectDetail::kDestroyKey : PinMutilSelectDetail::kCloseKey;
    if (!LocalStorage.get(key, false).toBool()) {
        const QString title = destroy ? tr("Destroy Pins") : tr("Close Confirmation");
        const QString text =
            destroy ? tr("Destroy all %1 selected pins?\nThis cannot be undone.")
                          .arg(pins.size())
                    : tr("Close all %1 selected pins?").arg(pins.size());
        if (ask(nullptr, title, text, tr("Yes"), key) != 1) {
            return false;
        }
    }
    PinDatabaseBatch batch;
    for (const QPointer<PinWindow>& each : QList<QPointer<PinWindow>>(mPins)) {
        if (!each) {
            continue;
        }
        if (destroy) {
            each->destoryPinNoConfirm();
        } else {
            each->closePinNoConfirm();
        }
    }
    clear();
    return true;
}

int PinMutilSelect::saveAll()
{
    const QList<PinWindow*> pins = livePins();
    if (pins.isEmpty()) {
        return 0;
    }
    const QString dir =
        PinMutilSelectDetail::directoryFunction()
            ? PinMutilSelectDetail::directoryFunction()()
            : GetExistingDirectoryByDialog(nullptr, tr("Select Save Directory"),
                                           getAppDataPath(AppDirPictures), QString(), nullptr,
                                           QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (dir.isEmpty()) {
        return 0;
    }
    QString name = QFileInfo(GlobalSettings::instance().save.autoSave).fileName();
    if (name.isEmpty()) {
        name = QStringLiteral("Velmo_$yyyy-MM-dd_HH-mm-ss$.png");
    }
    int saved = 0;
    for (PinWindow* pin : pins) {
        const QRect src = pin->srcGeometry();
        if (!pin->scene() || src.isEmpty()) {
            continue;
        }
        // The content as it came, without zoom, rotation, region, opacity or the badge: the
        // picture the pin's own copy and save give, marks painted as they show.
        const QImage image = pin->grabPixmap(true).toImage();
        if (image.isNull()) {
            continue;
        }
        const QString path =
            DirectSavePixmap(image, dir + QLatin1Char('/') + name, FileSaveConflict::AddNumericSuffix, false,
                             FormattedPathResolver(), 0);
        if (!path.isEmpty()) {
            ++saved;
        }
    }
    if (saved > 0) {
        pins.first()->showTips(tr("Saved %1 images").arg(saved));
    }
    return saved;
}

QMenu* PinMutilSelect::buildMenu(PinWindowMenu* pinMenu)
{
    auto* pin = qobject_cast<PinWindow*>(pinMenu);
    if (count() < 2 || !pin) {
        return nullptr;
    }
    auto* menu = new KeyPassMenu(pin);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* header = menu->addAction(tr("Currently %1 pins selected").arg(count()));
    header->setEnabled(false);
    menu->addSeparator();
    connect(menu->addAction(tr("Displayed image Save As...")), &QAction::triggered, this,
            [this]() { saveAll(); });
    menu->addSeparator();

    QAction* hide = menu->addAction(tr("Hide Other Pins"));
    hide->setCheckable(true);
    hide->setChecked(PinWindowRoute::exists() && PinWindowRoute::instance()->isAllPinsHidden());
    PinWindowMenu::setBuiltInShortcut(hide, 79);
    connect(hide, &QAction::triggered, this, [this]() {
        const QList<PinWindow*> pins = livePins();
        if (!pins.isEmpty() && PinWindowRoute::exists()) {
            PinWindowRoute::instance()->toggleHideOtherPins(pins.first());
        }
    });

    auto* align = new KeyPassMenu(tr("Alignment"), pin, menu);
    align->setProperty("class", QStringLiteral("SecondaryMenu"));
    align->setWindowFlags(align->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    align->setAttribute(Qt::WA_TranslucentBackground);
    QPointer<PinWindow> anchor(pin);
    const QStringList alignNames{tr("Align to Top"), tr("Align to Center"), tr("Align to Bottom"),
                                 tr("Align to Left"), tr("Align to Right")};
    for (int type = 0; type < alignNames.size(); ++type) {
        connect(align->addAction(alignNames[type]), &QAction::triggered, this, [this, anchor, type]() {
            if (anchor) {
                this->align(anchor, type);
            }
        });
    }
    align->addSeparator();
    connect(align->addAction(tr("Distribute Horizontally")), &QAction::triggered, this, [this, anchor]() {
        if (anchor) {
            distribute(anchor, 5);
        }
    });
    connect(align->addAction(tr("Distribute Vertically")), &QAction::triggered, this, [this, anchor]() {
        if (anchor) {
            distribute(anchor, 6);
        }
    });
    connect(align->addAction(tr("Compact Layout")), &QAction::triggered, this, [this, anchor]() {
        if (anchor) {
            compactLayout(anchor);
        }
    });
    menu->addMenu(align);

    auto* groups = new KeyPassMenu(tr("Move to group"), pin, menu);
    groups->setWindowFlags(groups->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    groups->setAttribute(Qt::WA_TranslucentBackground);
    connect(groups, &QMenu::aboutToShow, this, &PinMutilSelect::setPinGroupMenu);
    menu->addMenu(groups);

    QAction* lock = menu->addAction(tr("Lock"));
    lock->setCheckable(true);
    bool allLocked = true;
    for (PinWindow* each : livePins()) {
        allLocked = allLocked && each->isLocked();
    }
    lock->setChecked(allLocked);
    PinWindowMenu::setBuiltInShortcut(lock, 38);
    connect(lock, &QAction::triggered, this, [this](bool checked) { setLockedAll(checked); });

    QAction* close = menu->addAction(tr("Close"));
    PinWindowMenu::setBuiltInShortcut(close, 0);
    connect(close, &QAction::triggered, this, [this]() {
        const QList<PinWindow*> pins = livePins();
        if (!pins.isEmpty()) {
            closeAll(pins.first());
        }
    });
    QAction* destory = menu->addAction(tr("Destroy"));
    PinWindowMenu::setBuiltInShortcut(destory, 41);
    connect(destory, &QAction::triggered, this, [this]() {
        const QList<PinWindow*> pins = livePins();
        if (!pins.isEmpty()) {
            destroyAll(pins.first());
        }
    });
    return menu;
}

void PinMutilSelect::execMenu(const QPoint& globalPos, PinWindowMenu* pin)
{
    QPointer<QMenu> menu(buildMenu(pin));
    if (!menu) {
        return;
    }
    const bool hideShortcuts = QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus,
                                   !GlobalSettings::instance().pin.showMenuShortcut);
    menu->exec(globalPos);
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, hideShortcuts);
}

void PinMutilSelect::setPinGroupMenu()
{
    auto* menu = qobject_cast<QMenu*>(sender());
    if (!menu || !menu->isEmpty()) {
        return;
    }
    PinGroupManage* groups = PinWindowRoute::groupManage();
    QList<QAction*> actions;
    groups->createGroupActions(actions, menu);
    const QString current = groups->currentGroupId();
    for (QAction* action : actions) {
        action->setEnabled(action->property("PinGroupID").toString() != current);
        connect(action, &QAction::triggered, this, &PinMutilSelect::onMoveToGroupByAction);
        menu->addAction(action);
    }
    menu->addSeparator();
    QAction* fresh = menu->addAction(tr("Move to new group"));
    PinWindowMenu::setBuiltInShortcut(fresh, 78);
    connect(fresh, &QAction::triggered, this, [this]() { moveAllToNewGroup(); });
}

void PinMutilSelect::onMoveToGroupByAction()
{
    auto* action = qobject_cast<QAction*>(sender());
    const QString id = action ? action->property("PinGroupID").toString() : QString();
    if (!id.isEmpty()) {
        moveAllToGroup(id);
    }
}

void PinMutilSelect::moveAllToGroup(const QString& groupId)
{
    if (groupId.isEmpty() || !PinWindowRoute::exists()) {
        return;
    }
    QList<int> ids;
    for (PinWindow* pin : livePins()) {
        ids << pin->recordId();
    }
    clear();
    for (int id : ids) {
        PinWindowRoute::instance()->movePinToGroup(id, groupId);
    }
}

void PinMutilSelect::moveAllToNewGroup()
{
    if (!PinWindowRoute::exists()) {
        return;
    }
    QString id;
    if (PinGroupCreateDialog::getNewGroup(nullptr, &id) == 1 && !id.isEmpty()) {
        moveAllToGroup(id);
    }
}

void PinMutilSelect::syncOpacity(PinWindowBase* source, double step)
{
    for (PinWindow* pin : livePins()) {
        if (pin == source) {
            continue;
        }
        const double value = StepValue(pin->windowOpacityValue(), step, 0.1, 1.0);
        pin->setWindowOpacityValue(value);
        pin->showTips(tr("Opacity: %1%").arg(ScaleOpacityIndicateItem::percentText(value)));
    }
}

void PinMutilSelect::syncZoom(PinWindowBase* source, double step, int anchorMode)
{
    for (PinWindow* pin : livePins()) {
        if (pin == source) {
            continue;
        }
        const QRect src = pin->srcGeometry();
        const double minScale = std::min(32.0 / std::max(1, std::min(src.width(), src.height())), 1.0);
        const double s = StepValue(pin->scale(), step, minScale, 100);
        pin->zoomAt(pin->anchorFor(anchorMode, pin->geometry().center()), s);
        pin->showTips(tr("Scale: %1%").arg(ScaleOpacityIndicateItem::percentText(pin->scale())));
    }
}

void PinMutilSelect::syncResetView(PinWindowBase* source)
{
    for (PinWindow* pin : livePins()) {
        if (pin != source) {
            pin->toggleResetView(pin->geometry().center());
        }
    }
}

void PinMutilSelect::beginGroupMove(PinWindowBase* pin, QMouseEvent* event)
{
    if (!holdsTogether(pin)) {
        return;
    }
    mGroupMoving = true;
    mLeadPin = pin;
    mPressPos = event->globalPos();
    mStartPositions.clear();
    mStartRatios.clear();
    for (PinWindow* each : livePins()) {
        mStartPositions.insert(each, each->pos());
        mStartRatios.insert(each, getPixelRatio(each->geometry().center()));
    }
}

void PinMutilSelect::moveGroup(PinWindowBase* pin, QMouseEvent* event)
{
    if (!mGroupMoving || count() < 2) {
        return;
    }
    const QPoint offset = event->globalPos() - mPressPos;
    for (PinWindow* each : livePins()) {
        if (each != pin && mStartPositions.contains(each)) {
            // Through the stored centre, so the pin's own geometry follows the window.
            each->setCenterPos(each->centerPos() +
                               QPointF(mStartPositions.value(each) + offset - each->pos()));
        }
    }
}

void PinMutilSelect::endGroupMove()
{
    if (mGroupMoving) {
        const QRect whole =
            JuxScreenManager::isInited() ? JuxScreenManager::instance()->wholeRect() : QRect();
        for (PinWindow* pin : livePins()) {
            const QRect window = pin->geometry();
            const QRect inside = whole.isValid() ? window.intersected(whole) : QRect();
            const QPoint p = inside.isEmpty() ? window.center() : inside.center();
            const double ratio = getPixelRatio(p);
            const double current = mStartRatios.value(pin, ratio);
            if (std::abs(current - ratio) > 0.01) {
                pin->zoomAt(p, pin->scale() * std::pow(0.6, current - ratio));
            }
            pin->record().setPos(pin->geometryRect().topLeft());
            pin->saveSoon();
        }
    }
    mGroupMoving = false;
    mLeadPin = nullptr;
    mStartPositions.clear();
    mStartRatios.clear();
}
