/*
 * Sorts a system error into a kind of failure by comparing it with known conditions; whatever
 * matches none of them, even a code for success, becomes DiskError.
 */
#include "foundation/io/write_failure.h"

#include <cerrno>

namespace coloring {

WriteFailure WriteFailureOf(std::error_code error) {
  if (error == std::errc::no_space_on_device || error == std::error_code(EDQUOT, std::generic_category())) {
    return WriteFailure::NoRoom;
  }
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system) {
    return WriteFailure::NotAllowed;
  }
  return WriteFailure::DiskError;
}

}  // namespace coloring
