// A walk over every index of an array of any rank. Dimension 0 runs fastest.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace coloring {

class ArrayTraverse {
 public:
  explicit ArrayTraverse(std::span<const int> lengths)
      : _position(lengths.size()), _lengths(lengths.begin(), lengths.end()) {}

  const std::vector<int>& Position() const { return _position; }

  // False, and the position stays, once every index has been visited.
  bool Step() {
    for (std::size_t dimension = 0; dimension < _position.size(); ++dimension) {
      if (_position[dimension] + 1 >= _lengths[dimension]) continue;
      ++_position[dimension];
      std::fill_n(_position.begin(), dimension, 0);
      return true;
    }
    return false;
  }

 private:
  std::vector<int> _position;
  std::vector<int> _lengths;
};

class ArrayExtensions {
 public:
  // Calls action(array, indices) for an array that has its `lengths`, one per dimension.
  template <class Array, class Visit>
  static void ForEach(Array& array, Visit action) {
    if (std::ranges::count(array.lengths, 0) > 0) return;
    ArrayTraverse walker(array.lengths);
    do {
      action(array, walker.Position());
    } while (walker.Step());
  }
};

}  // namespace coloring
