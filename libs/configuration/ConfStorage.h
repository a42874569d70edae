#pragma once

#include "configuration/ConfMeta.h"
#include "configuration/ConfValue.h"
#include "configuration/JuxConfigurationGlobal.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// The one store of every user setting: typed values under dotted keys, mostly bound to
// variables of the owning code, with change times, defaults, scope flags and change callbacks;
// saved to the local configuration file three seconds after the last change. GUI thread only.
class JUXCONFIGURATION_EXPORT ConfStorage : public QObject
{
    Q_OBJECT
public:
    static constexpr int FlagDefault = ConfMeta::FlagDefault;
    static constexpr int FlagSystemIndependent = ConfMeta::FlagSystemIndependent;
    static constexpr int FlagSystemLocal = ConfMeta::FlagSystemLocal;
    static constexpr int kSaveDelayMs = 3000;

    enum DumpConfType
    {
        DumpLocal = 0,
        DumpSync = 1,
        DumpExport = 2,
    };
    enum LoadConfType
    {
        LoadImport = 0,
        LoadLocal = 1,
    };

    // Keys created and removed at run time under a common prefix (pin groups, user actions).
    struct DynamicConfClass
    {
        QString keyPrefix;
        // Creates the owning object; expected to register the key bound to a QJsonObject.
        std::function<void(const QString& key, const QJsonValue& value)> createFunc;
        std::function<void(const QString& key)> removeFunc;
        int flags = 0; // FlagSystemIndependent, FlagSystemLocal given to every key of the class
    };

    using PreprocessingFunc = std::function<void(QJsonObject*)>;

    // The process-wide store, created on first call. Tests may construct stores of their own.
    static ConfStorage* instance();
    explicit ConfStorage(QObject* parent = nullptr);
    ~ConfStorage() override;

    // --- values ---------------------------------------------------------------------------
    // Binds the key to the variable; its current content becomes the default. The first
    // registration of a key wins.
    template <class T> void registerConf(const QString& key, T* variable);
    bool contains(const QString& key) const;
    QStringList registeredKeys() const { return mConfValues.keys(); }
    // An unregistered key gets an empty cell inserted (and so becomes registered).
    const ConfValue& getConfValue(const QString& key);
    template <class T> T get(const QString& key) const;
    template <class T> void set(const QString& key, const T& value);
    void set(const QString& key, const char* utf8);
    void setToDefault(const QString& key, bool updateTime);
    bool isDefault(const QString& key) const;
    bool isEqualToDefault(const QString& key) const;
    void setFlag(const QString& key, int flags, bool on);
    void setConfChangedCallback(const QString& key, ConfChangedCallback callback);
    // The key keeps its value but no longer writes to its variable or calls back.
    void unbindConf(const QString& key);

    // Read access for the settings window, sync and tests; null when the key has no record.
    const ConfMeta* confMeta(const QString& key) const;
    bool isDirty() const { return mDirty; }
    bool isLoaded() const { return mLoaded; }

    // --- the configuration file ------------------------------------------------------------
    void setLocalSaveFile(const QString& path);
    QString localSaveFile() const { return mLocalSaveFile; }
    void setConfigPreprocessingFunc(PreprocessingFunc func);
    // A file that cannot be read or parsed is renamed aside (kept), the defaults stay and
    // `sigLocalFileUnusable` tells where it went.
    void loadLocalConfFile();
    // Writes atomically when dirty; a failed write leaves the previous file whole and, the first
    // time after a write that worked, reports the failure by `sigLocalFileWriteFailed`.
    void saveToLocalConfFile();
    void saveToLocalConfFileLater();
    QJsonObject dumpConf(DumpConfType mode) const;
    void loadConf(const QJsonObject& conf, LoadConfType mode);
    bool loadConf(const QString& jsonText, LoadConfType mode);
    QJsonValue saveValueToJson(const QString& key) const;
    void loadValueFromJson(const QString& key, const QJsonValue& json);
    QDateTime calcLastConfTime() const;

