// Writes pictures as PNG files, making their folders as needed. Failures throw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "common/image.h"

namespace coloring::art {

// 8-bit RGBA, not premultiplied.
void WritePng(const Image& image, const std::filesystem::path& file);

// Black with the given alpha, at one byte a pixel: a palette whose indices are the alpha values themselves.
void WriteInkPng(std::span<const std::uint8_t> alpha, int width, const std::filesystem::path& file);

}  // namespace coloring::art
