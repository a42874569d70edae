#include "editor/BtnEditItemGroup.h"

#include "actionsbar/ActionsBar.h"
#include "actionsbar/ActionsGapLine.h"
#include "actions/BuiltInShortcutManage.h"
#include "editor/EditItemMeta.h"
#include "editor/EditItemOrder.h"
#include "editor/arrange/BtnEditItemGroupConfigWidget.h"
#include "editor/arrange/EditItemOrderNotifier.h"
#include "notification/JuxToastsMessage.h"
#include "widget/JuxPopupButton.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QMouseEvent>
#include <QSet>

#include <climits>

const char* const BtnEditItemGroup::kRecordingBlockedText =
    QT_TRANSLATE_NOOP("BtnEditItemGroup", "This feature is unavailable during video recording.");

BtnEditItemGroup::BtnEditItemGroup(ActionsBar* bar, bool recordMode, bool showShortcutInTooltip)
    : QObject(bar), mBar(bar), mRecordMode(recordMode), mShowShortcutInTooltip(showShortcutInTooltip)
{
    if (!bar) {
        return;
    }
    mLayer = bar->getLayer(0);
    mMainWidget = findMainWidget();
    rebuildButtons();
    connect(EditItemOrderNotifier::instance(), &EditItemOrderNotifier::sigOrderChanged, this,
            &BtnEditItemGroup::onConfigChanged);
}

QWidget* BtnEditItemGroup::insertAnchor() const
{
    return mInsertAnchor;
}

QWidget* BtnEditItemGroup::findMainWidget() const
{
    return mLayer ? mLayer->findChild<QWidget*>(QStringLiteral("MainWidget")) : nullptr;
}

void BtnEditItemGroup::rebuildButtons()
{
    if (!mBar) {
        return;
    }
    const QString previous = mCurrentValue;
    mCurrentValue.clear();
    mBar->setUpdatesEnabled(false);
    for (JuxPopupButton* button : mButtons) {
        mBar->removeWidget(button, 0);
    }
    mButtons.clear();
    mGroupIndexes.clear();
    if (!mMainWidget) {
        mMainWidget = findMainWidget();
    }
    updateInsertAnchor();

    const QJsonArray valid = getEditItemOrderValid();
    for (int i = 0; i < valid.size(); ++i) {
        JuxPopupButton* button = createPopupButton(valid.at(i).toObject());
        if (!button) {
            continue;
        }
        const int k = mButtons.size();
        connect(button, &JuxPopupButton::sigValueChanged, this, [this, k](const QString& value) {
            if (k < mGroupIndexes.size()) {
                EditItemMeta::setEditItemBtnActionListValue(mGroupIndexes.at(k), value);
            }
        });
        mButtons.append(button);
        mGroupIndexes.append(i);
        connect(button, &JuxPopupButton::sigAdjustClicked, this, &BtnEditItemGroup::openConfigWidget);
        mBar->addWidget(button, 0, mInsertAnchor.data(), true);
        if (!mMainWidget) {
            mMainWidget = button->parentWidget();
        }
        if (!mInsertAnchor || mInsertAnchor->parentWidget() != mMainWidget) {
            updateInsertAnchor();
        }
    }
    for (JuxPopupButton* button : mButtons) {
        button->setPreferredPopupDirection(JuxPopupButton::PopupUp);
    }
    if (mLayer && !mEventFilterInstalled) {
        mLayer->installEventFilter(this);
        mEventFilterInstalled = true;
    }
    if (!previous.isEmpty()) {
        for (JuxPopupButton* button : mButtons) {
            if (button->setSelected(previous)) {
                onPopupSelected(previous);
                break;
            }
        }
    }
    mBar->setUpdatesEnabled(true);
    mBar->prepareReAdjustSize(true);
}

JuxPopupButton* BtnEditItemGroup::createPopupButton(const QJsonObject& group)
{
    const QString value = group.value(QStringLiteral("value")).toString();
    JuxPopupButton::Params params;
    QSet<QString> blocked;
    QSet<QString> taken;
    bool valueFound = false;
    bool anyKnown = false;
    const BuiltInShortcutManage* shortcuts = BuiltInShortcutManage::instance();
    for (const QJsonValue& entry : group.value(QStringLiteral("list")).toArray()) {
        const QString name = entry.toString();
        EditItemMeta* meta = EditItemMeta::get(name);
        if (!meta) {
            qWarning().noquote() << "[BtnEditItemGroup::createPopupButton] invalid edit item value in config:"
                                 << name;
            continue;
        }
        anyKnown = true;
        // A kind without factories has no tool; a name twice in one group counts once.
        if (!meta->canCreate() || taken.contains(name)) {
            continue;
        }
        taken.insert(name);
        JuxPopupButton::Item item;
        item.iconChar = meta->icon;
        item.title = meta->title;
        item.shortcutText = shortcuts->getShortcutText(meta->shortcutId, QString());
        item.value = name;
        item.shortcut = shortcuts->getShortcut(meta->shortcutId, QString());
        params.items.append(item);
        if (mRecordMode && meta->unavailableWhileRecording) {
            blocked.insert(name);
        }
        valueFound = valueFound || name == value;
    }
    if (params.items.isEmpty()) {
        if (anyKnown) {
            return nullptr;
        }
        qWarning().noquote()
            << "[BtnEditItemGroup::createPopupButton] no valid items for button, config value:" << value;
        return nullptr;
    }
    params.value = valueFound ? value : params.items.first().value;
    params.reserved = -1;
    params.showShortcutInTooltip = mShowShortcutInTooltip;
    auto* button = new JuxPopupButton(params, mBar);
    button->setBlockedValues(blocked);
    connect(button, &JuxPopupButton::sigSelected, this, &BtnEditItemGroup::onPopupSelected);
    connect(button, &JuxPopupButton::sigUnSelected, this, &BtnEditItemGroup::onPopupUnSelected);
    connect(button, &JuxPopupButton::sigBlockedClicked, this, &BtnEditItemGroup::onPopupBlockedClicked);
    return button;
}