    // --- dynamic keys ----------------------------------------------------------------------
    void registerDynamicConfClass(const DynamicConfClass& confClass);
    // For an owner that goes away before the store: its class and every key under the prefix
    // stop reaching it, and the values stay (unbound) for a later owner or the next save.
    void unregisterDynamicConfClass(const QString& keyPrefix);
    void addDynamicConfPreset(const QString& key, const QJsonValue& value);
    const QMap<QString, QJsonValue>* getDynamicConfPreset() const { return &mDynamicConfPreset; }
    void createDynamicConf(const QString& key, const QJsonValue& value, const DynamicConfClass* confClass);
    void removeDynamicConf(const QString& key);
    void restoreDynamicConf(const QString& keyPrefix);
    void loadPresetDynamicConf();
    // Removal time of a removed dynamic key; null when it has none.
    QDateTime removedDynamicConfTime(const QString& key) const { return mRemovedDynamicConf.value(key); }

signals:
    // `failure`: what failed and where, for the user.
    void sigLocalFileWriteFailed(const QString& failure);
    // The file read at the start held no settings; `keptAs` is where it was kept (empty when it
    // could not be moved or copied aside).
    void sigLocalFileUnusable(const QString& keptAs);

private:
    void bindKey(const QString& key, const ConfValue& cell);
    void afterWrite(const QString& key);
    ConfMeta& metaOf(const QString& key);
    void runCallback(const QString& key);
    bool loadCellFromJson(const QString& key, const QJsonValue& json, const char* where);
    void loadSingleConf(const QString& member, const QJsonValue& entry, LoadConfType mode);
    // Whether the key is written under this system's member name ("<key>#s.win").
    bool isSystemIndependent(const QString& key) const;
    bool loadLoadDynamicConf(const QString& key, const QJsonValue& entry, const DynamicConfClass* confClass);
    const DynamicConfClass* findDynamicConfClass(const QString& key) const;
    // A key as it may appear in the log: the text after a dynamic class's prefix can be a
    // user's own (an action's title), so it is hashed.
    QString keyForLog(const QString& key) const;

    bool mDirty = false;
    bool mLoaded = false;
    bool mWriteFailing = false;
    QMap<QString, ConfValue> mConfValues;
    QMap<QString, ConfMeta> mConfMetas;
    QTimer mSaveTimer;
    QString mLocalSaveFile;
    QMap<QString, QJsonValue> mDynamicConfPreset;
    std::vector<std::unique_ptr<DynamicConfClass>> mDynamicConfClasses;
    QMap<QString, QDateTime> mRemovedDynamicConf;
    PreprocessingFunc mConfigPreprocessingFunc;

    static ConfStorage* mInstance;
};

template <class T> void ConfStorage::registerConf(const QString& key, T* variable)
{
    if (!variable) {
        qCritical().noquote() << "[ConfStorage::registerConf] no variable given, not registered:"
                              << keyForLog(key);
        return;
    }
    if (contains(key)) {
        return;
    }
    bindKey(key, ConfValue::bound(variable));
}

template <class T> T ConfStorage::get(const QString& key) const
{
    const auto it = mConfValues.constFind(key);
    if (it == mConfValues.constEnd()) {
        qCritical().noquote() << "[ConfStorage::get]"
                              << QStringLiteral("ConfStorage::get key not found: ") + keyForLog(key);
        return T();
    }
    return it->template get<T>();
}

template <class T> void ConfStorage::set(const QString& key, const T& value)
{
    auto it = mConfValues.find(key);
    if (it == mConfValues.end()) {
        qWarning().noquote() << "[ConfStorage::set]"
                             << QStringLiteral("ConfStorage::set key not found: ") + keyForLog(key);
        return;
    }
    it->template set<T>(value);
    afterWrite(key);
}
