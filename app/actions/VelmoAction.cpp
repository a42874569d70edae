#include "actions/VelmoAction.h"

#include "style/JuxStyleTheme.h"

#include "actions/VelmoActionManage.h"
#include "base/ScriptPreset.h"
#include "base/seams/ScriptSeam.h"
#include "platform/desktop/QxtGlobalShortcut.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// An application-modal dialog in the way of an action is closed first.
void closeGlobalDialog()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
    }
}

} // namespace

VelmoAction::VelmoAction(const QJsonObject& record, QObject* parent) : QObject(parent), json(record)
{
    mMenuAction = new QAction(parent);
    mMenuAction->setShortcutVisibleInContextMenu(true);
    mShortcut = new QxtGlobalShortcut(
        QKeySequence(), isDisableShortcutsAction() || VelmoActionManage::globalShortcutEnabled(), this);
    connect(mMenuAction, &QAction::triggered, this, &VelmoAction::onTrigger);
    connect(mShortcut, &QxtGlobalShortcut::activated, this, &VelmoAction::onShortcutTriggered);
    connect(mShortcut, &QxtGlobalShortcut::shortcutSeted, mMenuAction,
            [this](const QKeySequence& key) { mMenuAction->setShortcut(key); });
    scheduleApplyConf();
}

VelmoAction::~VelmoAction()
{
    delete mMenuAction;
}

QString VelmoAction::title() const
{
    return json.value(QStringLiteral("title")).toString();
}

QKeySequence VelmoAction::keySequence() const
{
    return QKeySequence::fromString(json.value(QStringLiteral("shortCut")).toString(),
                                    QKeySequence::PortableText);
}

int VelmoAction::type() const
{
    const QJsonValue value = json.value(QStringLiteral("type"));
    return value.isUndefined() ? kTypeScript : value.toInt(0);
}

int VelmoAction::index() const
{
    const QJsonValue value = json.value(QStringLiteral("index"));
    return value.isUndefined() ? kNoIndex : value.toInt();
}

bool VelmoAction::isSystemAction() const
{
    return json.value(QStringLiteral("isSystemAction")).toBool();
}

QString VelmoAction::confKey() const
{
    if (!mConfKey.isEmpty()) {
        return mConfKey;
    }
    return QStringLiteral("Action.") + title();
}

bool VelmoAction::isDisableShortcutsAction() const
{
    return title() == QLatin1String("Disable other shortcuts") ||
           json.value(QStringLiteral("script")).toString().contains(QLatin1String("velmo.disableShortcuts"));
}

QKeySequence VelmoAction::currentShortcut() const
{
    return mShortcut ? mShortcut->shortcut() : QKeySequence();
}

void VelmoAction::scheduleApplyConf()
{
    if (mApplyScheduled) {
        return;
    }
    mApplyScheduled = true;
    QPointer<VelmoAction> self(this);
    QTimer::singleShot(kApplyDelayMs, [self]() {
        if (!self || self->mDeleting) {
            return;
        }
        self->applyConf();
        self->mApplyScheduled = false;
    });
}

void VelmoAction::applyConf()
{
    mMenuAction->setVisible(json.value(QStringLiteral("showOnTray")).toBool(false));
    const QKeySequence key = keySequence();
    mMenuAction->setShortcut(key);
    retranslate();
    if (mShortcut->shortcut() != key) {
        mShortcut->setShortcut(key);
    }
    mShortcut->setIgnoreProgramList(json.value(QStringLiteral("ignoreProgramList")).toString());
    GlobalShortcutAppClass::instance()->onCurrentProcessChanged();
}

void VelmoAction::retranslate()
{
    if (isSystemAction()) {
        mMenuAction->setText(shownSystemActionTitle(title()));
    } else {
        mMenuAction->setText(title());
    }
}

void VelmoAction::markDeletedAndDeleteLater()
{
    mDeleting = true;
    deleteLater();
}

std::function<bool(const VelmoAction& action)> VelmoAction::confirmHeldScript =
    [](const VelmoAction& action) {
        const QString text = QObject::tr("The script of the action \"%1\" was changed by an imported or "
                                         "synchronized configuration:\n\n%2\n\nRun it?")
                                 .arg(action.title(), action.json.value(QStringLiteral("script")).toString());
        QMessageBox box(QMessageBox::Question, QObject::tr("Confirm changed action"), text,
                        QMessageBox::Yes | QMessageBox::No);
        JuxStyleTheme::instance()->appleCommonStyleTo(&box);
        return box.exec() == QMessageBox::Yes;
    };

void VelmoAction::onShortcutTriggered()
{
    ++mPendingCount;
    qInfo().noquote()
        << QStringLiteral(
               "[VelmoAction::onShortcutTriggered] Global shortcut activated shortcut=%1 pendingCount=%2")
               .arg(keySequence().toString(QKeySequence::PortableText))
               .arg(mPendingCount);
    if (!mProcessing) {
        QPointer<VelmoAction> self(this);
        QTimer::singleShot(0, [self]() {
            if (self) {
                self->processPendingShortcutTriggers();
            }
        });
    }
}

void VelmoAction::processPendingShortcutTriggers()
{
    if (mProcessing) {
        return;
    }
    mProcessing = true;
    QPointer<VelmoAction> self(this);
    while (self && mPendingCount > 0) {
        --mPendingCount;
        const QString key = keySequence().toString(QKeySequence::PortableText);
        qInfo().noquote() << QStringLiteral(
                                 "[VelmoAction::processPendingShortcutTriggers] Processing global shortcut "
                                 "shortcut=%1 remainingCount=%2")
                                 .arg(key)
                                 .arg(mPendingCount);
        if (mScriptHeld) {
            if (!confirmHeldScript || !confirmHeldScript(*this)) {
                qInfo().noquote()
                    << "[VelmoAction::processPendingShortcutTriggers] changed script not confirmed,"
                       " not run";
                continue;
            }
            if (!self) {
                return;
            }
            mScriptHeld = false;
        }
        QAction* menuAction = mMenuAction;
        ScriptSeam::current().runFromShortcut([menuAction] { menuAction->trigger(); });
        if (!self) {
            return; // the script dropped this action
        }
        qInfo().noquote()
            << QStringLiteral("[VelmoAction::processPendingShortcutTriggers] Global shortcut action finished "
                              "shortcut=%1 remainingCount=%2")
                   .arg(key)
                   .arg(mPendingCount);
    }
    mProcessing = false;
}

void VelmoAction::onTrigger()
{
    closeGlobalDialog();
    const QString script = json.value(QStringLiteral("script")).toString();
    switch (type()) {
    case kTypeScript:
        ScriptSeam::current().run(script);
        break;
    case kTypeScriptFile:
        ScriptSeam::current().runFile(script);
        break;
    default:
        qCritical().noquote() << QStringLiteral("[VelmoAction::onTrigger] unknown type: ") +
                                     QString::number(type());
        break;
    }
}