void BtnEditItemGroup::updateInsertAnchor()
{
    mInsertAnchor = nullptr;
    if (!mLayer) {
        return;
    }
    if (!mMainWidget) {
        mMainWidget = findMainWidget();
    }
    if (!mMainWidget) {
        return;
    }
    if (mRecordMode) {
        QLayout* row = mMainWidget->layout();
        if (!row) {
            return;
        }
        bool afterLabel = false;
        int gapLines = 0;
        for (int i = 0; i < row->count(); ++i) {
            QWidget* w = row->itemAt(i)->widget();
            if (!w) {
                continue;
            }
            const bool isLabel = QLatin1String(w->metaObject()->className()) == QLatin1String("KeyboardMouseCtrlLabel") ||
                                 w->objectName() == QLatin1String("KeyboardMouseCtrlLabel");
            if (isLabel) {
                afterLabel = true;
                gapLines = 0;
            } else if (afterLabel && qobject_cast<ActionsGapLine*>(w) && ++gapLines == 2) {
                mInsertAnchor = w;
                return;
            }
        }
        return;
    }
    // The first item of the row in its order (a wrapped row puts later items at the left too).
    QLayout* row = mMainWidget->layout();
    for (int i = 0; row && i < row->count(); ++i) {
        QWidget* w = row->itemAt(i)->widget();
        if (!w || qobject_cast<JuxPopupButton*>(w)) {
            continue;
        }
        const QLatin1String cls(w->metaObject()->className());
        if (cls == QLatin1String("MoveMarker") || cls == QLatin1String("MoveControl")) {
            continue;
        }
        mInsertAnchor = w;
        return;
    }
}

void BtnEditItemGroup::selectValue(const QString& kind)
{
    for (JuxPopupButton* button : mButtons) {
        if (button->setSelected(kind)) {
            onPopupSelected(kind);
            return;
        }
    }
}

void BtnEditItemGroup::unSelectAll()
{
    for (JuxPopupButton* button : mButtons) {
        button->setUnSelected();
    }
    const QString old = mCurrentValue;
    mCurrentValue.clear();
    emit sigUnSelected(old, QString());
}

void BtnEditItemGroup::onPopupSelected(const QString& value)
{
    if (value == mCurrentValue) {
        return;
    }
    if (!mCurrentValue.isEmpty()) {
        const QString old = mCurrentValue;
        emit sigUnSelected(old, value);
        for (JuxPopupButton* button : mButtons) {
            if (button->getCurrentValue() == old) {
                button->setUnSelected();
                break;
            }
        }
    }
    mCurrentValue = value;
    emit sigSelected(value);
}

void BtnEditItemGroup::onPopupUnSelected(const QString& value)
{
    mCurrentValue.clear();
    emit sigUnSelected(value, QString());
}

void BtnEditItemGroup::onPopupBlockedClicked(const QString& value)
{
    Q_UNUSED(value);
    JuxToastsMessage::Params params;
    params.type = JuxToastsMessage::ToastWarning;
    params.text = tr(kRecordingBlockedText);
    params.displayTime = 2200;
    params.showCloseButton = false;
    QWidget* over = mLayer ? mLayer.data() : static_cast<QWidget*>(mBar.data());
    JuxToastsMessage::showMessage(params, over);
}

void BtnEditItemGroup::openConfigWidget()
{
    BtnEditItemGroupConfigWidget::open(mRecordMode, nullptr);
}

void BtnEditItemGroup::onConfigChanged()
{
    if (mBar && mBar->isVisible() && mLayer && mLayer->isVisible()) {
        rebuildButtons();
        emit sigRefreshActionBar();
    }
}

bool BtnEditItemGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mLayer || event->type() != QEvent::MouseButtonPress) {
        return QObject::eventFilter(watched, event);
    }
    auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() != Qt::LeftButton && press->button() != Qt::RightButton) {
        return false;
    }
    const int x = press->pos().x() - (mMainWidget ? mMainWidget->x() : 0);
    if (!mMainWidget) {
        return false;
    }
    QWidget* winner = nullptr;
    int bestDistance = INT_MAX;
    for (QObject* child : mMainWidget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || !w->isVisible()) {
            continue;
        }
        const QRect g = w->geometry();
        const int right = g.x() + g.width();
        if (right <= x || g.center().x() <= x) {
            const int distance = x - right;
            if (distance < bestDistance) {
                bestDistance = distance;
                winner = w;
            }
        }
    }
    if (auto* popup = qobject_cast<JuxPopupButton*>(winner)) {
        popup->expandMenu();
        return true;
    }
    return false;
}
