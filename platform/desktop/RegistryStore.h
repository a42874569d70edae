#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace velmo::platform {

// The registry of this platform: keys and values the program files under registry paths, kept
// as one JSON file per hive in a folder of the user's configuration. Key paths start with the
// hive ("HKEY_CURRENT_USER\Software\Classes\velmo"; "/" separates as well as "\"). Key and value
// names compare without regard to case and keep the case they were first written with; the
// empty value name is the key's default value. HKEY_CLASSES_ROOT is the current user's
// "Software\Classes", as a program without administrator rights sees it. Every change is
// written to disk at once, atomically. Safe to use from any thread.
class RegistryStore
{
public:
    explicit RegistryStore(const QString& folder);
    virtual ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // The process-wide store in defaultFolder(), unless a test put another in its place.
    static RegistryStore& instance();
    static void setBackendForTest(RegistryStore* store);
    // "<XDG config home>/velmo/registry"
    static QString defaultFolder();

    QString folder() const;

    // Creates the key and its parents as needed. Strings, booleans and numbers are kept as such,
    // anything else as its text. False for a malformed path or when the hive cannot be written.
    bool setValue(const QString& keyPath, const QString& name, const QVariant& value);
    // Invalid when the key or the value does not exist.
    QVariant value(const QString& keyPath, const QString& name) const;
    bool keyExists(const QString& keyPath) const;
    QStringList subKeys(const QString& keyPath) const;
    QStringList valueNames(const QString& keyPath) const;
    // Removes the key with everything below it; true when it is gone afterwards.
    bool removeKey(const QString& keyPath);
    bool removeValue(const QString& keyPath, const QString& name);

private:
    struct Location;

    bool locate(const QString& keyPath, Location* out) const;
    QJsonObject load(const QString& hive) const;
    bool save(const QString& hive, const QJsonObject& root);
    QString hiveFile(const QString& hive) const;

    QString m_folder;
    mutable QMutex m_mutex;
};

} // namespace velmo::platform
