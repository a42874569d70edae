// The recorder's settings record: which key binds which member with which default, the repairs of
// values older versions stored, and the export format's file suffix.
#include "movie/config/JuxMovieConfig.h"

#include <QMap>
#include <QVariant>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A store that answers registrations with the values it already holds and writes down every call.
class RecordingConfigIO final : public JuxConfigIO
{
public:
    struct Registration
    {
        QString key;
        QVariant value; // the member's value when it was registered: the key's default
        void* member;
    };

    void registerConf(QString key, QFont* variable) override { bind(key, variable); }
    void registerConf(QString key, double* variable) override { bind(key, variable); }
    void registerConf(QString key, QColor* variable) override { bind(key, variable); }
    void registerConf(QString key, bool* variable) override { bind(key, variable); }
    void registerConf(QString key, int* variable) override { bind(key, variable); }
    void set(QString key, QFont value) override { sets.append({key, value}); }
    void set(QString key, double value) override { sets.append({key, value}); }
    void set(QString key, const QColor& value) override { sets.append({key, value}); }
    void set(QString key, bool value) override { sets.append({key, value}); }
    void set(QString key, int value) override { sets.append({key, value}); }

    QMap<QString, QVariant> stored;
    std::vector<Registration> registrations;
    QList<QPair<QString, QVariant>> sets;

private:
    template <class T> void bind(const QString& key, T* variable)
    {
        registrations.push_back({key, QVariant::fromValue(*variable), variable});
        if (stored.contains(key)) {
            *variable = stored.value(key).value<T>();
        }
    }
};

class MovieConfig : public ::testing::Test
{
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        gJuxMovieConfig = JuxMovieConfig();
        gJuxMovieConfigIO = nullptr;
    }
    RecordingConfigIO io;
};

