/*
 * Keeps the latest entries in a ring and prints them if the process gets a fatal signal or the
 * alarm runs out. The constructor makes the diary current and takes the signals, Note rewinds the
 * alarm, and the destructor stops the alarm before it clears the pointer.
 */
#include "monkey/diary.h"

#include <unistd.h>

#include <csignal>
#include <string_view>

// The sanitizers then end with a signal too, after their own report. See ./dev for the second option.
extern "C" const char* __asan_default_options() { return "abort_on_error=1:intercept_tls_get_addr=0"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace coloring {
namespace {

constexpr unsigned kHangSeconds = 120;

const Diary* current = nullptr;  // A signal handler has no other way to it.

void PrintLine(std::string_view line) {
  for (const std::string_view part : {line, std::string_view("\n")}) {
    if (write(STDERR_FILENO, part.data(), part.size()) < 0) return;
  }
}

void PrintAndDie(int signal) {
  if (signal == SIGALRM) PrintLine("The app hangs.");
  if (current) current->Print();
  // With the default action back in place, raising the signal again ends the process by that same
  // signal.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void CatchUnlessTaken(int signal) {
  struct sigaction present {};
  sigaction(signal, nullptr, &present);
  if (present.sa_handler == SIG_DFL) std::signal(signal, PrintAndDie);
}

}  // namespace

Diary::Diary(std::string heading, bool echo) : _heading(std::move(heading)), _echo(echo) {
  current = this;
  for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGALRM}) CatchUnlessTaken(signal);
}

Diary::~Diary() {
  alarm(0);
  current = nullptr;
}

void Diary::Note(std::string entry) {
  alarm(kHangSeconds);
  if (_echo) PrintLine(entry);
  _entries[_count++ % _entries.size()] = std::move(entry);
}

void Diary::Print() const {
  for (std::size_t age = 0; age < _entries.size(); ++age) {
    // The slot to be written next holds the oldest entry: after 42 notes, printing starts at slot
    // 2. Until the ring is full, unused slots are empty and skipped.
    if (const std::string& entry = _entries[(_count + age) % _entries.size()]; !entry.empty()) PrintLine(entry);
  }
  PrintLine(_heading);
}

}  // namespace coloring
