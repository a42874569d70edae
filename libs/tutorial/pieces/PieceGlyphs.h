#pragma once

#include <QChar>

// Icon-font glyphs that the scene pieces draw.
namespace PieceGlyphs {

constexpr QChar Copy(0xE607);
constexpr QChar More(0xE65C);
constexpr QChar LanguageSeparator(0xE6E7);
constexpr QChar Recording(0xE692);
constexpr QChar Record(0xE62F);
constexpr QChar Pause(0xE622);
constexpr QChar Play(0xE624);

} // namespace PieceGlyphs
