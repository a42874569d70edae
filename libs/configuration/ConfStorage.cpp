#include "configuration/ConfStorage.h"

#include "configuration/ConfFileFormat.h"
#include "configuration/ConfLocalFile.h"
#include "platform/files/SafeFile.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

ConfStorage* ConfStorage::mInstance = nullptr;

namespace {

const char* jsonKindName(const QJsonValue& json)
{
    switch (json.type()) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return "bool";
    case QJsonValue::Double:
        return "number";
    case QJsonValue::String:
        return "string";
    case QJsonValue::Array:
        return "array";
    case QJsonValue::Object:
        return "object";
    case QJsonValue::Undefined:
        break;
    }
    return "undefined";
}

} // namespace

ConfStorage* ConfStorage::instance()
{
    if (!mInstance) {
        mInstance = new ConfStorage();
    }
    return mInstance;
}

ConfStorage::ConfStorage(QObject* parent) : QObject(parent)
{
    mSaveTimer.setSingleShot(true);
    mSaveTimer.setInterval(kSaveDelayMs);
    connect(&mSaveTimer, &QTimer::timeout, this, &ConfStorage::saveToLocalConfFile);
}

ConfStorage::~ConfStorage() = default;

// --- values -------------------------------------------------------------------------------------

void ConfStorage::bindKey(const QString& key, const ConfValue& cell)
{
    mConfValues.insert(key, cell);

    ConfMeta meta;
    meta.defaultValue = cell.unboundCopy();
    const auto preset = mDynamicConfPreset.constFind(key);
    if (preset != mDynamicConfPreset.constEnd()) {
        meta.defaultValue = ConfValue::unbound(preset->toObject());
        if (meta.defaultValue == cell) {
            meta.flags |= FlagDefault;
        } else {
            meta.flags &= ~FlagDefault;
        }
    } else if (findDynamicConfClass(key)) {
        meta.flags &= ~FlagDefault;
    }
    mConfMetas.insert(key, meta);
}

bool ConfStorage::contains(const QString& key) const
{
    return mConfValues.contains(key);
}

const ConfValue& ConfStorage::getConfValue(const QString& key)
{
    auto it = mConfValues.find(key);
    if (it == mConfValues.end()) {
        it = mConfValues.insert(key, ConfValue());
    }
    return *it;
}

void ConfStorage::set(const QString& key, const char* utf8)
{
    set<QString>(key, QString::fromUtf8(utf8));
}

ConfMeta& ConfStorage::metaOf(const QString& key)
{
    auto it = mConfMetas.find(key);
    if (it == mConfMetas.end()) {
        it = mConfMetas.insert(key, ConfMeta());
    }
    return *it;
}

void ConfStorage::runCallback(const QString& key)
{
    const auto meta = mConfMetas.constFind(key);
    const auto cell = mConfValues.constFind(key);
    if (meta == mConfMetas.constEnd() || cell == mConfValues.constEnd() || !meta->changedCallback) {
        return;
    }
    // A copy: the callback may replace itself.
    const ConfChangedCallback callback = meta->changedCallback;
    callback(key, &*cell);
}

void ConfStorage::afterWrite(const QString& key)
{
    ConfMeta& meta = metaOf(key);
    meta.changeTime = QDateTime::currentDateTime();
    meta.flags &= ~FlagDefault;
    runCallback(key);
    mDirty = true;
    saveToLocalConfFileLater();
}

void ConfStorage::setToDefault(const QString& key, bool updateTime)
{
    saveToLocalConfFileLater();
    auto cell = mConfValues.find(key);
    if (cell != mConfValues.end()) {
        ConfMeta& meta = metaOf(key);
        if (meta.flags & FlagDefault) {
            return;
        }
        cell->set(meta.defaultValue);
        if (updateTime) {
            meta.changeTime = QDateTime::currentDateTime();
        }
        meta.flags |= FlagDefault;
        runCallback(key);
        mDirty = true;
        return;
    }
    const auto preset = mDynamicConfPreset.constFind(key);
    if (preset != mDynamicConfPreset.constEnd()) {
        createDynamicConf(key, *preset, nullptr);
        if (mConfMetas.contains(key)) {
            mConfMetas[key].flags |= FlagDefault;
        }
        mDirty = true;
        return;
    }
    qCritical().noquote() << "[ConfStorage::setToDefault]"
                          << QStringLiteral("ConfStorage::set key not found: ") + keyForLog(key);
}

