#include "actions/VelmoActionManage.h"

#include "configuration/ConfStorage.h"
#include "base/ScriptPreset.h"
#include "actions/VelmoAction.h"
#include "platform/desktop/QxtGlobalShortcut.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <algorithm>
#include <QAction>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QMenu>

namespace {

VelmoActionManage* gActionManage = nullptr;
bool gGlobalShortcutEnabled = true;
ConfStorage* gStore = nullptr;

const QString kPrefix = QStringLiteral("Action.");
const QString kIgnoreKey = QStringLiteral("Shortcut.IgnoreProcessList");
const QString kEnableKey = QStringLiteral("globalShortcutEnable");

} // namespace

VelmoActionManage* VelmoActionManage::instance()
{
    if (!gActionManage) {
        if (LocalStorage.contains(kEnableKey)) {
            gGlobalShortcutEnabled = LocalStorage.get(kEnableKey, true).toBool();
        }
        gActionManage = new VelmoActionManage;
    }
    return gActionManage;
}

bool VelmoActionManage::exists()
{
    return gActionManage != nullptr;
}

void VelmoActionManage::release()
{
    VelmoActionManage* manage = gActionManage;
    gActionManage = nullptr;
    if (manage) {
        manage->mActions.clear();
        delete manage;
    }
}

bool VelmoActionManage::globalShortcutEnabled()
{
    return gGlobalShortcutEnabled;
}

void VelmoActionManage::setGlobalShortcutEnabled(bool enabled)
{
    gGlobalShortcutEnabled = enabled;
}

void VelmoActionManage::useStore(ConfStorage* store)
{
    gStore = store;
}

VelmoActionManage::VelmoActionManage() : mStore(gStore ? gStore : ConfStorage::instance())
{
    ConfStorage* store = mStore;
    store->registerConf(kIgnoreKey, &mGlobalIgnoreList);
    store->setFlag(kIgnoreKey, ConfStorage::FlagSystemIndependent, true);
    store->setConfChangedCallback(kIgnoreKey, [this](const QString&, const ConfValue*) {
        GlobalShortcutAppClass::instance()->setGlobalIgnoreProgramList(mGlobalIgnoreList);
    });

    ConfStorage::DynamicConfClass actions;
    actions.keyPrefix = kPrefix;
    actions.createFunc = [this](const QString& key, const QJsonValue& value) {
        onCreateByConfStore(key, value);
    };
    actions.removeFunc = [this](const QString& key) { onRemoveByConfStore(key); };
    actions.flags = ConfStorage::FlagSystemIndependent;
    store->registerDynamicConfClass(actions);

    addSystemAction("Screenshot", "Ctrl+1", true);
    addSystemAction("Custom screenshot", "Alt+1", true);
    addSystemAction("Screenshot and copy", "Ctrl+Alt+1", true);
    addSystemAction("Pin", "Ctrl+2", true);
    addSystemAction("Restore last closed", "Ctrl+3", true);
    addSystemAction("Switch pin group", "Ctrl+`", false);
    addSystemAction("Close all pin window", "Alt+2", true);
    addSystemAction("Hide/Show all pin window", "Ctrl+Shift+2", true);
    addSystemAction("Hide/Show pins except selected", "", false);
    addSystemAction("Pin selected file", "Alt+`", false);
    addSystemAction("Open/Close mouse Penetration", "", false);
    addSystemAction("Disable other shortcuts", "", false);
    mNextIndex = kFirstCustomIndex;

    GlobalShortcutAppClass::instance()->setGlobalIgnoreProgramList(mGlobalIgnoreList);
}

VelmoActionManage::~VelmoActionManage()
{
    // The store outlives a released manager; left registered, it would call into freed actions.
    mStore->unregisterDynamicConfClass(kPrefix);
    mStore->unbindConf(kIgnoreKey);
    if (gActionManage == this) {
        gActionManage = nullptr;
    }
}

void VelmoActionManage::addSystemAction(const char* title, const char* keyText, bool showOnTray)
{
    const QKeySequence key = QKeySequence::fromString(QString::fromLatin1(keyText), QKeySequence::NativeText);
    const ScriptPreset* preset = findScriptPreset(title);
    QJsonObject record{
        {QStringLiteral("title"), QString::fromLatin1(title)},
        {QStringLiteral("shortCut"), key.toString(QKeySequence::PortableText)},
        {QStringLiteral("script"), QString::fromUtf8(preset ? preset->script : "")},
        {QStringLiteral("type"), VelmoAction::kTypeScript},
        {QStringLiteral("showOnTray"), showOnTray},
        {QStringLiteral("isSystemAction"), true},
        {QStringLiteral("index"), mNextIndex++},
    };
    mStore->addDynamicConfPreset(kPrefix + QString::fromLatin1(title), record);
}

void VelmoActionManage::assignIndex(QJsonObject* record)
{
    const QJsonValue index = record->value(QStringLiteral("index"));
    if (!index.isDouble()) {
        record->insert(QStringLiteral("index"), mNextIndex++);
    } else {
        mNextIndex = std::max(mNextIndex, index.toInt() + 1);
    }
}

