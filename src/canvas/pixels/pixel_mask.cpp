/*
 * Works on 64-bit words instead of single pixels: Set and Clear write runs, FirstOtherThan and
 * ClearRunAround search with bit counts, and the set operations combine masks word by word. Pixel
 * x of a row is bit x % 64 of word x / 64, lowest bit first. Bits past a row's width must stay
 * clear, because IsEmpty and the equality look at raw words; Inverted, GrownInto and Shifted each
 * take care of that.
 */
#include "canvas/pixels/pixel_mask.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace coloring {

// Rows are rounded up to whole words: 65 pixels take (65 + 63) / 64 = 2. The words start at zero,
// so a new mask is clear.
PixelMask::PixelMask(glm::ivec2 size)
    : _size(size),
      _wordsPerRow((size.x + kWordBits - 1) / kWordBits),
      _words(static_cast<std::size_t>(_wordsPerRow) * size.y) {}

// Columns 60 to 69 are written as 4 bits in word 0 and 6 bits in word 1. The count is between 1
// and 64, which keeps the shift below the word's width. The run must lie inside the mask.
void PixelMask::Set(PixelRun run) {
  for (int x = run.begin; x < run.end;) {
    const int bit = x % kWordBits;
    const int count = std::min(kWordBits - bit, run.end - x);
    Row(run.y)[x / kWordBits] |= ~Word{0} >> (kWordBits - count) << bit;
    x += count;
  }
}

void PixelMask::Clear(PixelRun run) {
  for (int x = run.begin; x < run.end;) {
    const int bit = x % kWordBits;
    const int count = std::min(kWordBits - bit, run.end - x);
    Row(run.y)[x / kWordBits] &= ~(~Word{0} >> (kWordBits - count) << bit);
    x += count;
  }
}

bool PixelMask::IsEmpty() const {
  return std::ranges::all_of(_words, [](Word word) { return word == 0; });
}

int PixelMask::FirstOtherThan(Word skipped, PixelRun within) const {
  for (int x = within.begin; x < within.end; x += kWordBits - x % kWordBits) {
    // The XOR leaves ones where a pixel differs, and the shift drops those before x.
    if (const Word found = (Row(within.y)[x / kWordBits] ^ skipped) >> x % kWordBits) {
      // The hit may lie past the run, or in the unused bits after the row when a clear pixel is
      // sought, hence the limit.
      return std::min(x + std::countr_zero(found), within.end);
    }
  }
  return within.end;
}

PixelRun PixelMask::ClearRunAround(glm::ivec2 at) const {
  const int end = FirstSet({at.y, at.x, _size.x});
  for (int x = at.x; x >= 0; x -= x % kWordBits + 1) {
    // Moves pixel x to the top bit, so that leading zeros count the clear pixels from x leftwards:
    // from 10 with pixel 6 set, 4 zeros give a begin of 10 - 4 + 1 = 7.
    if (const Word found = Row(at.y)[x / kWordBits] << (kWordBits - 1 - x % kWordBits)) {
      return {at.y, x - std::countl_zero(found) + 1, end};
    }
  }
  return {at.y, 0, end};
}

std::vector<PixelRun> PixelMask::Runs() const {
  std::vector<PixelRun> runs;
  for (int y = 0; y < _size.y; ++y) {
    for (int x = FirstSet({y, 0, _size.x}); x < _size.x; x = FirstSet({y, runs.back().end, _size.x})) {
      runs.push_back({y, x, FirstClear({y, x, _size.x})});
    }
  }
  return runs;
}

PixelMask::Word PixelMask::Neighbours(int y, int word) const {
  const Word* row = Row(y);
  Word neighbours = row[word] << 1 | row[word] >> 1;
  if (word > 0) neighbours |= row[word - 1] >> (kWordBits - 1);
  if (word + 1 < _wordsPerRow) neighbours |= row[word + 1] << (kWordBits - 1);
  if (y > 0) neighbours |= Row(y - 1)[word];
  if (y + 1 < _size.y) neighbours |= Row(y + 1)[word];
  return neighbours;
}

