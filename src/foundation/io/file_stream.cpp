/*
 * Gathers the content in the memory of the string stream and hands it to CorvellIO::WriteBytes in
 * one piece when Close is called, by the owner or by the destructor.
 */
#include "foundation/io/file_stream.h"

#include <exception>

#include "foundation/io/corvell_io.h"

namespace coloring {

FileStream::FileStream(std::string path) : _path(std::move(path)), _exceptionsAtStart(std::uncaught_exceptions()) {}

// Compares counts instead of asking whether any exception is in flight, so a stream that is made
// and destroyed during unwinding is still written.
FileStream::~FileStream() {
  if (std::uncaught_exceptions() == _exceptionsAtStart) Close();
}

bool FileStream::Close() {
  // The exchange lets only the first call write; later calls return its result. A stream in the
  // bad state is not written at all.
  if (std::exchange(_isOpen, false)) _isWritten = !bad() && CorvellIO::WriteBytes(_path, AsBytes(view()));
  return _isWritten;
}

}  // namespace coloring
