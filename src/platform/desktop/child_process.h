// Another program, started with an argument list and never through a shell. Nothing here waits for it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace coloring {

// The program lives on when this ends.
class ChildProcess {
 public:
  enum class Output { Inherited, Captured };

  // The first argument is the program, which is looked for on the PATH. One that cannot be started has ended at once.
  explicit ChildProcess(std::vector<std::string> arguments, Output output = Output::Inherited);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool WasStarted() const { return _id > 0; }

  // Nothing while it runs; false too if its status cannot be had.
  std::optional<bool> Succeeded();

  // The first bytes that it wrote, once it has ended.
  std::string CapturedOutput() const;

  void Interrupt();

 private:
  pid_t _id = 0;
  int _output = -1;
  std::optional<bool> _succeeded;
};

}  // namespace coloring
