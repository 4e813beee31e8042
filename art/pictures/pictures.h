// The pictures of the app's own screens. Each function writes its files below the resource folder.
#pragma once

#include <filesystem>

namespace coloring::art {

void DrawPictureFrames(const std::filesystem::path& resourceDir);

// The splash and the cover of the own-design category.
void DrawEmblems(const std::filesystem::path& resourceDir);

void DrawTutorialHand(const std::filesystem::path& resourceDir);
void DrawHueWheel(const std::filesystem::path& resourceDir);
void DrawIndexBackground(const std::filesystem::path& resourceDir);

// What the desktop shows in place of real ads and other apps.
void DrawSamples(const std::filesystem::path& resourceDir);

}  // namespace coloring::art
