/*
 * Looks at or waits for the shared result of a background write, where having no outcome counts as
 * done and succeeded.
 */
#include "foundation/io/pending_write.h"

#include "foundation/io/write_outcome.h"

namespace coloring {
namespace {

// Holds its own copy of the write, so the caller's may go away between frames. A write already
// done skips the loop.
Task Await(PendingWrite write, std::function<void(bool)> then) {
  while (!write.IsDone()) co_await NextFrame();
  if (then) then(write.Wait());
}

}  // namespace

bool PendingWrite::IsDone() const {
  return !_outcome || _outcome->succeeded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool PendingWrite::Wait() const { return !_outcome || _outcome->succeeded.get(); }

Task PendingWrite::Finished() const { return Await(*this, {}); }

void PendingWrite::WhenDone(const Object& owner, std::function<void(bool)> callback) const {
  Tasks::Start(owner, Await(*this, std::move(callback)));
}

}  // namespace coloring