bool ConfStorage::isDefault(const QString& key) const
{
    const auto meta = mConfMetas.constFind(key);
    return meta == mConfMetas.constEnd() || (meta->flags & FlagDefault);
}

bool ConfStorage::isEqualToDefault(const QString& key) const
{
    const auto meta = mConfMetas.constFind(key);
    if (meta == mConfMetas.constEnd() || (meta->flags & FlagDefault)) {
        return true;
    }
    return meta->defaultValue == mConfValues.value(key);
}

void ConfStorage::setFlag(const QString& key, int flags, bool on)
{
    ConfMeta& meta = metaOf(key);
    if (on) {
        meta.flags |= flags;
    } else {
        meta.flags &= ~flags;
    }
}

void ConfStorage::setConfChangedCallback(const QString& key, ConfChangedCallback callback)
{
    if (!contains(key)) {
        return;
    }
    metaOf(key).changedCallback = std::move(callback);
}

void ConfStorage::unbindConf(const QString& key)
{
    const auto cell = mConfValues.find(key);
    if (cell == mConfValues.end()) {
        return;
    }
    *cell = cell->unboundCopy();
    metaOf(key).changedCallback = nullptr;
}

const ConfMeta* ConfStorage::confMeta(const QString& key) const
{
    const auto meta = mConfMetas.constFind(key);
    return meta == mConfMetas.constEnd() ? nullptr : &*meta;
}

QString ConfStorage::keyForLog(const QString& key) const
{
    const DynamicConfClass* confClass = findDynamicConfClass(key);
    if (!confClass || key.size() == confClass->keyPrefix.size()) {
        return key;
    }
    return confClass->keyPrefix + QLatin1Char('<') +
           describeTextForLog(key.mid(confClass->keyPrefix.size())) + QLatin1Char('>');
}

// --- the configuration file -------------------------------------------------------------------------

void ConfStorage::setLocalSaveFile(const QString& path)
{
    mLocalSaveFile = path;
}

void ConfStorage::setConfigPreprocessingFunc(PreprocessingFunc func)
{
    mConfigPreprocessingFunc = std::move(func);
}

void ConfStorage::loadLocalConfFile()
{
    if (mLocalSaveFile.isEmpty()) {
        qCritical().noquote() << "[ConfStorage::loadLocalConfFile]"
                              << "ConfStorage::loadLocalConfFile() mLocalSaveFile.isEmpty()";
        return;
    }
    QJsonObject conf;
    QString keptAs;
    const ConfLocalFile::ReadStatus status = ConfLocalFile::read(mLocalSaveFile, &conf, &keptAs);
    if (status == ConfLocalFile::ReadStatus::Loaded) {
        ConfFileFormat::migrate(&conf);
        if (mConfigPreprocessingFunc) {
            mConfigPreprocessingFunc(&conf);
        }
        loadConf(conf, LoadLocal);
    } else if (status == ConfLocalFile::ReadStatus::Unusable) {
        emit sigLocalFileUnusable(keptAs);
    }
    loadPresetDynamicConf();
    mDirty = false;
    mLoaded = true;
}

void ConfStorage::saveToLocalConfFile()
{
    if (mLocalSaveFile.isEmpty()) {
        qCritical().noquote() << "[ConfStorage::saveToLocalConfFile]"
                              << "ConfStorage::saveToLocalConfFile() mLocalSaveFile.isEmpty()";
        return;
    }
    if (!mDirty) {
        return;
    }
    // Written beside the file and renamed over it, so an interrupted or failed write never
    // leaves a truncated configuration behind.
    const QByteArray data = QJsonDocument(dumpConf(DumpLocal)).toJson(QJsonDocument::Compact);
    velmo::platform::WriteFailure failure;
    if (!velmo::platform::SafeFile::writeAll(mLocalSaveFile, data, &failure)) {
        qCritical().noquote() << "[ConfStorage::saveToLocalConfFile] write failed, the previous file stays:"
                              << describePathForLog(mLocalSaveFile) << failure.detail;
        if (!mWriteFailing) {
            mWriteFailing = true;
            emit sigLocalFileWriteFailed(SaveFailureText(failure, mLocalSaveFile));
        }
        return;
    }
    mWriteFailing = false;
    mDirty = false;
}

void ConfStorage::saveToLocalConfFileLater()
{
    mSaveTimer.start(kSaveDelayMs);
}

