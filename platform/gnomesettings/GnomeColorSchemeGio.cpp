// GNOME's "color-scheme" through GSettings, reached through GnomeColorSchemeSetting. GIO's
// headers come first: they use the word Qt defines as a macro for signal sections.
#include <gio/gio.h>

#include <QString>

namespace {

const char kSchema[] = "org.gnome.desktop.interface";
const char kKey[] = "color-scheme";

struct Setting
{
    GSettings* settings = nullptr;
    gulong handler = 0;
    void (*onChanged)(void*) = nullptr;
    void* context = nullptr;

    static void changed(GSettings*, const gchar*, gpointer self)
    {
        const Setting* setting = static_cast<const Setting*>(self);
        setting->onChanged(setting->context);
    }
};

} // namespace

// Null when the schema or its key is not installed; `onChanged(context)` after every change,
// from the GLib main loop, which Qt runs on the GUI thread.
extern "C" Q_DECL_EXPORT void* velmoGnomeColorSchemeOpen(void (*onChanged)(void*), void* context)
{
    // GSettings aborts the process for a schema or key that is not installed: look first.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, kSchema, TRUE) : nullptr;
    if (!schema) {
        return nullptr;
    }
    const bool hasKey = g_settings_schema_has_key(schema, kKey);
    g_settings_schema_unref(schema);
    if (!hasKey) {
        return nullptr;
    }
    auto* setting = new Setting;
    setting->settings = g_settings_new(kSchema);
    setting->onChanged = onChanged;
    setting->context = context;
    setting->handler =
        g_signal_connect(setting->settings, "changed::color-scheme", G_CALLBACK(&Setting::changed), setting);
    return setting;
}

extern "C" Q_DECL_EXPORT void velmoGnomeColorSchemeValue(void* opened, QString* value)
{
    gchar* text = g_settings_get_string(static_cast<Setting*>(opened)->settings, kKey);
    *value = QString::fromUtf8(text);
    g_free(text);
}

extern "C" Q_DECL_EXPORT void velmoGnomeColorSchemeClose(void* opened)
{
    auto* setting = static_cast<Setting*>(opened);
    g_signal_handler_disconnect(setting->settings, setting->handler);
    g_object_unref(setting->settings);
    delete setting;
}
