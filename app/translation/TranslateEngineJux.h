#pragma once

#include "translation/TranslateEngine.h"

// Translation through the maker's service ("TranslateText", "TranslateImage").
class TranslateEngineJux : public TranslateEngine
{
    Q_OBJECT
public:
    using TranslateEngine::TranslateEngine;

    void translateImage(const QPixmap& image, const QString& to, const QString& from) override;
    void translateText(const QString& text, const QString& to, const QString& from) override;

private:
    void post(const QString& endpoint, const QString& content, const QString& to, const QString& from, bool image);
};
