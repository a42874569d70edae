#pragma once

#include "movie/config/JuxConfigIO.h"

// The recorder's settings go straight to the configuration store: keys without a settings row
// that load, save, export and sync like any other.
class ConfigurationIO final : public JuxConfigIO
{
public:
    void registerConf(QString key, QFont* variable) override;
    void registerConf(QString key, double* variable) override;
    void registerConf(QString key, QColor* variable) override;
    void registerConf(QString key, bool* variable) override;
    void registerConf(QString key, int* variable) override;
    void set(QString key, QFont value) override;
    void set(QString key, double value) override;
    void set(QString key, const QColor& value) override;
    void set(QString key, bool value) override;
    void set(QString key, int value) override;
};

// Created once at start-up, before the settings groups register; lives as long as the process.
extern ConfigurationIO* gConfigurationIO;
