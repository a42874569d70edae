#include "utils/JuxLocalStorage.h"

#include "platform/files/PrivateFiles.h"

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
    if (!gCloseAtQuit) {
        gCloseAtQuit = true;
        qAddPostRoutine(closeAtQuit);
    }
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
