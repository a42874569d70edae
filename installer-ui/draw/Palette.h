#pragma once

#include <cstdint>

namespace juxui::palette {

// The interface's colours (#AARRGGBB) and text box settings.
constexpr uint32_t kInk = 0xFF172B45;
constexpr uint32_t kMuted = 0xFF66768A;
constexpr uint32_t kAccent = 0xFF3388FF;
constexpr uint32_t kAccentDark = 0xFF205FC0;
constexpr uint32_t kDanger = 0xFFC34747;
constexpr uint32_t kHairline = 0xFFDDDDE2;
constexpr uint32_t kBackground = 0xFFF6F2E9;
constexpr uint32_t kCard = 0xFFFFFFFF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

constexpr bool kSemibold = true;
constexpr int kLeading = 0;
constexpr int kCentred = 1;
constexpr int kTrailing = 2;
constexpr bool kFit = true;

} // namespace juxui::palette