void VelmoActionManage::onCreateByConfStore(const QString& key, const QJsonValue& value)
{
    QJsonObject record = value.toObject();
    assignIndex(&record);
    if (!record.value(QStringLiteral("title")).isString()) {
        qCritical() << "[VelmoActionManage::onCreateByConfStore] title is not string";
        return;
    }
    if (!record.value(QStringLiteral("script")).isString()) {
        qCritical() << "[VelmoActionManage::onCreateByConfStore] script is not string";
        return;
    }
    auto* action = new VelmoAction(record, this);
    // A hand-edited record may carry another title than its key.
    action->setConfKey(key);
    const int index = action->index();
    auto pos = std::find_if(mActions.begin(), mActions.end(),
                            [index](VelmoActionPtr other) { return other->index() > index; });
    mActions.insert(pos, action);
    if (mTrayMenu) {
        mTrayMenu->insertAction(mTraySeparator, action->menuAction());
    }
    ConfStorage* store = mStore;
    store->registerConf(key, &action->json);
    store->setConfChangedCallback(key, [this](const QString& changed, const ConfValue*) {
        for (VelmoActionPtr a : mActions) {
            if (a->confKey() == changed) {
                a->scheduleApplyConf();
                return;
            }
        }
    });
    emit sigNewActionAdded(action);
}

bool VelmoActionManage::hasPendingApply() const
{
    return std::any_of(mActions.begin(), mActions.end(), [](VelmoActionPtr a) { return a->isApplyPending(); });
}

void VelmoActionManage::onRemoveByConfStore(const QString& key)
{
    for (auto it = mActions.begin(); it != mActions.end(); ++it) {
        VelmoActionPtr action = *it;
        if (action->confKey() == key) {
            action->shortcut()->setShortcut(QKeySequence());
            action->markDeletedAndDeleteLater();
            mActions.erase(it);
            return;
        }
    }
}

QStringList VelmoActionManage::getConflictActionTitles() const
{
    QStringList titles;
    for (VelmoActionPtr action : mActions) {
        const QxtGlobalShortcut* shortcut = action->shortcut();
        if (!shortcut->shortcut().isEmpty() && !shortcut->isValid()) {
            titles << action->menuAction()->text();
        }
    }
    return titles;
}

void VelmoActionManage::setTrayMenu(QMenu* menu)
{
    mTrayMenu = menu;
    mTraySeparator = menu->addSeparator();
    for (VelmoActionPtr action : mActions) {
        menu->insertAction(mTraySeparator, action->menuAction());
    }
}

void VelmoActionManage::restoreDefaultConf()
{
    mStore->restoreDynamicConf(kPrefix);
}

void VelmoActionManage::retranslateActions()
{
    for (VelmoActionPtr action : mActions) {
        action->retranslate();
    }
}

void VelmoActionManage::applyGlobalShortcutEnable()
{
    for (VelmoActionPtr action : mActions) {
        action->shortcut()->setEnabled(QxtGlobalShortcut::GlobalSwitch,
                                       action->isDisableShortcutsAction() || gGlobalShortcutEnabled);
    }
    LocalStorage.set(kEnableKey, gGlobalShortcutEnabled);
    emit sigConfigEnableChanged();
}

bool VelmoActionManage::loadConf()
{
    const QJsonObject legacy = readJsonFromFile(getActionConfigFilePath()).object();
    ConfStorage* store = mStore;
    for (const QJsonValue& title : legacy.value(QStringLiteral("disableSystemActions")).toArray()) {
        const QString text = title.toString();
        if (text == QLatin1String("Switch screenshot mode")) {
            // Now a built-in shortcut of the screenshot overlay, which owns its import.
            continue;
        }
        if (store->contains(kPrefix + text)) {
            store->removeDynamicConf(kPrefix + text);
        }
    }
    const QJsonObject systemActions = legacy.value(QStringLiteral("systemActions")).toObject();
    for (const QJsonValue& entry : systemActions) {
        if (!entry.isObject()) {
            continue;
        }
        const QJsonObject item = entry.toObject();
        const QString title = item.value(QStringLiteral("title")).toString();
        const QString key = kPrefix + title;
        if (title == QLatin1String("Switch screenshot mode") || !store->contains(key)) {
            continue;
        }
        const QString shortCut = QKeySequence::fromString(item.value(QStringLiteral("shortCut")).toString(),
                                                          QKeySequence::PortableText)
                                     .toString(QKeySequence::PortableText);
        QJsonObject record = store->get<QJsonObject>(key);
        if (record.value(QStringLiteral("shortCut")).toString() != shortCut) {
            record.insert(QStringLiteral("shortCut"), shortCut);
            store->set(key, record);
        }
    }
    for (const QJsonValue& entry : legacy.value(QStringLiteral("customActions")).toArray()) {
        if (!entry.isObject()) {
            continue;
        }
        QJsonObject record = entry.toObject();
        assignIndex(&record);
        store->createDynamicConf(kPrefix + record.value(QStringLiteral("title")).toString(), record, nullptr);
    }
    return false;
}

QMap<QString, QString> VelmoActionManage::actionScripts() const
{
    QMap<QString, QString> scripts;
    for (const VelmoActionPtr action : mActions) {
        scripts.insert(action->confKey(), QString::number(action->type()) + QLatin1Char(':') +
                                              action->json.value(QStringLiteral("script")).toString());
    }
    return scripts;
}

void VelmoActionManage::holdChangedScripts(const QMap<QString, QString>& before)
{
    const QMap<QString, QString> after = actionScripts();
    for (const VelmoActionPtr action : mActions) {
        const auto previous = before.constFind(action->confKey());
        if (previous == before.constEnd() || previous.value() != after.value(action->confKey())) {
            action->setScriptHeld(true);
        }
    }
}
