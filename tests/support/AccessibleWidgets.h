#pragma once

#include "support/PrivateBus.h"

#include <QProcessEnvironment>
#include <QRect>
#include <QString>

namespace velmo::test {

// A program's widgets as a screen reader finds them: the program, started with `environment` on
// the display in DISPLAY, puts its accessibility tree on a bus of the test's own (published on the
// display's root window while this object lives, as the AT-SPI launcher does), and the test looks
// a widget up by its accessible name.
class AccessibleWidgets
{
public:
    AccessibleWidgets();
    ~AccessibleWidgets();
    AccessibleWidgets(const AccessibleWidgets&) = delete;
    AccessibleWidgets& operator=(const AccessibleWidgets&) = delete;

    bool ok() const { return mBus.isRunning(); }
    QString error() const { return mBus.error(); }
    // `base` with the program's accessibility on this bus.
    QProcessEnvironment environment(QProcessEnvironment base) const;
    // Where the showing object of that name in the process's tree stands on the screen; empty when
    // there is none (yet).
    QRect find(qint64 pid, const QString& name) const;

private:
    PrivateBus mBus;
    QString mConnectionName;
};

} // namespace velmo::test
