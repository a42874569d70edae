#include "config/ConfigurationIO.h"

#include "config/pages/ConfWidgetHardwareAcceleration.h"
#include "configuration/ConfParams.h"
#include "configuration/ConfStorage.h"
#include "configuration/ZuvConfManage.h"

#include <QDebug>

ConfigurationIO* gConfigurationIO = nullptr;

namespace {

ConfigurationIO::RecorderConfigInit& recorderInit()
{
    static ConfigurationIO::RecorderConfigInit init;
    return init;
}

} // namespace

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
    if (key == QLatin1String("EnableHardwareAcceleration")) {
        // Its row tests the hardware before the switch goes on.
        ZuvConf::ConfParams params;
        params.fullName = key;
        params.majorName = QStringLiteral("Screen Recording");
        params.secondName = key;
        params.bindToStorage = true;
        params.desc = "Enable hardware acceleration";
        ZuvConf::ZuvConfManage::instance()->addConfBool(variable, params, ConfWidgetHardwareAcceleration::create);
        return;
    }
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

void ConfigurationIO::setRecorderConfigInit(RecorderConfigInit init)
{
    recorderInit() = std::move(init);
}

bool ConfigurationIO::initRecorderConf(JuxConfigIO* io)
{
    if (!recorderInit()) {
        qInfo().noquote() << "[ConfigurationIO::initRecorderConf] recorder settings not available";
        return false;
    }
    recorderInit()(io);
    return true;
}
