#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Plays one audio file at a time for spoken text. The program's own output goes through Qt
// Multimedia; tests put a fake in its place.
class OcrSpeechAudioOutput : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<OcrSpeechAudioOutput*(QObject* parent)>;

    using QObject::QObject;

    // An output from the installed factory, else the Qt Multimedia one.
    static OcrSpeechAudioOutput* create(QObject* parent);
    // An empty factory brings the Qt Multimedia output back.
    static void setFactory(Factory factory);

    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;

signals:
    void sigEndOfMedia();
    void sigFailed(const QString& reason);
};