TEST_F(MovieConfig, EveryKeyBindsItsMemberWithItsDefaultInRegistrationOrder)
{
    JuxMovieConfig& c = gJuxMovieConfig;
    auto& p = c.playback;
    auto& r = c.record;
    const QColor white(255, 255, 255, 255);
    const std::vector<RecordingConfigIO::Registration> expected = {
        {"JuxMovie.playback.progress.enable", false, &p.progress.enable},
        {"JuxMovie.playback.progress.displayMode", 0, &p.progress.displayMode},
        {"JuxMovie.playback.progress.fgColor", white, &p.progress.fgColor},
        {"JuxMovie.playback.progress.bgColor", QColor(0, 0, 0, 128), &p.progress.bgColor},
        {"JuxMovie.playback.progress.progressBarFgColor", QColor(0, 122, 255, 255),
         &p.progress.progressBarFgColor},
        {"JuxMovie.playback.progress.progressBarBgColor", QColor(200, 200, 200, 255),
         &p.progress.progressBarBgColor},
        {"JuxMovie.playback.progress.size", 16, &p.progress.size},
        {"JuxMovie.playback.progress.round", 0, &p.progress.round},
        {"JuxMovie.playback.progress.gapTime", 41, &p.progress.gapTime},
        {"JuxMovie.playback.mouse.enable", true, &p.mouse.enable},
        {"JuxMovie.playback.mouse.showActionButton", 7, &p.mouse.showActionButton},
        {"JuxMovie.playback.mouse.showWheel", true, &p.mouse.showWheel},
        {"JuxMovie.playback.mouse.color", QColor(0x33, 0x88, 0xff), &p.mouse.color},
        {"JuxMovie.playback.mouse.size", 100, &p.mouse.size},
        {"JuxMovie.playback.mouse.smoothTrack", true, &p.mouse.smoothTrack},
        {"JuxMovie.playback.mouse.animationSpeed", 1.0, &p.mouse.animationSpeed},
        {"JuxMovie.playback.keyboard.showKeyType", 14, &p.keyboard.showKeyType},
        {"JuxMovie.playback.keyboard.maxContinueChar", 5, &p.keyboard.maxContinueChar},
        {"JuxMovie.playback.keyboard.keepTime", 2, &p.keyboard.keepTime},
        {"JuxMovie.playback.keyboard.displayPos", 2, &p.keyboard.displayPos},
        {"JuxMovie.playback.keyboard.fontSizePx", 22, &p.keyboard.fontSizePx},
        {"JuxMovie.playback.keyboard.fontColor", white, &p.keyboard.fontColor},
        {"JuxMovie.playback.keyboard.bgColor", QColor(0, 0, 0, 200), &p.keyboard.bgColor},
        {"JuxMovie.playback.keyboard.historyFontSize", 2, &p.keyboard.historyFontSize},
        {"JuxMovie.playback.keyboard.maxHistoryCount", 5, &p.keyboard.maxHistoryCount},
        {"JuxMovie.playback.keyboard.font", QFont(), &p.keyboard.font},
        {"JuxMovie.playback.encodeFormat", 0, &p.encodeFormat},
        {"JuxMovie.playback.audio.system.volume", 100, &p.audio.system.volume},
        {"JuxMovie.playback.audio.system.muted", false, &p.audio.system.muted},
        {"JuxMovie.playback.audio.system.enabled", true, &p.audio.system.enabled},
        {"JuxMovie.playback.audio.system.gain", 100, &p.audio.system.gain},
        {"JuxMovie.playback.audio.microphone.volume", 100, &p.audio.microphone.volume},
        {"JuxMovie.playback.audio.microphone.muted", false, &p.audio.microphone.muted},
        {"JuxMovie.playback.audio.microphone.enabled", true, &p.audio.microphone.enabled},
        {"JuxMovie.playback.audio.microphone.gain", 100, &p.audio.microphone.gain},
        {"JuxMovie.record.delay", 0, &r.delay},
        {"JuxMovie.record.fps", 24, &r.fps},
        {"JuxMovie.record.keyboard", true, &r.keyboard},
        {"JuxMovie.record.mouse", true, &r.mouse},
        {"JuxMovie.record.recordSystemAudio", true, &r.recordSystemAudio},
        {"JuxMovie.record.recordMicrophone", true, &r.recordMicrophone},
        {"JuxMovie.record.dontShowRecordingWarning", false, &r.dontShowRecordingWarning},
        {"JuxMovie.record.recordToolbarDisplayType", 0, &r.recordToolbarDisplayType},
        {"JuxMovie.record.enableHardwareAcceleration", false, &r.enableHardwareAcceleration},
        {"JuxMovie.record.camera.enabled", false, &r.camera.enabled},
        {"JuxMovie.record.camera.shape", 0, &r.camera.shape},
        {"JuxMovie.record.camera.size", 300, &r.camera.size},
        {"JuxMovie.record.camera.shape2", 0, &r.camera.shape2},
        {"JuxMovie.record.camera.size2", 300, &r.camera.size2},
        {"JuxMovie.record.camera.deviceIndex", 0, &r.camera.deviceIndex},
        {"JuxMovie.record.camera.deviceIndex2", -1, &r.camera.deviceIndex2},
        {"JuxMovie.record.camera.borderColor", white, &r.camera.borderColor},
        {"JuxMovie.record.camera.borderWidth", 2, &r.camera.borderWidth},
        {"JuxMovie.record.camera.borderColor2", white, &r.camera.borderColor2},
        {"JuxMovie.record.camera.borderWidth2", 2, &r.camera.borderWidth2},
        {"JuxMovie.record.camera.rotation", 0, &r.camera.rotation},
        {"JuxMovie.record.camera.mirrored", false, &r.camera.mirrored},
        {"JuxMovie.record.camera.rotation2", 0, &r.camera.rotation2},
        {"JuxMovie.record.camera.mirrored2", false, &r.camera.mirrored2},
        {"JuxMovie.encode.qualityLevel", 1, &c.encode.qualityLevel},
        {"JuxMovie.encode.gif.playLoop", 0, &c.encode.gif.playLoop},
        {"JuxMovie.encode.exitRecordAfterEncode", false, &c.encode.exitRecordAfterEncode},
    };
    JuxMovieConfigInit(&io);
    EXPECT_EQ(gJuxMovieConfigIO, &io);
    ASSERT_EQ(io.registrations.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& want = expected[i];
        const auto& got = io.registrations[i];
        EXPECT_EQ(got.key, want.key) << i;
        EXPECT_EQ(got.value.userType(), want.value.userType()) << qPrintable(want.key);
        EXPECT_EQ(got.value, want.value) << qPrintable(want.key);
        EXPECT_EQ(got.member, want.member) << qPrintable(want.key);
    }
    EXPECT_TRUE(io.sets.isEmpty()) << "defaults need no repair";
}

