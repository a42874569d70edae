#include "platform/desktop/GnomeColorSchemeSetting.h"

#include "platform/kits/OnDemandLibrary.h"

namespace velmo::platform {

namespace {

// GIO and GSettings live in a library of their own, loaded with the first setting opened.
template <typename Function>
Function gnomeSettings(const char* symbol)
{
    return reinterpret_cast<Function>(OnDemandLibrary::resolve("VelmoGnomeSettings", symbol));
}

using Open = void* (*)(void (*)(void*), void*);
using Value = void (*)(void*, QString*);
using Close = void (*)(void*);

} // namespace

struct GnomeColorSchemeSetting::Impl
{
    void* opened = nullptr;
    Value value = nullptr;
    Close close = nullptr;
    std::function<void()> onChanged;

    static void changed(void* self)
    {
        const Impl* impl = static_cast<const Impl*>(self);
        if (impl->onChanged) {
            impl->onChanged();
        }
    }
};

std::unique_ptr<GnomeColorSchemeSetting> GnomeColorSchemeSetting::open()
{
    const auto open = gnomeSettings<Open>("velmoGnomeColorSchemeOpen");
    auto impl = std::make_unique<Impl>();
    impl->value = gnomeSettings<Value>("velmoGnomeColorSchemeValue");
    impl->close = gnomeSettings<Close>("velmoGnomeColorSchemeClose");
    if (!open || !impl->value || !impl->close) {
        return nullptr;
    }
    impl->opened = open(&Impl::changed, impl.get());
    if (!impl->opened) {
        return nullptr;
    }
    return std::unique_ptr<GnomeColorSchemeSetting>(new GnomeColorSchemeSetting(std::move(impl)));
}

GnomeColorSchemeSetting::GnomeColorSchemeSetting(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

GnomeColorSchemeSetting::~GnomeColorSchemeSetting()
{
    d->close(d->opened);
}

QString GnomeColorSchemeSetting::value() const
{
    QString result;
    d->value(d->opened, &result);
    return result;
}

void GnomeColorSchemeSetting::setOnChanged(std::function<void()> callback)
{
    d->onChanged = std::move(callback);
}

} // namespace velmo::platform