QJsonObject ConfStorage::dumpConf(DumpConfType mode) const
{
    QJsonObject out;
    for (auto cell = mConfValues.cbegin(); cell != mConfValues.cend(); ++cell) {
        const auto meta = mConfMetas.constFind(cell.key());
        if (meta == mConfMetas.constEnd() || meta->changeTime.isNull()) {
            continue;
        }
        if (mode != DumpLocal && (meta->flags & FlagSystemLocal)) {
            continue;
        }
        // A value set back to its default is no change worth exporting.
        if (mode == DumpExport && *cell == meta->defaultValue) {
            continue;
        }
        QJsonObject entry;
        if (mode != DumpExport) {
            const QJsonValue time = ConfFileFormat::timeToJson(meta->changeTime);
            if (time.toDouble() == 0) {
                continue;
            }
            entry.insert(ConfFileFormat::kTime, time);
        }
        if (!(meta->flags & FlagDefault)) {
            entry.insert(ConfFileFormat::kValue, cell->toJsonValue());
        } else if (mode == DumpExport) {
            continue;
        }
        out.insert(ConfFileFormat::memberName(cell.key(), meta->flags & FlagSystemIndependent), entry);
    }
    if (mode == DumpExport) {
        return out;
    }
    for (auto removed = mRemovedDynamicConf.cbegin(); removed != mRemovedDynamicConf.cend(); ++removed) {
        const DynamicConfClass* confClass = findDynamicConfClass(removed.key());
        if (!confClass) {
            qCritical().noquote() << "[ConfStorage::dumpConf]"
                                  << QStringLiteral("dumpConf findDynamicConfClass error : ") + removed.key();
        }
        const bool systemIndependent = confClass && (confClass->flags & FlagSystemIndependent);
        QJsonObject entry;
        entry.insert(ConfFileFormat::kRemoved, ConfFileFormat::timeToJson(removed.value()));
        out.insert(ConfFileFormat::memberName(removed.key(), systemIndependent), entry);
    }
    return out;
}

void ConfStorage::loadConf(const QJsonObject& conf, LoadConfType mode)
{
    for (auto member = conf.constBegin(); member != conf.constEnd(); ++member) {
        // A key found under its plain name and under this system's name is read from the name it
        // is written under, whatever the times say: saving what was loaded gives it back.
        QString key;
        if (ConfFileFormat::keyOfMember(member.key(), &key)) {
            const QString written = ConfFileFormat::memberName(key, isSystemIndependent(key));
            if (member.key() != written && conf.contains(written)) {
                continue;
            }
        }
        loadSingleConf(member.key(), member.value(), mode);
    }
}

bool ConfStorage::isSystemIndependent(const QString& key) const
{
    const auto meta = mConfMetas.constFind(key);
    if (meta != mConfMetas.constEnd()) {
        return meta->flags & FlagSystemIndependent;
    }
    const DynamicConfClass* confClass = findDynamicConfClass(key);
    return confClass && (confClass->flags & FlagSystemIndependent);
}

bool ConfStorage::loadConf(const QString& jsonText, LoadConfType mode)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(jsonText.toUtf8(), &error);
    if (!doc.isObject()) {
        qCritical().noquote() << "[ConfStorage::loadConf]"
                              << "ConfStorage::importConf() parse json failed";
        return false;
    }
    QJsonObject conf = doc.object();
    ConfFileFormat::migrate(&conf);
    loadConf(conf, mode);
    mDirty = true;
    return true;
}

bool ConfStorage::loadCellFromJson(const QString& key, const QJsonValue& json, const char* where)
{
    ConfValue& cell = mConfValues[key];
    if (cell.loadFromJsonValue(json)) {
        return true;
    }
    // A null or mistyped value must not unbind or zero the owner's variable.
    qWarning().noquote() << where << "ignored a value of the wrong kind for" << keyForLog(key) << "- expected"
                         << ConfValue::typeName(cell.type) << "got" << jsonKindName(json);
    return false;
}

