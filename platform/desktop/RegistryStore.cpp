#include "platform/desktop/RegistryStore.h"

#include "platform/common/BackendSlot.h"
#include "platform/files/PrivateFiles.h"
#include "platform/files/SafeFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QStandardPaths>

#include <optional>

namespace velmo::platform {

namespace {

const QString kKeys = QStringLiteral("keys");
const QString kValues = QStringLiteral("values");
const QString kCurrentUser = QStringLiteral("HKEY_CURRENT_USER");
const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");

BackendSlot<RegistryStore>& registryStoreSlot()
{
    static BackendSlot<RegistryStore> s(
        [] { return std::make_unique<RegistryStore>(RegistryStore::defaultFolder()); });
    return s;
}

std::optional<QString> findName(const QJsonObject& object, const QString& name)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
            return it.key();
        }
    }
    return std::nullopt;
}

QJsonValue toJson(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    default:
        return value.toString();
    }
}

// The node at `path` below `node`, or nullopt.
std::optional<QJsonObject> descend(QJsonObject node, const QStringList& path)
{
    for (const QString& part : path) {
        const QJsonObject keys = node.value(kKeys).toObject();
        const auto found = findName(keys, part);
        if (!found) {
            return std::nullopt;
        }
        node = keys.value(*found).toObject();
    }
    return node;
}

void setIn(QJsonObject& node, const QStringList& path, int index, const QString& name,
           const QJsonValue& value)
{
    if (index == path.size()) {
        QJsonObject values = node.value(kValues).toObject();
        values.insert(findName(values, name).value_or(name), value);
        node.insert(kValues, values);
        return;
    }
    QJsonObject keys = node.value(kKeys).toObject();
    const QString key = findName(keys, path[index]).value_or(path[index]);
    QJsonObject child = keys.value(key).toObject();
    setIn(child, path, index + 1, name, value);
    keys.insert(key, child);
    node.insert(kKeys, keys);
}

// Removes the key at the end of `path` (a value of it when `name` is given); false when absent.
bool removeIn(QJsonObject& node, const QStringList& path, int index, const std::optional<QString>& name)
{
    QJsonObject keys = node.value(kKeys).toObject();
    const auto key = findName(keys, path[index]);
    if (!key) {
        return false;
    }
    if (index == path.size() - 1 && !name) {
        keys.remove(*key);
        node.insert(kKeys, keys);
        return true;
    }
    QJsonObject child = keys.value(*key).toObject();
    bool removed = false;
    if (index == path.size() - 1) {
        QJsonObject values = child.value(kValues).toObject();
        const auto found = findName(values, *name);
        if (found) {
            values.remove(*found);
            child.insert(kValues, values);
            removed = true;
        }
    } else {
        removed = removeIn(child, path, index + 1, name);
    }
    keys.insert(*key, child);
    node.insert(kKeys, keys);
    return removed;
}

} // namespace

struct RegistryStore::Location
{
    QString hive;
    QStringList path;
};

RegistryStore::RegistryStore(const QString& folder) : m_folder(folder) {}

RegistryStore::~RegistryStore() = default;

RegistryStore& RegistryStore::instance()
{
    return registryStoreSlot().get();
}

void RegistryStore::setBackendForTest(RegistryStore* store)
{
    registryStoreSlot().setOverride(store);
}

QString RegistryStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/velmo/registry");
}

QString RegistryStore::folder() const
{
    return m_folder;
}

bool RegistryStore::locate(const QString& keyPath, Location* out) const
{
    // Either slash separates. Split by hand: a pattern here brought pcre2 into memory at every start.
    QStringList parts;
    QString part;
    for (QChar c : keyPath) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('/')) {
            if (!part.isEmpty()) {
                parts << part;
                part.clear();
            }
        } else {
            part += c;
        }
    }
    if (!part.isEmpty()) {
        parts << part;
    }
    if (parts.isEmpty()) {
        return false;
    }
    const QString hive = parts.takeFirst().toUpper();
    if (hive == kCurrentUser || hive == QLatin1String("HKCU")) {
        out->hive = kCurrentUser;
    } else if (hive == kLocalMachine || hive == QLatin1String("HKLM")) {
        out->hive = kLocalMachine;
    } else if (hive == QLatin1String("HKEY_CLASSES_ROOT") || hive == QLatin1String("HKCR")) {
        out->hive = kCurrentUser;
        parts.prepend(QStringLiteral("Classes"));
        parts.prepend(QStringLiteral("Software"));
    } else {
        qWarning() << "[RegistryStore::locate] unknown hive in key path";
        return false;
    }
    out->path = parts;
    return true;
}

