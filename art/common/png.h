// Writes pictures as PNG files, making their folders as needed. Failures throw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "common/image.h"

namespace coloring::art {

// 8-bit RGBA, not premultiplied.
void WritePng(const Image& image, const std::filesystem::path& file);

// Black with the given alpha, in a palette of 16 levels: smooth enough for lines, and half the size. `width` is even.
void WriteInkPng(std::span<const std::uint8_t> alpha, int width, const std::filesystem::path& file);

}  // namespace coloring::art
