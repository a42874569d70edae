// For parsers whose values need a GUI application (pixmaps, fonts): an offscreen one; widgets
// need the widget application.
#pragma once

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace velmo_fuzz {

template <typename Application = QGuiApplication> inline void ensureApplication()
{
    if (QCoreApplication::instance()) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session's runtime folder Qt makes one in the temp folder and leaves it there.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        static QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    static int argc = 1;
    static char name[] = "velmo-fuzz";
    static char* argv[] = {name, nullptr};
    new Application(argc, argv);
}

inline void ensureGuiApplication()
{
    ensureApplication<QGuiApplication>();
}

} // namespace velmo_fuzz
