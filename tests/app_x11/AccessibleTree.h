#pragma once

#include "support/PrivateBus.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace appx11 {

class VelmoCopy;

// A private accessibility bus, published on an X server's root window the way the AT-SPI
// launcher does, and taken away again however the test ends.
class AccessibilityBus
{
public:
    // `display` empty: the test's own X server.
    explicit AccessibilityBus(const QByteArray& display = {});
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    bool isReady() const { return m_published; }
    QString error() const { return m_bus.error(); }
    QString address() const { return m_bus.address(); }
    // The copy puts its accessibility tree on this bus (it is its session bus too).
    void prepare(VelmoCopy& velmo) const;

private:
    bool xprop(const QStringList& args) const;

    velmo::test::PrivateBus m_bus;
    QByteArray m_display;
    bool m_published = false;
};

// One shown object of a program's accessibility tree: its name, AT-SPI role and where it lies on
// the screen.
struct AccessibleObject
{
    QString name;
    uint role = 0;
    QRect place;
    quint64 states = 0; // AT-SPI state bits

    // A check box or toggle that is ticked.
    bool checked() const { return (states & (quint64(1) << 4)) != 0; }
};

// The AT-SPI roles the program tests look for.
namespace AccessibleRole {
constexpr uint kCheckBox = 7;
constexpr uint kLabel = 29;
constexpr uint kPushButton = 43;
constexpr uint kText = 61;
} // namespace AccessibleRole

// The accessibility tree (AT-SPI over D-Bus) of one program, read as a screen reader reads it:
// the program publishes its tree on the test's private accessibility bus (see `environment`),
// and the test finds windows and controls by their accessible names, never by reading pixels.
class AccessibleTree
{
public:
    AccessibleTree(const QString& busAddress, qint64 pid);
    ~AccessibleTree();
    AccessibleTree(const AccessibleTree&) = delete;
    AccessibleTree& operator=(const AccessibleTree&) = delete;

    // The shown objects whose names start with `prefix` (all with an empty prefix).
    QList<AccessibleObject> find(const QString& prefix);
    // Waits until an object named exactly `name` (of `role`, unless 0) shows.
    std::optional<AccessibleObject> waitFor(const QString& name, uint role = 0, int timeoutMs = 15000);
    // Waits until an object whose name starts with `prefix` (of `role`, unless 0) shows.
    std::optional<AccessibleObject> waitForPrefix(const QString& prefix, uint role = 0, int timeoutMs = 15000);
    // Every shown name, for failure messages.
    QStringList shownNames();

private:
    bool findService();
    void collect(const QString& path, const QString& prefix, QList<AccessibleObject>* found, int depth);

    QString m_connectionName;
    qint64 m_pid = 0;
    QString m_service;
};

} // namespace appx11