void ConfStorage::loadSingleConf(const QString& member, const QJsonValue& entry, LoadConfType mode)
{
    QString key;
    if (!ConfFileFormat::keyOfMember(member, &key) || !entry.isObject()) {
        return;
    }
    if (const DynamicConfClass* confClass = findDynamicConfClass(key)) {
        if ((confClass->flags & FlagSystemLocal) && mode != LoadLocal) {
            return;
        }
        if (loadLoadDynamicConf(key, entry, confClass)) {
            return;
        }
    }
    if (!contains(key)) {
        return;
    }
    if ((metaOf(key).flags & FlagSystemLocal) && mode != LoadLocal) {
        return;
    }
    const QJsonObject obj = entry.toObject();
    const bool hasTime = obj.contains(ConfFileFormat::kTime);
    const QDateTime localTime = metaOf(key).changeTime;
    if (!localTime.isNull() && hasTime &&
        localTime.toSecsSinceEpoch() >= ConfFileFormat::secondsFromJson(obj.value(ConfFileFormat::kTime))) {
        return;
    }
    const QDateTime time = hasTime ? ConfFileFormat::timeFromJson(obj.value(ConfFileFormat::kTime))
                                   : QDateTime::currentDateTime();
    if (obj.contains(ConfFileFormat::kValue)) {
        if (!loadCellFromJson(key, obj.value(ConfFileFormat::kValue), "[ConfStorage::loadConf]")) {
            return;
        }
        ConfMeta& meta = metaOf(key);
        meta.changeTime = time;
        meta.flags &= ~FlagDefault;
        runCallback(key);
    } else {
        metaOf(key).changeTime = time;
        setToDefault(key, false);
    }
}

QJsonValue ConfStorage::saveValueToJson(const QString& key) const
{
    const auto cell = mConfValues.constFind(key);
    return cell == mConfValues.constEnd() ? QJsonValue(QJsonValue::Null) : cell->toJsonValue();
}

void ConfStorage::loadValueFromJson(const QString& key, const QJsonValue& json)
{
    if (!contains(key) || !loadCellFromJson(key, json, "[ConfStorage::loadValueFromJson]")) {
        return;
    }
    ConfMeta& meta = metaOf(key);
    meta.changeTime = QDateTime::currentDateTime();
    meta.flags &= ~FlagDefault;
    runCallback(key);
    mDirty = true;
}

QDateTime ConfStorage::calcLastConfTime() const
{
    QDateTime last;
    for (const ConfMeta& meta : mConfMetas) {
        if (!meta.changeTime.isNull() && !(meta.flags & FlagSystemLocal) &&
            (last.isNull() || meta.changeTime > last)) {
            last = meta.changeTime;
        }
    }
    for (const QDateTime& removed : mRemovedDynamicConf) {
        if (last.isNull() || removed > last) {
            last = removed;
        }
    }
    return last;
}

// --- dynamic keys -------------------------------------------------------------------------------

void ConfStorage::registerDynamicConfClass(const DynamicConfClass& confClass)
{
    mDynamicConfClasses.push_back(std::make_unique<DynamicConfClass>(confClass));
}

void ConfStorage::unregisterDynamicConfClass(const QString& keyPrefix)
{
    mDynamicConfClasses.erase(
        std::remove_if(mDynamicConfClasses.begin(), mDynamicConfClasses.end(),
                       [&](const auto& confClass) { return confClass->keyPrefix == keyPrefix; }),
        mDynamicConfClasses.end());
    const QStringList keys = mConfValues.keys();
    for (const QString& key : keys) {
        if (key.startsWith(keyPrefix)) {
            unbindConf(key);
        }
    }
}

void ConfStorage::addDynamicConfPreset(const QString& key, const QJsonValue& value)
{
    if (mLoaded) {
        qCritical().noquote()
            << "[ConfStorage::addDynamicConfPreset]"
            << "ConfStorage::addDynamicConfPreset() can't add preset after loadLocalConfFile()";
        return;
    }
    mDynamicConfPreset.insert(key, value);
}

const ConfStorage::DynamicConfClass* ConfStorage::findDynamicConfClass(const QString& key) const
{
    for (const auto& confClass : mDynamicConfClasses) {
        if (key.startsWith(confClass->keyPrefix)) {
            return confClass.get();
        }
    }
    return nullptr;
}

void ConfStorage::createDynamicConf(const QString& key, const QJsonValue& value,
                                    const DynamicConfClass* confClass)
{
    if (!confClass) {
        confClass = findDynamicConfClass(key);
    }
    if (!confClass) {
        qCritical().noquote() << "[ConfStorage::createDynamicConf]"
                              << QStringLiteral(
                                     "ConfStorage::createDynamicConf() dynamicConfClass not found: ") +
                                     key;
        return;
    }
    if (contains(key)) {
        qCritical().noquote() << "[ConfStorage::createDynamicConf]"
                              << QStringLiteral("ConfStorage::createDynamicConf() key already exists: ") +
                                     keyForLog(key);
        return;
    }
    mRemovedDynamicConf.remove(key);
    if (confClass->createFunc) {
        confClass->createFunc(key, value);
    }
    if (!contains(key)) {
        // No record for a key nobody owns: it would only count as a change that cannot be saved.
        qCritical().noquote() << "[ConfStorage::createDynamicConf] the class did not register"
                              << keyForLog(key);
        return;
    }
    ConfMeta& meta = metaOf(key);
    meta.changeTime = QDateTime::currentDateTime();
    meta.flags |= confClass->flags;
    mDirty = true;
}

