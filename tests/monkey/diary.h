// What the monkey did last. It is printed when a check fails, and also when the process crashes or hangs.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace coloring {

// One at a time, since it takes the process's signals.
class Diary {
 public:
  // With `echo`, every entry is also printed at once.
  Diary(std::string heading, bool echo);
  ~Diary();
  Diary(const Diary&) = delete;
  Diary& operator=(const Diary&) = delete;

  // Each entry is also a sign of life: two minutes without one are a hang.
  void Note(std::string entry);

  // To standard error. Safe in a signal handler.
  void Print() const;

 private:
  std::string _heading;
  bool _echo;
  std::array<std::string, 40> _entries;
  std::size_t _count = 0;
};

}  // namespace coloring
