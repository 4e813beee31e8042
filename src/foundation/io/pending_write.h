// A file that is being written in the background. Dropping this changes nothing: the write goes on.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/task.h"

namespace coloring {

class PendingWrite {
 public:
  struct Outcome;

  // Nothing to write, which has succeeded already.
  PendingWrite() = default;
  explicit PendingWrite(std::shared_ptr<const Outcome> outcome) : _outcome(std::move(outcome)) {}

  bool IsDone() const;

  // Blocks until the write is done; true if the file is on disk.
  bool Wait() const;

  // For a task to await, after which Wait answers at once.
  Task Finished() const;

  // Calls back on the main thread, at once or in the first frame after the write, unless the owner is gone by then.
  void WhenDone(const Object& owner, std::function<void(bool succeeded)> callback) const;

 private:
  std::shared_ptr<const Outcome> _outcome;
};

}  // namespace coloring
