#pragma once

#include "config/JuxConfigIO.h"

#include <functional>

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

    // Binds the recorder's settings through the adapter; installed by the recorder.
    using RecorderConfigInit = std::function<void(JuxConfigIO* io)>;
    static void setRecorderConfigInit(RecorderConfigInit init);
    // Hands the adapter to the recorder; false (and a log line) while no recorder is there.
    static bool initRecorderConf(JuxConfigIO* io);
};

// Created once at start-up, before the settings groups register; lives as long as the process.
extern ConfigurationIO* gConfigurationIO;
