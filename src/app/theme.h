// The look of the app: every colour, size and font that more than one screen uses. Sizes are UI units, of which the
// screen is 1000 high and, from a 9:21 phone to a 3:4 tablet, 428 to 750 wide.
#pragma once

#include "engine/core/color.h"
#include "engine/text/font.h"

namespace coloring::theme {

inline constexpr Color kInk = Color::FromHex(0x2B2440);
inline constexpr Color kSoftInk = Color::FromHex(0x6B6480);
inline constexpr Color kPaper = Color::FromHex(0xFFF8F0);
inline constexpr Color kCard = kWhite;
inline constexpr Color kAccent = Color::FromHex(0xE8486B);
inline constexpr Color kTeal = Color::FromHex(0x14A098);
inline constexpr Color kSun = Color::FromHex(0xFFB627);
inline constexpr Color kViolet = Color::FromHex(0x7657D6);
inline constexpr Color kMist = Color::FromHex(0xE6E0F0);  // Tracks, guide lines, quiet buttons.
inline constexpr Color kShadow = kInk.WithAlpha(0.16f);
inline constexpr Color kScrim = kInk.WithAlpha(0.55f);

inline constexpr float kMargin = 18;
inline constexpr float kGap = 14;
inline constexpr float kCardRadius = 26;
inline constexpr float kRoundButtonSize = 54;
inline constexpr float kPillHeight = 58;
inline constexpr float kTopBarHeight = 96;
inline constexpr float kBottomBarHeight = 244;
inline constexpr float kMaxBannerRoom = 180;  // What an ad banner can take below the bottom bar, on a square screen.

inline Font UiFont() { return {.name = "Quicksand", .family = "Quicksand", .isBold = true}; }
inline Font TitleFont() { return {.name = "Cherry Bomb", .family = "Cherry Bomb"}; }

inline constexpr float kTitleSize = 33;
inline constexpr float kHeadingSize = 27;
inline constexpr float kBodySize = 20;
inline constexpr float kCaptionSize = 16;

}  // namespace coloring::theme
