#pragma once

#include "platform/kits/JuxOcrGlobal.h"

#include <QString>

namespace JuxOcr {

// The two model files of a language: the detection model shipped with the program (tesseract's
// orientation model) and the language's recognition model, whose name begins with its MD5.
struct VELMOPLATFORMKITS_EXPORT ModelParams
{
    QString detModelFileName;
    QString recModelFileName;
};

// Model file names of a language code ("en-us", "de-de", ...); empty names for an unknown code.
VELMOPLATFORMKITS_EXPORT ModelParams getModelParams(const QString& languageCode);
// The display name of a language code; the code itself when unknown.
VELMOPLATFORMKITS_EXPORT QString getLanguageString(const QString& languageCode);
// Tesseract's name of a language's model ("deu" for "de-de"); empty for an unknown code.
VELMOPLATFORMKITS_EXPORT QString getTesseractLanguage(const QString& languageCode);
// The distribution's package that installs it into tesseract's folder ("tesseract-ocr-deu",
// "tesseract-ocr-chi-sim"); empty for an unknown code.
VELMOPLATFORMKITS_EXPORT QString getSystemModelPackage(const QString& languageCode);
// The name of the detection model every language shares.
VELMOPLATFORMKITS_EXPORT QString getDefaultDetModelFileName();
// Tesseract's language name inside a model file name ("<md5>.eng.traineddata" gives
// "<md5>.eng"); empty when the name is no model file.
VELMOPLATFORMKITS_EXPORT QString tesseractLanguageOfModel(const QString& modelFileName);

} // namespace JuxOcr
