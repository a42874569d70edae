// For parsers whose values need a GUI application (pixmaps, fonts): an offscreen one.
#pragma once

#include <QGuiApplication>

namespace velmo_fuzz {

inline void ensureGuiApplication()
{
    if (QCoreApplication::instance()) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "velmo-fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

} // namespace velmo_fuzz
