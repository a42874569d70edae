#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// A pin's property map and its data file ("<saveBasename>.meta"): one QMap<QString, QVariant>
// in a QDataStream. Only a changed value marks the map dirty, and only dirty data is written.
class PinWindowData
{
public:
    enum class LoadResult
    {
        Ok,
        Missing,
        Unreadable
    };

    LoadResult load(const QString& path);
    // Written through a save file, so a crash or a full disk keeps the previous file; false
    // (still dirty) when it failed or was not wanted.
    bool save(const QString& path);
    // What failed and where at the last save, for the user; empty after a save that worked.
    QString lastFailure() const { return mLastFailure; }

    bool contains(const QString& key) const { return properties.contains(key); }
    QVariant value(const QString& key) const { return properties.value(key); }
    int getInt(const QString& key) const { return properties.value(key).toInt(); }
    double getDouble(const QString& key) const { return properties.value(key).toDouble(); }
    bool getBool(const QString& key, bool defaultValue) const;
    QStringList getStringList(const QString& key) const { return properties.value(key).toStringList(); }

    void setValue(const QString& key, const QVariant& value);
    void setBool(const QString& key, bool value) { setValue(key, value); }
    void setDouble(const QString& key, double value);
    void setStringList(const QString& key, const QStringList& value) { setValue(key, value); }
    // Removing a present key is a change like any other.
    void remove(const QString& key);

    bool isDirty() const { return dirty; }
    void setNoSave(bool on) { noSave = on; }
    const QMap<QString, QVariant>& map() const { return properties; }

    // The encoded file content of a map (tests and tools).
    static QByteArray encode(const QMap<QString, QVariant>& map);

private:
    QMap<QString, QVariant> properties;
    bool dirty = false;
    bool noSave = false;
    QString mLastFailure;
};
