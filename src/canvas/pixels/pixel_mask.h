// One bit for each pixel of a drawing, rows from the bottom. Packed, so that whole runs are found and set at once.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/bitmap.h"

namespace coloring {

// The pixels of one row from `begin` up to but not including `end`.
struct PixelRun {
  int y = 0;
  int begin = 0;
  int end = 0;

  bool operator==(const PixelRun&) const = default;
};

class PixelMask {
 public:
  PixelMask() = default;
  explicit PixelMask(glm::ivec2 size);

  glm::ivec2 Size() const { return _size; }
  bool Covers(glm::ivec2 at) const { return at.x >= 0 && at.y >= 0 && at.x < _size.x && at.y < _size.y; }

  // False outside the mask.
  bool IsSet(glm::ivec2 at) const { return Covers(at) && (Row(at.y)[at.x / kWordBits] >> at.x % kWordBits & 1); }
  void Set(PixelRun run);
  void Clear(PixelRun run);

  bool IsEmpty() const;
  bool Meets(PixelRun run) const { return FirstSet(run) < run.end; }

  // The first such pixel of the run, or its end.
  int FirstSet(PixelRun within) const { return FirstOtherThan(0, within); }
  int FirstClear(PixelRun within) const { return FirstOtherThan(~Word{0}, within); }

  // The widest run of clear pixels around a clear one.
  PixelRun ClearRunAround(glm::ivec2 at) const;

  // The set pixels, row by row.
  std::vector<PixelRun> Runs() const;

  // The set pixels, and those of `into` that lie beside, above or below one. Both have the same size.
  PixelMask GrownInto(const PixelMask& into) const;

  // The set pixels that have no clear one beside, above or below them.
  PixelMask Interior() const;

  PixelMask Inverted() const;

  // Each pixel as the one `by` before it was, by less than a word across; beyond the edge counts as `beyond`.
  PixelMask Shifted(glm::ivec2 by, bool beyond) const;

  // With another of the same size.
  PixelMask operator&(const PixelMask& other) const;
  PixelMask operator|(const PixelMask& other) const;
  PixelMask Without(const PixelMask& other) const;
  bool Meets(const PixelMask& other) const;

  bool operator==(const PixelMask&) const = default;

 private:
  using Word = std::uint64_t;
  static constexpr int kWordBits = 64;

  const Word* Row(int y) const { return &_words[static_cast<std::size_t>(y) * _wordsPerRow]; }
  Word* Row(int y) { return &_words[static_cast<std::size_t>(y) * _wordsPerRow]; }
  int FirstOtherThan(Word skipped, PixelRun within) const;
  Word Neighbours(int y, int word) const;

  glm::ivec2 _size{};
  int _wordsPerRow = 0;
  std::vector<Word> _words;  // The bits beyond a row's end are clear.
};

// Empty for no runs.
PixelRect BoundsOf(std::span<const PixelRun> runs);

}  // namespace coloring
