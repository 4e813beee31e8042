// Why something the user made could not be written, told as what can be done about it.
#pragma once

#include <system_error>

namespace coloring {

enum class WriteFailure {
  NoRoom,      // The disk, or the user's share of it, is full: freeing some space helps.
  NotAllowed,  // No permission, or a read-only disk: only making the folder writable helps.
  Unmade,      // It could not even be made into a file, so nothing on the disk's side helps.
  DiskError,   // Anything else that the disk reported.
};

// For an error of writing to the disk.
WriteFailure WriteFailureOf(std::error_code error);

// A full disk or a folder that cannot be written stops every write to it, not only the one that failed.
inline bool StopsEveryWrite(WriteFailure failure) {
  return failure == WriteFailure::NoRoom || failure == WriteFailure::NotAllowed;
}

}  // namespace coloring
