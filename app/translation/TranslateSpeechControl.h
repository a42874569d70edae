#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class JuxIconButton;
class OcrSpeechOutput;
class QMenu;
class QPropertyAnimation;
class QTextEdit;
struct SpeechAudioCache;

// The translation window's two speak buttons: each reads its side aloud (or stops it), offers
// "Download speech audio" on hover and blinks while its speech is being made. Speech runs
// through the one speech road of the program (segments, private cache, playback, WAV/MP3 save);
// a side's finished segments are written back into the opener's cache record.
class TranslateSpeechControl : public QObject
{
    Q_OBJECT
public:
    enum Side
    {
        None = 0,
        Source = 1,
        Translated = 2,
    };

    // Where speech stands; each row is one combination of the four fields below, never another.
    enum TtsState
    {
        Idle,                    // no side, not playing, not synthesizing, no target
        SynthesizingForPlayback, // a side, synthesizing
        Playing,                 // a side, playing
        SynthesizingForSave,     // a side, synthesizing, the target path
    };

    struct SideWidgets
    {
        QTextEdit* edit = nullptr;
        JuxIconButton* button = nullptr;
        SpeechAudioCache* cache = nullptr; // the opener's record, may be null
    };

    // `result` gives the window's current result object, where the languages are read.
    TranslateSpeechControl(QWidget* dialog, const SideWidgets& source, const SideWidgets& translated,
                           std::function<QJsonObject()> result, std::function<double()> ratio);
    ~TranslateSpeechControl() override;

    void onSourceTTSClicked() { speakClicked(Source); }
    void onTranslatedTTSClicked() { speakClicked(Translated); }
    // Asks for a file and saves that side's speech there.
    void onSourceTTSDownloadClicked() { downloadClicked(Source); }
    void onTranslatedTTSDownloadClicked() { downloadClicked(Translated); }
    // The save once a path is chosen; `filter` is the chosen file filter (may be empty).
    void saveSpeechTo(int side, const QString& path, const QString& filter);
    void stopTTS();
    // The opener (a pin) went: its cache records are not written any more.
    void detachCaches();

    TtsState ttsState() const;
    int activeSide() const { return mActiveSide; }
    bool isPlaying() const;
    bool isSynthesizing() const;
    // The path a save writes to; empty while speech is for playback.
    QString downloadTarget() const;
    QMenu* menu(int side) const;
    OcrSpeechOutput* output(int side) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SideState
    {
        SideWidgets widgets;
        OcrSpeechOutput* speech = nullptr;
        QMenu* menu = nullptr;
        QPointer<QPropertyAnimation> blink;
    };

    SideState& state(int side) { return side == Source ? mSource : mTranslated; }
    const SideState& state(int side) const { return side == Source ? mSource : mTranslated; }
    void speakClicked(int side);
    void downloadClicked(int side);
    // A speak click takes the first key the result has (even with an empty value), a save the
    // first non-empty value. False when the result has neither key.
    bool speakLanguage(int side, QString* language) const;
    QString downloadLanguage(int side) const;
    QMenu* createTTSDownloadMenu(int side);
    void showSpeechMenu(int side);
    void scheduleTTSHoverCheck(int side);
    void updateTTSButtons();
    void startButtonBlink(int side);
    void stopButtonBlink(int side);
    void onStateChanged(int side);
    void onTTSError(const QString& message);
    void onSaved(bool ok, const QString& failure);

    QWidget* mDialog;
    SideState mSource;
    SideState mTranslated;
    std::function<QJsonObject()> mResult;
    std::function<double()> mRatio;
    int mActiveSide = None;
};
