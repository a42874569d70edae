#pragma once

#include "platform/kits/JuxOcrParams.h"

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// A spoken text and its audio segment files; a pin keeps one per text side and hands it to the
// translation window it opens.
struct SpeechAudioCache
{
    QString text;
    QStringList files;
};

// What the translation window is opened on. Each caller builds one record, opens one window on
// it (without parent, deleted on close) and connects the signals it needs.
struct TranslateImageParams
{
    QImage image; // with its device pixel ratio
    QString targetLanguage;
    // Recognition parameters, handed on unchanged; the caller fills their language fields.
    JuxOcr::JuxOcrParams ocrParams;
    QString fallbackLanguage;
    SpeechAudioCache* sourceSpeechCache = nullptr;
    SpeechAudioCache* translatedSpeechCache = nullptr;
};

struct TranslateTextParams
{
    QString text;
    QString targetLanguage;
    QString fallbackLanguage;
    SpeechAudioCache* sourceSpeechCache = nullptr;
    SpeechAudioCache* translatedSpeechCache = nullptr;
};

// An earlier result as the window handed it out, reopened with its image (null for text).
struct TranslateResultParams
{
    QJsonObject result;
    QImage image;
    QString targetLanguage;
    QString fallbackLanguage;
    SpeechAudioCache* sourceSpeechCache = nullptr;
    SpeechAudioCache* translatedSpeechCache = nullptr;
};

enum TranslateDialogKind
{
    TranslateDialogImage = 0,
    TranslateDialogText = 1,
    TranslateDialogEarlierResult = 2
};
