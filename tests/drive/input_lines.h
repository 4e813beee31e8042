// The scripted player's commands, a line at a time, as they come.
#pragma once

#include <optional>
#include <string>

namespace coloring {

class InputLines {
 public:
  explicit InputLines(int fileDescriptor) : _fileDescriptor(fileDescriptor) {}

  // The next line, without its end. Nothing at the end of the input, and nothing once a quit signal has come, even
  // while this waits: the input ends there, as the app's run does.
  std::optional<std::string> Next();

 private:
  // False at the end of the input.
  bool ReadMore();

  int _fileDescriptor;
  std::string _unread;
  bool _isAtEnd = false;
};

}  // namespace coloring
