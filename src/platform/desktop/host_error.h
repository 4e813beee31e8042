// Why the app cannot start here, in one line meant for the user.
#pragma once

#include <stdexcept>

namespace coloring {

class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace coloring
