#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace velmo::platform {

// GNOME's setting "color-scheme" of "org.gnome.desktop.interface", read through GSettings, which
// is loaded with the first setting opened; its changes arrive through the GLib main loop, which Qt
// runs on the GUI thread.
class GnomeColorSchemeSetting
{
public:
    // Null when the schema or its key is not installed, or GSettings could not be loaded.
    static std::unique_ptr<GnomeColorSchemeSetting> open();
    ~GnomeColorSchemeSetting();

    // "default", "prefer-dark" or "prefer-light".
    QString value() const;
    // Called after every change of the value.
    void setOnChanged(std::function<void()> callback);

private:
    struct Impl;
    explicit GnomeColorSchemeSetting(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace velmo::platform
