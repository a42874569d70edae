#pragma once

#include "translation/TranslateBlockList.h"

#include <QByteArray>
#include <QString>

// Readers of the public Baidu and YouDao translation replies. True fills the outputs; false
// fills `errorString` with a text for the user (the provider's code and message, or what was
// missing). Regions without texts or with a broken rectangle are skipped with a log line.
bool resolveBaiduTextTranslateResult(const QByteArray& body, QString& translatedText, QString& errorString);
bool resolveBaiduImageTranslateResult(const QByteArray& body, QByteArray& renderImage, TranslateBlockList& blocks,
                                      QString& errorString);
bool resolveYouDaoTextTranslateResult(const QByteArray& body, QString& translatedText, QString& errorString);
bool resolveYouDaoImageTranslateResult(const QByteArray& body, QByteArray& renderImage, TranslateBlockList& blocks,
                                       QString& errorString);
