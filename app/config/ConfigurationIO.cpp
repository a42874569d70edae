#include "config/ConfigurationIO.h"

#include "configuration/ConfStorage.h"

ConfigurationIO* gConfigurationIO = nullptr;

void ConfigurationIO::registerConf(QString key, QFont* variable)
{
    ConfStorage::instance()->registerConf(key, variable);
}

void ConfigurationIO::registerConf(QString key, double* variable)
{
    ConfStorage::instance()->registerConf(key, variable);
}

void ConfigurationIO::registerConf(QString key, QColor* variable)
{
    ConfStorage::instance()->registerConf(key, variable);
}

void ConfigurationIO::registerConf(QString key, bool* variable)
{
    ConfStorage::instance()->registerConf(key, variable);
}

void ConfigurationIO::registerConf(QString key, int* variable)
{
    ConfStorage::instance()->registerConf(key, variable);
}

void ConfigurationIO::set(QString key, QFont value)
{
    ConfStorage::instance()->set(key, value);
}

void ConfigurationIO::set(QString key, double value)
{
    ConfStorage::instance()->set(key, value);
}

void ConfigurationIO::set(QString key, const QColor& value)
{
    ConfStorage::instance()->set(key, value);
}

void ConfigurationIO::set(QString key, bool value)
{
    ConfStorage::instance()->set(key, value);
}

void ConfigurationIO::set(QString key, int value)
{
    ConfStorage::instance()->set(key, value);
}