TEST_F(MovieConfig, WithoutAnInterfaceNothingIsRegisteredAndWritersChangeOnlyTheRecord)
{
    JuxMovieConfigInit(&io);
    io.registrations.clear();
    JuxMovieConfigInit(nullptr);
    EXPECT_EQ(gJuxMovieConfigIO, nullptr);
    EXPECT_TRUE(io.registrations.empty());

    gJuxMovieConfig.playback.mouse.size = 7;
    JuxMovieConfigRepair();
    EXPECT_EQ(gJuxMovieConfig.playback.mouse.size, 100);
    EXPECT_TRUE(io.sets.isEmpty());
}

// Stored values of older versions, met at registration (a store that holds them already) or
// after it (a file loaded, an import): repaired and written back through the interface.
TEST_F(MovieConfig, OldValuesAreRepairedAndWrittenBack)
{
    const QColor oldFg(51, 136, 255, 200);
    const QColor oldBg(51, 136, 255, 120);
    const QColor white(255, 255, 255, 255);
    const QColor shade(0, 0, 0, 128);
    const QString fgKey = QStringLiteral("JuxMovie.playback.progress.fgColor");
    const QString bgKey = QStringLiteral("JuxMovie.playback.progress.bgColor");
    const QString sizeKey = QStringLiteral("JuxMovie.playback.mouse.size");
    using Sets = QList<QPair<QString, QVariant>>;
    const struct
    {
        const char* name;
        QMap<QString, QVariant> stored;
        QColor fg;
        QColor bg;
        int size;
        Sets sets;
    } cases[] = {
        {"old colour pair",
         {{fgKey, oldFg}, {bgKey, oldBg}},
         white,
         shade,
         100,
         {{fgKey, white}, {bgKey, shade}}},
        {"old foreground alone", {{fgKey, oldFg}, {bgKey, QColor(Qt::red)}}, oldFg, Qt::red, 100, {}},
        {"old background alone", {{bgKey, oldBg}}, white, oldBg, 100, {}},
        {"size just below", {{sizeKey, 49}}, white, shade, 100, {{sizeKey, 100}}},
        {"size just above", {{sizeKey, 201}}, white, shade, 100, {{sizeKey, 100}}},
        {"size negative", {{sizeKey, -3}}, white, shade, 100, {{sizeKey, 100}}},
        {"lowest size", {{sizeKey, 50}}, white, shade, 50, {}},
        {"highest size", {{sizeKey, 200}}, white, shade, 200, {}},
    };
    for (const auto& c : cases) {
        for (const bool atRegistration : {true, false}) {
            reset();
            RecordingConfigIO store;
            if (atRegistration) {
                store.stored = c.stored;
            }
            JuxMovieConfigInit(&store);
            if (!atRegistration) {
                for (const auto& r : store.registrations) {
                    if (c.stored.contains(r.key) && c.stored.value(r.key).userType() == QMetaType::QColor) {
                        *static_cast<QColor*>(r.member) = c.stored.value(r.key).value<QColor>();
                    } else if (c.stored.contains(r.key)) {
                        *static_cast<int*>(r.member) = c.stored.value(r.key).toInt();
                    }
                }
                JuxMovieConfigRepair();
            }
            const auto& p = gJuxMovieConfig.playback;
            const std::string name =
                std::string(c.name) + (atRegistration ? " at registration" : " after load");
            EXPECT_EQ(p.progress.fgColor, c.fg) << name;
            EXPECT_EQ(p.progress.bgColor, c.bg) << name;
            EXPECT_EQ(p.mouse.size, c.size) << name;
            EXPECT_EQ(store.sets, c.sets) << name;
        }
    }
}

TEST_F(MovieConfig, TheSuffixFollowsTheExportFormat)
{
    const struct
    {
        int format;
        const char* suffix;
    } cases[] = {{0, "mp4"}, {1, "gif"}, {2, "apng"}, {3, "webp"}, {4, "gif"}, {-1, "gif"}};
    for (const auto& c : cases) {
        gJuxMovieConfig.playback.encodeFormat = c.format;
        EXPECT_EQ(JuxMovieFormatSuffix(), QLatin1String(c.suffix)) << c.format;
    }
}

} // namespace
