#include "utils/JuxLocalStorage.h"

#include "platform/files/KeptAside.h"
#include "platform/files/PrivateFiles.h"
#include "utils/LogSafe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

JuxLocalStorage LocalStorage;

namespace {
void warnShort()
{
    qWarning("[warnShort] JuxLocalStorage not initialized, please call init() first.");
}

bool gCloseAtQuit = false;

// The settings object is written and freed with the application, not among the statics after it.
void closeAtQuit()
{
    gCloseAtQuit = false;
    LocalStorage.close();
}
} // namespace

JuxLocalStorage::JuxLocalStorage() = default;

JuxLocalStorage::~JuxLocalStorage()
{
    close();
}

void JuxLocalStorage::init(QString filePath)
{
    delete m_settings;
    // Qt's settings keep the mode of the file they replace, and give a new one the umask's.
    velmo::platform::PrivateFiles::ensureFile(filePath);
    m_settings = new QSettings(filePath, QSettings::IniFormat);
    // The file is read at the first question asked of it; only then does its status tell.
    const bool anyKey = !m_settings->allKeys().isEmpty();
    Q_UNUSED(anyKey)
    if (m_settings->status() == QSettings::FormatError) {
        keepDamagedAside(filePath);
    }
    if (!gCloseAtQuit) {
        gCloseAtQuit = true;
        qAddPostRoutine(closeAtQuit);
    }
}

void JuxLocalStorage::keepDamagedAside(const QString& filePath)
{
    // Qt reads every line it understands and writes back only those: the rest would be gone
    // without a trace. The file is kept as it was, and a new one holds what could be read.
    QVariantMap readable;
    for (const QString& key : m_settings->allKeys()) {
        readable.insert(key, m_settings->value(key));
    }
    delete m_settings;
    m_settings = nullptr;
    const QString keptAs = velmo::platform::KeptAside::keep(filePath);
    qWarning().noquote() << "[JuxLocalStorage::keepDamagedAside] the store is damaged, readable keys:"
                         << readable.size() << "kept as" << describePathForLog(keptAs);
    velmo::platform::PrivateFiles::ensureFile(filePath);
    m_settings = new QSettings(filePath, QSettings::IniFormat);
    for (auto it = readable.cbegin(); it != readable.cend(); ++it) {
        m_settings->setValue(it.key(), it.value());
    }
    m_settings->sync();
}

void JuxLocalStorage::close()
{
    delete m_settings;
    m_settings = nullptr;
}

QString JuxLocalStorage::fileName() const
{
    return m_settings ? m_settings->fileName() : QString();
}

QVariant JuxLocalStorage::get(const QString& key, const QVariant& defaultValue) const
{
    if (!m_settings) {
        qWarning("[JuxLocalStorage::get] LocalStorage not initialized, please call init() first.");
        return defaultValue;
    }
    return m_settings->value(key, defaultValue);
}

QVariant JuxLocalStorage::operator[](const QString& key) const
{
    if (!m_settings) {
        warnShort();
        return {};
    }
    return m_settings->value(key);
}

void JuxLocalStorage::set(const QString& key, const QVariant& value)
{
    if (!m_settings) {
        warnShort();
        return;
    }
    m_settings->setValue(key, value);
}

bool JuxLocalStorage::contains(const QString& key) const
{
    if (!m_settings) {
        qWarning("[JuxLocalStorage::contains] LocalStorage not initialized, please call init() first.");
        return false;
    }
    return m_settings->contains(key);
}

void JuxLocalStorage::remove(const QString& key)
{
    if (!m_settings) {
        warnShort();
        return;
    }
    m_settings->remove(key);
}

void JuxLocalStorage::save()
{
    if (!m_settings) {
        warnShort();
        return;
    }
    m_settings->sync();
}
