/*
 * Scales a bitmap along each axis in turn. TapsFor works out which source pixels make each result
 * pixel, and with what weights. For each result row, the weighted source rows are added up into
 * one row of floats at source width, which is then combined across the columns. Colour is weighted
 * by alpha on the way and divided by it at the end.
 */
#include "engine/gfx/pixels/resample.h"

#include <algorithm>
#include <cmath>

namespace coloring {
namespace {

// The source pixels that make one pixel of the result, along one axis.
struct Taps {
  // The weight at index i belongs to source pixel `first + i`.
  int first = 0;
  std::vector<float> weights;
};

// From 4 to 2 pixels, the first window is 0 to 2 and weighs pixels 0 and 1 by 0.5 each. From 2 to
// 4, the second window is 0.25 to 1.25, with weights 0.75 and 0.25.
std::vector<Taps> TapsFor(int from, int to) {
  const double step = static_cast<double>(from) / to;
  // A window of one pixel that slides over the source is bilinear filtering.
  const double reach = std::max(step, 1.0) / 2;
  std::vector<Taps> all(to);
  for (int i = 0; i < to; ++i) {
    const double low = std::max((i + 0.5) * step - reach, 0.0);
    const double high = std::min<double>((i + 0.5) * step + reach, from);
    all[i].first = static_cast<int>(low);
    for (int pixel = all[i].first; pixel < high; ++pixel) {
      const double covered = std::min<double>(pixel + 1, high) - std::max<double>(pixel, low);
      // Dividing by the clipped width keeps the sum of the weights at 1 at the edges too.
      all[i].weights.push_back(static_cast<float>(covered / (high - low)));
    }
  }
  return all;
}

// With four channels, colour also counts by its alpha, so the hidden colour of transparent pixels
// does not bleed in. Opaque red and transparent blue in equal parts give pure red at alpha 128.
template <int kChannels>
void AddRow(const std::uint8_t* row, float weight, std::vector<float>& sums) {
  for (std::size_t i = 0; i < sums.size(); i += kChannels) {
    const float colorWeight = kChannels == 4 ? weight * row[i + kChannels - 1] : weight;
    for (int c = 0; c < kChannels; ++c) sums[i + c] += row[i + c] * (c == 3 ? weight : colorWeight);
  }
}

template <int kChannels>
void Resample(const Bitmap& source, Bitmap& result) {
  const std::vector<Taps> columns = TapsFor(source.size.x, result.size.x);
  std::vector<float> sums(static_cast<std::size_t>(source.size.x) * kChannels);
  std::uint8_t* out = result.data.data();
  for (const Taps& rows : TapsFor(source.size.y, result.size.y)) {
    std::ranges::fill(sums, 0.f);
    for (std::size_t i = 0; i < rows.weights.size(); ++i) {
      AddRow<kChannels>(&source.data[(rows.first + i) * sums.size()], rows.weights[i], sums);
    }
    for (const Taps& taps : columns) {
      std::array<float, kChannels> pixel{};
      for (std::size_t i = 0; i < taps.weights.size(); ++i) {
        for (int c = 0; c < kChannels; ++c) pixel[c] += sums[(taps.first + i) * kChannels + c] * taps.weights[i];
      }
      if constexpr (kChannels == 4) {
        // Undoes the alpha weighting; a fully transparent result has nothing to divide by and
        // becomes black.
        for (int c = 0; c < 3; ++c) pixel[c] = pixel[3] > 0 ? pixel[c] / pixel[3] : 0;
      }
      for (float value : pixel) *out++ = static_cast<std::uint8_t>(std::min(value + 0.5f, 255.f));
    }
  }
}

}  // namespace

Bitmap Resample(const Bitmap& source, glm::ivec2 size) {
  Bitmap result{size, source.format, Bytes(Bitmap::ByteSize(size, source.format).value())};
  if (source.format == TextureFormat::Alpha8) {
    Resample<1>(source, result);
  } else if (source.format == TextureFormat::RGB24) {
    Resample<3>(source, result);
  } else {
    Resample<4>(source, result);
  }
  return result;
}

}  // namespace coloring
