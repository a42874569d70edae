#include "movie/config/JuxMovieConfig.h"

JuxMovieConfig gJuxMovieConfig;
JuxConfigIO* gJuxMovieConfigIO = nullptr;

namespace {

const QString kPrefix = QStringLiteral("JuxMovie.");

template <class T> void store(const char* key, T* member, T value)
{
    *member = value;
    if (gJuxMovieConfigIO) {
        gJuxMovieConfigIO->set(kPrefix + QLatin1String(key), value);
    }
}

// An older default pair; either colour alone may be the user's own choice.
void repairProgressColors()
{
    JuxMovieConfig::Playback::Progress& p = gJuxMovieConfig.playback.progress;
    if (p.fgColor == QColor(51, 136, 255, 200) && p.bgColor == QColor(51, 136, 255, 120)) {
        store("playback.progress.fgColor", &p.fgColor, QColor(255, 255, 255, 255));
        store("playback.progress.bgColor", &p.bgColor, QColor(0, 0, 0, 128));
    }
}

void repairMouseSize()
{
    int& size = gJuxMovieConfig.playback.mouse.size;
    if (size < 50 || size > 200) {
        store("playback.mouse.size", &size, 100);
    }
}

} // namespace

void JuxMovieConfigInit(JuxConfigIO* io)
{
    gJuxMovieConfigIO = io;
    if (!io) {
        return;
    }
    const auto bind = [io](const char* key, auto* member) {
        io->registerConf(kPrefix + QLatin1String(key), member);
    };
    JuxMovieConfig::Playback& p = gJuxMovieConfig.playback;
    bind("playback.progress.enable", &p.progress.enable);
    bind("playback.progress.displayMode", &p.progress.displayMode);
    bind("playback.progress.fgColor", &p.progress.fgColor);
    bind("playback.progress.bgColor", &p.progress.bgColor);
    bind("playback.progress.progressBarFgColor", &p.progress.progressBarFgColor);
    bind("playback.progress.progressBarBgColor", &p.progress.progressBarBgColor);
    bind("playback.progress.size", &p.progress.size);
    bind("playback.progress.round", &p.progress.round);
    bind("playback.progress.gapTime", &p.progress.gapTime);
    repairProgressColors();

    bind("playback.mouse.enable", &p.mouse.enable);
    bind("playback.mouse.showActionButton", &p.mouse.showActionButton);
    bind("playback.mouse.showWheel", &p.mouse.showWheel);
    bind("playback.mouse.color", &p.mouse.color);
    bind("playback.mouse.size", &p.mouse.size);
    repairMouseSize();

    bind("playback.mouse.smoothTrack", &p.mouse.smoothTrack);
    bind("playback.mouse.animationSpeed", &p.mouse.animationSpeed);
    bind("playback.keyboard.showKeyType", &p.keyboard.showKeyType);
    bind("playback.keyboard.maxContinueChar", &p.keyboard.maxContinueChar);
    bind("playback.keyboard.keepTime", &p.keyboard.keepTime);
    bind("playback.keyboard.displayPos", &p.keyboard.displayPos);
    bind("playback.keyboard.fontSizePx", &p.keyboard.fontSizePx);
    bind("playback.keyboard.fontColor", &p.keyboard.fontColor);
    bind("playback.keyboard.bgColor", &p.keyboard.bgColor);
    bind("playback.keyboard.historyFontSize", &p.keyboard.historyFontSize);
    bind("playback.keyboard.maxHistoryCount", &p.keyboard.maxHistoryCount);
    bind("playback.keyboard.font", &p.keyboard.font);
    bind("playback.encodeFormat", &p.encodeFormat);
    bind("playback.audio.system.volume", &p.audio.system.volume);
    bind("playback.audio.system.muted", &p.audio.system.muted);
    bind("playback.audio.system.enabled", &p.audio.system.enabled);
    bind("playback.audio.system.gain", &p.audio.system.gain);
    bind("playback.audio.microphone.volume", &p.audio.microphone.volume);
    bind("playback.audio.microphone.muted", &p.audio.microphone.muted);
    bind("playback.audio.microphone.enabled", &p.audio.microphone.enabled);
    bind("playback.audio.microphone.gain", &p.audio.microphone.gain);

    JuxMovieConfig::Record& r = gJuxMovieConfig.record;
    bind("record.delay", &r.delay);
    bind("record.fps", &r.fps);
    bind("record.keyboard", &r.keyboard);
    bind("record.mouse", &r.mouse);
    bind("record.recordSystemAudio", &r.recordSystemAudio);
    bind("record.recordMicrophone", &r.recordMicrophone);
    bind("record.dontShowRecordingWarning", &r.dontShowRecordingWarning);
    bind("record.recordToolbarDisplayType", &r.recordToolbarDisplayType);
    bind("record.enableHardwareAcceleration", &r.enableHardwareAcceleration);
    bind("record.camera.enabled", &r.camera.enabled);
    bind("record.camera.shape", &r.camera.shape);
    bind("record.camera.size", &r.camera.size);
    bind("record.camera.shape2", &r.camera.shape2);
    bind("record.camera.size2", &r.camera.size2);
    bind("record.camera.deviceIndex", &r.camera.deviceIndex);
    bind("record.camera.deviceIndex2", &r.camera.deviceIndex2);
    bind("record.camera.borderColor", &r.camera.borderColor);
    bind("record.camera.borderWidth", &r.camera.borderWidth);
    bind("record.camera.borderColor2", &r.camera.borderColor2);
    bind("record.camera.borderWidth2", &r.camera.borderWidth2);
    bind("record.camera.rotation", &r.camera.rotation);
    bind("record.camera.mirrored", &r.camera.mirrored);
    bind("record.camera.rotation2", &r.camera.rotation2);
    bind("record.camera.mirrored2", &r.camera.mirrored2);

    JuxMovieConfig::Encode& e = gJuxMovieConfig.encode;
    bind("encode.qualityLevel", &e.qualityLevel);
    bind("encode.gif.playLoop", &e.gif.playLoop);
    bind("encode.exitRecordAfterEncode", &e.exitRecordAfterEncode);
}

void JuxMovieConfigRepair()
{
    repairProgressColors();
    repairMouseSize();
}

QString JuxMovieFormatSuffix()
{
    switch (gJuxMovieConfig.playback.encodeFormat) {
    case 0:
        return QStringLiteral("mp4");
    case 2:
        return QStringLiteral("apng");
    case 3:
        return QStringLiteral("webp");
    default:
        return QStringLiteral("gif");
    }
}
