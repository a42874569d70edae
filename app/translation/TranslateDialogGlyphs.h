#pragma once

#include <QChar>

// Icon-font glyphs of the translation window.
namespace TranslateGlyph {
const QChar kTranslate(0xE67A);
const QChar kSwap(0xE6E7);
const QChar kSettings(0xE695);
const QChar kCopy(0xE607);
const QChar kSpeak(0xE68A);
const QChar kThumbsUp(0xE689);
const QChar kThumbsDown(0xE68B);
const QChar kZoomIn(0xE6D0);
const QChar kZoomOut(0xE6D2);
const QChar kFit(0xE6CF);
const QChar kActualSize(0xE6CE);
const QChar kRetry(0xE6E8);
const QChar kError(0xE70D);
} // namespace TranslateGlyph
