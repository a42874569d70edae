#pragma once

#include <QMap>
#include <QString>

// The state of a piece as given on the command line: comma-separated words, each a flag
// ("playback") or a key and value ("progress=0.5").
class GalleryState
{
public:
    GalleryState() = default;
    explicit GalleryState(const QString& text);

    bool has(const QString& flag) const;
    QString text(const QString& key, const QString& fallback = QString()) const;
    // The number given for the key; the fallback when the key is missing or not a number.
    double number(const QString& key, double fallback) const;

private:
    QMap<QString, QString> m_values;
};
