// For parsers whose values need a GUI application (pixmaps, fonts): an offscreen one; widgets
// need the widget application.
#pragma once

#include <QGuiApplication>

namespace velmo_fuzz {

template <typename Application = QGuiApplication> inline void ensureApplication()
{
    if (QCoreApplication::instance()) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
