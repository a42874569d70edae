#pragma once

// A reference to an object of an accessibility tree as AT-SPI passes it over D-Bus: the bus name
// of its program and its object path. Header only: its users link QtDBus themselves.
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QList>
#include <QMetaType>
#include <QString>

namespace velmo::test {

struct AtSpiRef
{
    QString service;
    QDBusObjectPath path;
};

inline const QDBusArgument& operator>>(const QDBusArgument& argument, AtSpiRef& ref)
{
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

inline QDBusArgument& operator<<(QDBusArgument& argument, const AtSpiRef& ref)
{
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}

} // namespace velmo::test

Q_DECLARE_METATYPE(velmo::test::AtSpiRef)
Q_DECLARE_METATYPE(QList<velmo::test::AtSpiRef>)