PixelMask PixelMask::GrownInto(const PixelMask& into) const {
  PixelMask grown = *this;
  for (int y = 0; y < _size.y; ++y) {
    // Reads this mask and writes to the copy, so growth stops after one pixel. The AND also drops
    // a bit that Neighbours may have shifted past the row's end.
    for (int word = 0; word < _wordsPerRow; ++word) grown.Row(y)[word] |= Neighbours(y, word) & into.Row(y)[word];
  }
  return grown;
}

PixelMask PixelMask::Inverted() const {
  PixelMask inverted(_size);
  for (int y = 0; y < _size.y; ++y) inverted.Set({y, 0, _size.x});
  std::ranges::transform(inverted._words, _words, inverted._words.begin(),
                         [](Word all, Word set) { return all ^ set; });
  return inverted;
}

PixelMask PixelMask::Shifted(glm::ivec2 by, bool beyond) const {
  const int tailBits = _size.x % kWordBits;
  const Word lastWordBits = tailBits == 0 ? ~Word{0} : ~(~Word{0} << tailBits);
  const Word outside = beyond ? ~Word{0} : 0;
  PixelMask shifted(_size);
  for (int y = 0; y < _size.y; ++y) {
    const int from = y - by.y;
    // The words of the row that it comes from, with what lies beyond its ends.
    const auto source = [&](int word) -> Word {
      if (from < 0 || from >= _size.y || word < 0 || word >= _wordsPerRow) return outside;
      const Word bits = Row(from)[word];
      return word + 1 == _wordsPerRow ? bits | (outside & ~lastWordBits) : bits;
    };
    for (int word = 0; word < _wordsPerRow; ++word) {
      Word bits = source(word);
      // A shift of 0 is left out, as the adjoining word would then have to move by all 64 bits,
      // which is undefined.
      if (by.x > 0) bits = bits << by.x | source(word - 1) >> (kWordBits - by.x);
      if (by.x < 0) bits = bits >> -by.x | source(word + 1) << (kWordBits + by.x);
      shifted.Row(y)[word] = word + 1 == _wordsPerRow ? bits & lastWordBits : bits;
    }
  }
  return shifted;
}

PixelMask PixelMask::operator&(const PixelMask& other) const {
  PixelMask both = *this;
  std::ranges::transform(both._words, other._words, both._words.begin(), std::bit_and<>());
  return both;
}

PixelMask PixelMask::operator|(const PixelMask& other) const {
  PixelMask either = *this;
  std::ranges::transform(either._words, other._words, either._words.begin(), std::bit_or<>());
  return either;
}

bool PixelMask::Meets(const PixelMask& other) const {
  return !std::ranges::equal(_words, other._words, [](Word a, Word b) { return (a & b) == 0; });
}

PixelMask PixelMask::Without(const PixelMask& other) const {
  PixelMask rest = *this;
  std::ranges::transform(rest._words, other._words, rest._words.begin(),
                         [](Word own, Word gone) { return own & ~gone; });
  return rest;
}

// Clear pixels grow into the set ones, and what they do not reach is the interior: a 3 x 3 block
// amid clear pixels keeps its centre. Nothing beyond the mask's edge counts as clear, so a full
// mask stays full.
PixelMask PixelMask::Interior() const { return Inverted().GrownInto(*this).Inverted(); }

PixelRect BoundsOf(std::span<const PixelRun> runs) {
  if (runs.empty()) return {};
  glm::ivec2 min{runs.front().begin, runs.front().y}, max = min;
  for (const PixelRun& run : runs) {
    min = glm::min(min, {run.begin, run.y});
    // Ends are exclusive in both directions: runs {2, 3, 7} and {4, 1, 5} give the corner (1, 2)
    // and the size (6, 3).
    max = glm::max(max, {run.end, run.y + 1});
  }
  return {min, max - min};
}

}  // namespace coloring
