#include "platform/media/MediaPlayback.h"

#include "platform/kits/OnDemandLibrary.h"

#include <QUrl>

namespace {

constexpr char kLibrary[] = "VelmoMediaPlayback";

} // namespace

MediaPlayback* MediaPlayback::create(QObject* parent)
{
    using Create = MediaPlayback* (*)(QObject*);
    static const auto make =
        reinterpret_cast<Create>(OnDemandLibrary::resolve(kLibrary, "velmoCreateMediaPlayback"));
    return make ? make(parent) : nullptr;
}

void MediaPlayback::playEffect(const QUrl& source)
{
    using Play = void (*)(const QUrl&);
    static const auto play =
        reinterpret_cast<Play>(OnDemandLibrary::resolve(kLibrary, "velmoPlaySoundEffect"));
    if (play) {
        play(source);
    }
}
