#pragma once

#include "platform/desktop/RegistryStore.h"
#include "widget2/ShortcutInput.h"

#include <QStringList>
#include <QTemporaryDir>

namespace widget2test {

using JuxWidget2::ShortcutInput;
using velmo::platform::RegistryStore;

// Records the control's signals in order.
struct ShortcutLog
{
    explicit ShortcutLog(ShortcutInput* input)
    {
        QObject::connect(input, &ShortcutInput::sigKeySequenceChanged, &context, [this](const QKeySequence& s) {
            entries << QStringLiteral("changed ") + s.toString();
        });
        QObject::connect(input, &ShortcutInput::sigKeySequenceEdited, &context, [this](const QKeySequence& s) {
            entries << QStringLiteral("edited ") + s.toString();
        });
        QObject::connect(input, &ShortcutInput::sigListeningChanged, &context,
                         [this](bool on) { entries << (on ? QStringLiteral("listening") : QStringLiteral("idle")); });
    }
    QStringList entries;
    // Disconnects the recorders when the log goes before the control.
    QObject context;
};

// The registry store in a folder of its own for one test.
struct TemporaryRegistry
{
    TemporaryRegistry() : store(dir.path()) { RegistryStore::setBackendForTest(&store); }
    ~TemporaryRegistry() { RegistryStore::setBackendForTest(nullptr); }
    QVariant printScreenValue() const
    {
        return store.value(QString::fromLatin1(ShortcutInput::kPrintScreenRegistryKey),
                           QString::fromLatin1(ShortcutInput::kPrintScreenRegistryValue));
    }
    void setPrintScreenValue(int value)
    {
        store.setValue(QString::fromLatin1(ShortcutInput::kPrintScreenRegistryKey),
                       QString::fromLatin1(ShortcutInput::kPrintScreenRegistryValue), value);
    }
    QTemporaryDir dir;
    RegistryStore store;
};

} // namespace widget2test
