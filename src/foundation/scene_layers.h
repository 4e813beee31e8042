// The names of the app's sorting layers and object layers.
#pragma once

#include <array>
#include <string_view>

#include "platform/ads_sdk.h"

namespace coloring {

namespace sorting_layer {
inline constexpr std::string_view kStage = "Stage";            // What lies under the paint.
inline constexpr std::string_view kBackground = "Background";  // Fills and brush lines.
inline constexpr std::string_view kColoringPage = "ColoringPage";
inline constexpr std::string_view kStamps = "Stamps";
inline constexpr std::string_view kText = "Text";
inline constexpr std::string_view kBars = "Bars";        // The controls around the canvas.
inline constexpr std::string_view kScreens = "Screens";  // The index and the page lists, which cover the canvas.
inline constexpr std::string_view kPopups = "Popups";
inline constexpr std::string_view kOverlay = "Overlay";  // The splash and the input blocker.
inline constexpr std::string_view kAds = AdsSdk::kSortingLayer;
inline constexpr std::string_view kAlerts = "Alerts";  // What must be answered whatever covers the app, an ad too.

inline constexpr std::array kBackToFront{kStage,   kBackground, kColoringPage, kStamps, kText,  kBars,
                                         kScreens, kPopups,     kOverlay,      kAds,    kAlerts};
}  // namespace sorting_layer

namespace object_layer {
// Controls: a touch that begins on one never reaches the canvas, and no saved picture shows one.
inline constexpr std::string_view kUI = "UI";
// The open drawing. Saved pictures show this layer and the three below, and no other.
inline constexpr std::string_view kDrawing = "Drawing";
inline constexpr std::string_view kStamp = "Stamp";
inline constexpr std::string_view kTextArea = "TextArea";
inline constexpr std::string_view kCreatedColoringPage = "CreatedColoringPage";
}  // namespace object_layer

}  // namespace coloring
