// A file that is filled bit by bit, yet replaces the old one in one step, when it is closed.
#pragma once

#include <sstream>
#include <string>

namespace coloring {

class FileStream : public std::stringstream {
 public:
  explicit FileStream(std::string path);

  // Closes the stream, unless an exception has cut its content short.
  ~FileStream() override;

  // True if the file is on disk.
  bool Close();

 private:
  std::string _path;
  int _exceptionsAtStart;
  bool _isOpen = true;
  bool _isWritten = false;
};

}  // namespace coloring
