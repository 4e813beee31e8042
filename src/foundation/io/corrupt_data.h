// The failure that says that bytes were read and are bad, as opposed to bytes that could not be read. Only this one
// ever justifies deleting a file.
#pragma once

#include <stdexcept>

namespace coloring {

class CorruptData : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace coloring
