#pragma once

#include "translation/TranslateBlockList.h"

#include <QByteArray>
#include <QString>

// The service's answer to "TranslateText" or "TranslateImage" as the service engine reads it.
struct JuxTranslateReply
{
    enum Kind
    {
        Nothing = 0,
        Text = 1,
        Image = 2,
    };

    // Anything but a JSON object is Nothing; "renderImage" makes an image result even beside
    // "translateText"; blocks come from "translateTexts" ("pos", "source", "target").
    static JuxTranslateReply read(const QByteArray& body);

    QString resultText;
    QByteArray renderImage;
    TranslateBlockList blocks;
    int kind = Nothing;
};
