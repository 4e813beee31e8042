// What a PendingWrite shares with the thread that writes; apart, to keep <future> out of the widely used headers.
#pragma once

#include <future>

#include "foundation/io/pending_write.h"

namespace coloring {

struct PendingWrite::Outcome {
  std::shared_future<bool> succeeded;
};

}  // namespace coloring