QString RegistryStore::hiveFile(const QString& hive) const
{
    return m_folder + QLatin1Char('/') + hive + QStringLiteral(".json");
}

QJsonObject RegistryStore::load(const QString& hive) const
{
    QFile file(hiveFile(hive));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool RegistryStore::save(const QString& hive, const QJsonObject& root)
{
    const QString path = hiveFile(hive);
    // The program's own folder of the user's settings ("velmo") is private too.
    if ((m_folder == defaultFolder() &&
         !velmo::platform::PrivateFiles::ensureFolder(QFileInfo(m_folder).path())) ||
        !velmo::platform::PrivateFiles::ensureFolder(m_folder)) {
        qWarning() << "[RegistryStore::save] cannot create the registry folder";
        return false;
    }
    // A damaged hive is kept aside rather than overwritten, so nothing in it is lost for good.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(existing.readAll(), &error);
        existing.close();
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            const QString aside = path + QStringLiteral(".damaged");
            QFile::remove(aside);
            QFile::rename(path, aside);
            qWarning() << "[RegistryStore::save] damaged hive kept aside, starting afresh hive=" << hive;
        }
    }
    SafeFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(root).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        qWarning() << "[RegistryStore::save] cannot write hive=" << hive;
        return false;
    }
    return true;
}

bool RegistryStore::setValue(const QString& keyPath, const QString& name, const QVariant& value)
{
    Location at;
    if (!locate(keyPath, &at)) {
        return false;
    }
    QMutexLocker lock(&m_mutex);
    QJsonObject root = load(at.hive);
    const QJsonObject before = root;
    setIn(root, at.path, 0, name, toJson(value));
    // Every start registers its entries again: a write of what is stored would wait for the disk
    // for nothing.
    if (root == before) {
        return true;
    }
    return save(at.hive, root);
}

QVariant RegistryStore::value(const QString& keyPath, const QString& name) const
{
    Location at;
    if (!locate(keyPath, &at)) {
        return {};
    }
    QMutexLocker lock(&m_mutex);
    const auto node = descend(load(at.hive), at.path);
    if (!node) {
        return {};
    }
    const QJsonObject values = node->value(kValues).toObject();
    const auto found = findName(values, name);
    return found ? values.value(*found).toVariant() : QVariant();
}

bool RegistryStore::keyExists(const QString& keyPath) const
{
    Location at;
    if (!locate(keyPath, &at)) {
        return false;
    }
    QMutexLocker lock(&m_mutex);
    return descend(load(at.hive), at.path).has_value();
}

QStringList RegistryStore::subKeys(const QString& keyPath) const
{
    Location at;
    if (!locate(keyPath, &at)) {
        return {};
    }
    QMutexLocker lock(&m_mutex);
    const auto node = descend(load(at.hive), at.path);
    return node ? node->value(kKeys).toObject().keys() : QStringList();
}

QStringList RegistryStore::valueNames(const QString& keyPath) const
{
    Location at;
    if (!locate(keyPath, &at)) {
        return {};
    }
    QMutexLocker lock(&m_mutex);
    const auto node = descend(load(at.hive), at.path);
    return node ? node->value(kValues).toObject().keys() : QStringList();
}

bool RegistryStore::removeKey(const QString& keyPath)
{
    Location at;
    if (!locate(keyPath, &at) || at.path.isEmpty()) {
        return false; // a whole hive is never removed
    }
    QMutexLocker lock(&m_mutex);
    QJsonObject root = load(at.hive);
    if (!removeIn(root, at.path, 0, std::nullopt)) {
        return true;
    }
    return save(at.hive, root);
}

bool RegistryStore::removeValue(const QString& keyPath, const QString& name)
{
    Location at;
    if (!locate(keyPath, &at)) {
        return false;
    }
    QMutexLocker lock(&m_mutex);
    QJsonObject root = load(at.hive);
    if (at.path.isEmpty()) {
        QJsonObject values = root.value(kValues).toObject();
        const auto found = findName(values, name);
        if (!found) {
            return true;
        }
        values.remove(*found);
        root.insert(kValues, values);
        return save(at.hive, root);
    }
    if (!removeIn(root, at.path, 0, name)) {
        return true;
    }
    return save(at.hive, root);
}

} // namespace velmo::platform
