#pragma once

#include "platform/desktop/AccessibilityTree.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QMutex>

#include <optional>

namespace velmo::platform {

// AT-SPI over D-Bus: the accessibility bus (AT_SPI_BUS_ADDRESS, the display's AT_SPI_BUS, the
// session's org.a11y.Bus, in that order), the program found by the process id of the window,
// its frame found among the children of its application object.
class AtSpiAccessibilityTree : public AccessibilityTree
{
public:
    AtSpiAccessibilityTree();
    ~AtSpiAccessibilityTree() override;

    AccessibleNode windowNode(const DesktopWindow& window) override;
    std::optional<QRect> extents(const AccessibleNode& node) override;
    int childCount(const AccessibleNode& node) override;
    AccessibleNode childAt(const AccessibleNode& node, const QPoint& screenPos, bool* ok) override;
    AccessibleNode parent(const AccessibleNode& node) override;
    QString name(const AccessibleNode& node) override;

private:
    static QString busAddress();
    std::optional<QDBusConnection> bus();
    QList<AccessibleNode> children(const QDBusConnection& bus, const AccessibleNode& node);

    QMutex m_mutex;
    std::optional<QDBusConnection> m_bus;
    QElapsedTimer m_lastTry;
};

} // namespace velmo::platform
