/*
 * The handlers only set an atomic flag, and the host acts on it later, outside the signal.
 */
#include "platform/desktop/quit_signals.h"

#include <atomic>
#include <csignal>

namespace coloring {
namespace {

// Process-wide, as signals are.
std::atomic<bool> isQuitSignalled = false;

void OnQuitSignal(int /*signal*/) { isQuitSignalled = true; }

}  // namespace

void CatchQuitSignals() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
  // The former handler is learned only by replacing it, so an ignored SIGHUP is restored
  // afterwards.
  if (std::signal(SIGHUP, OnQuitSignal) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

bool IsQuitSignalled() { return isQuitSignalled; }

}  // namespace coloring
