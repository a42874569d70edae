// GIO first: its headers use the word Qt defines as a macro for signal sections.
#include <gio/gio.h>

#include "platform/desktop/GnomeColorSchemeSetting.h"

namespace velmo::platform {

namespace {
const char kSchema[] = "org.gnome.desktop.interface";
const char kKey[] = "color-scheme";
} // namespace

struct GnomeColorSchemeSetting::Impl
{
    GSettings* settings = nullptr;
    gulong handler = 0;
    std::function<void()> onChanged;

    static void changed(GSettings*, const gchar*, gpointer self)
    {
        const Impl* impl = static_cast<const Impl*>(self);
        if (impl->onChanged) {
            impl->onChanged();
        }
    }
};

std::unique_ptr<GnomeColorSchemeSetting> GnomeColorSchemeSetting::open()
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
    auto impl = std::make_unique<Impl>();
    impl->settings = g_settings_new(kSchema);
    impl->handler =
        g_signal_connect(impl->settings, "changed::color-scheme", G_CALLBACK(&Impl::changed), impl.get());
    return std::unique_ptr<GnomeColorSchemeSetting>(new GnomeColorSchemeSetting(std::move(impl)));
}

GnomeColorSchemeSetting::GnomeColorSchemeSetting(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

GnomeColorSchemeSetting::~GnomeColorSchemeSetting()
{
    g_signal_handler_disconnect(d->settings, d->handler);
    g_object_unref(d->settings);
}

QString GnomeColorSchemeSetting::value() const
{
    gchar* text = g_settings_get_string(d->settings, kKey);
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

void GnomeColorSchemeSetting::setOnChanged(std::function<void()> callback)
{
    d->onChanged = std::move(callback);
}

} // namespace velmo::platform
