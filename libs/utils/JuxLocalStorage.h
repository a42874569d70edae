#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QVariant>

class QSettings;

// Small state that is not a user setting ("don't ask again" answers, last paths, window sizes,
// first-run flags) in the INI file "LocalStorage.data". A damaged file is kept aside as it was
// and a new one holds every key that could be read. Every access before init() logs a
// warning and returns a neutral result. Use it from the GUI thread only. Not a QObject: the
// store is a static, and no QObject may outlive the application.
class JUXUTILS_EXPORT JuxLocalStorage
{
public:
    JuxLocalStorage();
    ~JuxLocalStorage();
    JuxLocalStorage(const JuxLocalStorage&) = delete;
    JuxLocalStorage& operator=(const JuxLocalStorage&) = delete;

    // Opens the store on an INI file. A second call writes the first file and switches to the new one.
    // The store is written and closed when the application object ends (or by close()).
    void init(QString filePath);
    void close();
    // The file the store is open on; empty while it is closed.
    QString fileName() const;

    QVariant get(const QString& key, const QVariant& defaultValue) const;
    QVariant operator[](const QString& key) const;
    void set(const QString& key, const QVariant& value);
    bool contains(const QString& key) const;
    void remove(const QString& key);
    // Writes pending changes now; otherwise they reach the file later or at exit.
    void save();

private:
    void keepDamagedAside(const QString& filePath);

    QSettings* m_settings = nullptr;
};

// The process-wide store.
extern JUXUTILS_EXPORT JuxLocalStorage LocalStorage;
