#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// How the recorder binds its own settings record to keys and writes them, without linking the
// configuration framework. The program implements it with ConfigurationIO.
class JuxConfigIO
{
public:
    virtual void registerConf(QString key, QFont* variable) = 0;
    virtual void registerConf(QString key, double* variable) = 0;
    virtual void registerConf(QString key, QColor* variable) = 0;
    virtual void registerConf(QString key, bool* variable) = 0;
    virtual void registerConf(QString key, int* variable) = 0;
    virtual void set(QString key, QFont value) = 0;
    virtual void set(QString key, double value) = 0;
    virtual void set(QString key, const QColor& value) = 0;
    virtual void set(QString key, bool value) = 0;
    virtual void set(QString key, int value) = 0;

protected:
    ~JuxConfigIO() = default;
};