void ConfStorage::removeDynamicConf(const QString& key)
{
    const DynamicConfClass* confClass = findDynamicConfClass(key);
    if (!confClass) {
        qCritical().noquote() << "[ConfStorage::removeDynamicConf]"
                              << QStringLiteral(
                                     "ConfStorage::createDynamicConf() dynamicConfClass not found: ") +
                                     key;
        return;
    }
    if (!contains(key)) {
        qCritical().noquote() << "[ConfStorage::removeDynamicConf]"
                              << QStringLiteral("ConfStorage::removeDynamicConf() key not found: ") +
                                     keyForLog(key);
        return;
    }
    if (confClass->removeFunc) {
        confClass->removeFunc(key);
    }
    mRemovedDynamicConf.insert(key, QDateTime::currentDateTime());
    mConfValues.remove(key);
    mConfMetas.remove(key);
    mDirty = true;
}

void ConfStorage::restoreDynamicConf(const QString& keyPrefix)
{
    const QStringList keys = mConfValues.keys();
    for (const QString& key : keys) {
        if (!key.startsWith(keyPrefix)) {
            continue;
        }
        if (mDynamicConfPreset.contains(key)) {
            setToDefault(key, true);
        } else {
            removeDynamicConf(key);
        }
    }
    const QStringList presets = mDynamicConfPreset.keys();
    for (const QString& key : presets) {
        if (!contains(key)) {
            createDynamicConf(key, mDynamicConfPreset.value(key), nullptr);
        }
    }
    mDirty = true;
}

void ConfStorage::loadPresetDynamicConf()
{
    const QStringList presets = mDynamicConfPreset.keys();
    for (const QString& key : presets) {
        if (contains(key) || mRemovedDynamicConf.contains(key)) {
            continue;
        }
        setToDefault(key, true);
        if (mConfMetas.contains(key)) {
            // An untouched preset stays out of the file.
            mConfMetas[key].changeTime = QDateTime();
        }
    }
}

bool ConfStorage::loadLoadDynamicConf(const QString& key, const QJsonValue& entry,
                                      const DynamicConfClass* confClass)
{
    const QJsonObject obj = entry.toObject();
    const bool removed = obj.contains(ConfFileFormat::kRemoved);
    QDateTime entryTime;
    if (removed) {
        entryTime = ConfFileFormat::timeFromJson(obj.value(ConfFileFormat::kRemoved));
    } else if (obj.contains(ConfFileFormat::kTime)) {
        entryTime = ConfFileFormat::timeFromJson(obj.value(ConfFileFormat::kTime));
    } else {
        entryTime = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    }

    QDateTime localTime;
    const auto meta = mConfMetas.constFind(key);
    if (meta != mConfMetas.constEnd() && !meta->changeTime.isNull()) {
        localTime = meta->changeTime;
    } else if (mRemovedDynamicConf.contains(key)) {
        localTime = mRemovedDynamicConf.value(key);
    }
    if (!localTime.isNull() && localTime.toSecsSinceEpoch() >= entryTime.toSecsSinceEpoch()) {
        return true;
    }

    if (removed) {
        if (contains(key)) {
            removeDynamicConf(key);
            mRemovedDynamicConf.insert(key, entryTime);
        } else if (!mRemovedDynamicConf.contains(key) || mRemovedDynamicConf.value(key) < entryTime) {
            mRemovedDynamicConf.insert(key, entryTime);
        }
        return true;
    }
    if (obj.contains(ConfFileFormat::kValue)) {
        mRemovedDynamicConf.remove(key);
        if (contains(key)) {
            return false;
        }
        createDynamicConf(key, obj.value(ConfFileFormat::kValue), confClass);
        if (contains(key)) {
            mConfMetas[key].changeTime = entryTime;
        } else {
            qCritical().noquote() << "[ConfStorage::loadLoadDynamicConf]"
                                  << QStringLiteral("createDynamicConf Not create conf: ") + keyForLog(key);
        }
        return true;
    }
    setToDefault(key, true);
    if (mConfMetas.contains(key) && obj.contains(ConfFileFormat::kTime)) {
        mConfMetas[key].changeTime = entryTime;
    }
    return true;
}
