// Local speech synthesis with espeak-ng, in a library of its own that the program loads at the
// first use (platform/media/JuxSpeechSynth forwards to it).
#include <QByteArray>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QtEndian>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

namespace EspeakSpeech {

namespace Engine {

QMutex& mutex()
{
    static QMutex m;
    return m;
}

// 0 until the first use; then the engine's sample rate, or -1 when it could not start.
int sampleRate = 0;

struct Capture
{
    QByteArray samples;
};

int onSamples(short* wav, int count, espeak_EVENT* events)
{
    if (!wav || count <= 0 || !events) {
        return 0;
    }
    auto* capture = static_cast<Capture*>(events->user_data);
    if (capture) {
        capture->samples.append(reinterpret_cast<const char*>(wav), count * int(sizeof(short)));
    }
    return 0;
}

bool start(QString* error)
{
    if (sampleRate == 0) {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        if (status == ENS_OK) {
            status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        }
        if (status != ENS_OK) {
            char text[512] = {};
            espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
            qWarning().noquote() << "[start] espeak-ng failed to start:" << text;
            espeak_ng_ClearErrorContext(&context);
            sampleRate = -1;
        } else {
            espeak_SetSynthCallback(&Engine::onSamples);
            sampleRate = espeak_ng_GetSampleRate();
        }
    }
    if (sampleRate <= 0) {
        *error = QStringLiteral("The speech engine could not start");
        return false;
    }
    return true;
}

// The identifier of the voice espeak-ng lists first for a language ("gmw/de" for "de-at"):
// setting a voice by the code itself fails for codes without a voice file of their own.
QByteArray listedVoice(const QByteArray& language)
{
    espeak_VOICE wanted = {};
    wanted.languages = language.constData();
    const espeak_VOICE** voices = espeak_ListVoices(&wanted);
    return voices && voices[0] && voices[0]->identifier ? QByteArray(voices[0]->identifier) : QByteArray();
}

// Codes the program uses whose espeak-ng names differ.
QByteArray mapped(const QString& code)
{
    const QString lower = code.trimmed().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    if (lower == QLatin1String("zh-cn") || lower.startsWith(QLatin1String("zh-cn-"))) {
        return "cmn";
    }
    if (lower == QLatin1String("zh-cht") || lower == QLatin1String("zh-tw") || lower == QLatin1String("zh-hk")) {
        return "yue";
    }
    return lower.toLatin1();
}

QByteArray chooseVoice(const QString& code)
{
    const QByteArray full = mapped(code);
    const QByteArray voice = full.isEmpty() ? QByteArray() : listedVoice(full);
    if (!voice.isEmpty()) {
        return voice;
    }
    const QByteArray primary = full.left(full.indexOf('-'));
    return primary.isEmpty() || primary == full ? QByteArray() : listedVoice(primary);
}

QByteArray wavHeader(int rate, int dataBytes)
{
    char p[44] = {};
    memcpy(p, "RIFF", 4);
    qToLittleEndian<quint32>(quint32(36 + dataBytes), p + 4);
    memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(1, p + 20); // PCM
    qToLittleEndian<quint16>(1, p + 22); // mono
    qToLittleEndian<quint32>(quint32(rate), p + 24);
    qToLittleEndian<quint32>(quint32(rate * 2), p + 28);
    qToLittleEndian<quint16>(2, p + 32);
    qToLittleEndian<quint16>(16, p + 34);
    memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(quint32(dataBytes), p + 40);
    return QByteArray(p, int(sizeof p));
}

} // namespace Engine

QString voiceForLanguage(const QString& languageCode)
{
    QMutexLocker lock(&Engine::mutex());
    QString error;
    if (!Engine::start(&error)) {
        return QString();
    }
    return QString::fromLatin1(Engine::chooseVoice(languageCode));
}

bool synthesizeWav(const QString& text, const QString& languageCode, QByteArray* wav, QString* error)
{
    QString ignored;
    QString* reason = error ? error : &ignored;
    wav->clear();
    if (text.trimmed().isEmpty()) {
        *reason = QStringLiteral("No text to speak");
        return false;
    }
    QMutexLocker lock(&Engine::mutex());
    if (!Engine::start(reason)) {
        return false;
    }
    const QByteArray voice = Engine::chooseVoice(languageCode);
    if (voice.isEmpty() || espeak_ng_SetVoiceByName(voice.constData()) != ENS_OK) {
        *reason = QStringLiteral("No voice for this language");
        return false;
    }
    Engine::Capture capture;
    const QByteArray utf8 = text.toUtf8();
    espeak_ng_STATUS status = espeak_ng_Synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                                   espeakCHARS_UTF8, nullptr, &capture);
    if (status == ENS_OK) {
        status = espeak_ng_Synchronize();
    }
    if (status != ENS_OK || capture.samples.isEmpty()) {
        *reason = QStringLiteral("The speech engine produced no audio");
        return false;
    }
    *wav = Engine::wavHeader(Engine::sampleRate, capture.samples.size()) + capture.samples;
    return true;
}

} // namespace EspeakSpeech

extern "C" Q_DECL_EXPORT QString velmoVoiceForLanguage(const QString& languageCode)
{
    return EspeakSpeech::voiceForLanguage(languageCode);
}

extern "C" Q_DECL_EXPORT bool velmoSynthesizeWav(const QString& text, const QString& languageCode, QByteArray* wav,
                                                 QString* error)
{
    return EspeakSpeech::synthesizeWav(text, languageCode, wav, error);
}
