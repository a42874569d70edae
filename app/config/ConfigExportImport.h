#pragma once

#include <QString>

// Writing the configuration to a ".juxconf" file and reading one back. The settings page
// drives these and shows their toasts.
class ConfigExportImport
{
public:
    // The store's export dump as compact JSON; false when the file could not be written whole,
    // with what failed and where in `failure`.
    static bool exportToFile(const QString& path, QString* failure = nullptr);
    // Applies the file as changes made now and saves the configuration at once; false when the
    // file can't be read or is no JSON object (nothing changes then).
    static bool importFromFile(const QString& path);
};
