/*
 * Starts a program with /dev/null as its input and learns of its end by polling. The system hands
 * out an exit status just once, so Succeeded stores the answer for later calls. Interrupt asks
 * Succeeded first, so as not to signal an id that has already been given back.
 */
#include "platform/desktop/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>

namespace coloring {

ChildProcess::ChildProcess(std::vector<std::string> arguments, Output output) {
  std::vector<char*> pointers(arguments.size() + 1);
  std::ranges::transform(arguments, pointers.begin(), [](std::string& argument) { return argument.data(); });

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::array<int, 2> pipe{-1, -1};
  // Close-on-exec keeps the pipe's own descriptors out of the program, which gets just the copy
  // made as its output.
  if (output == Output::Captured && pipe2(pipe.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  }
  if (arguments.empty() || posix_spawnp(&_id, pointers[0], &actions, nullptr, pointers.data(), environ) != 0) {
    _id = 0;
    _succeeded = false;
  }
  posix_spawn_file_actions_destroy(&actions);
  if (pipe[1] >= 0) close(pipe[1]);
  _output = pipe[0];
}

ChildProcess::~ChildProcess() {
  if (_output >= 0) close(_output);
}

std::optional<bool> ChildProcess::Succeeded() {
  if (_succeeded) return _succeeded;
  int status = 0;
  const pid_t ended = waitpid(_id, &status, WNOHANG);
  if (ended != 0) _succeeded = ended == _id && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return _succeeded;
}

std::string ChildProcess::CapturedOutput() const {
  std::array<char, 256> buffer{};
  const ssize_t length = read(_output, buffer.data(), buffer.size());
  return {buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0))};
}

void ChildProcess::Interrupt() {
  // A failed start already counts as ended, so this never signals id 0, which would mean the whole
  // process group.
  if (!Succeeded().has_value()) kill(_id, SIGINT);
}

}  // namespace coloring
