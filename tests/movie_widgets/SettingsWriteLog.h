#pragma once

#include "movie/config/JuxMovieConfig.h"

#include <QList>
#include <QPair>
#include <QVariant>

// Stands in for the program's store while a test runs: takes the recorder's record back to its
// defaults, writes down every key written, and puts everything back at the end.
class SettingsWriteLog final : public JuxConfigIO
{
public:
    SettingsWriteLog()
    {
        gJuxMovieConfig = JuxMovieConfig();
        gJuxMovieConfigIO = this;
    }
    ~SettingsWriteLog()
    {
        gJuxMovieConfigIO = nullptr;
        gJuxMovieConfig = JuxMovieConfig();
    }
    SettingsWriteLog(const SettingsWriteLog&) = delete;
    SettingsWriteLog& operator=(const SettingsWriteLog&) = delete;

    void registerConf(QString, QFont*) override {}
    void registerConf(QString, double*) override {}
    void registerConf(QString, QColor*) override {}
    void registerConf(QString, bool*) override {}
    void registerConf(QString, int*) override {}
    void set(QString key, QFont value) override { writes.append({key, value}); }
    void set(QString key, double value) override { writes.append({key, value}); }
    void set(QString key, const QColor& value) override { writes.append({key, value}); }
    void set(QString key, bool value) override { writes.append({key, value}); }
    void set(QString key, int value) override { writes.append({key, value}); }

    // The last value written under `key`; invalid when it was never written.
    QVariant last(const QString& key) const
    {
        for (auto it = writes.crbegin(); it != writes.crend(); ++it) {
            if (it->first == key) {
                return it->second;
            }
        }
        return {};
    }

    QList<QPair<QString, QVariant>> writes;
};
