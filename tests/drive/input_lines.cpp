#include "drive/input_lines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/desktop/quit_signals.h"

namespace coloring {
namespace {

// A signal ends a wait for input at once, but not one that it comes just before; the wait is this long at most.
constexpr int kWaitMilliseconds = 100;

}  // namespace

std::optional<std::string> InputLines::Next() {
  for (;;) {
    if (IsQuitSignalled()) return std::nullopt;
    if (const std::size_t end = _unread.find('\n'); end != std::string::npos) {
      std::string line = _unread.substr(0, end);
      _unread.erase(0, end + 1);
      return line;
    }
    if (_isAtEnd) return _unread.empty() ? std::nullopt : std::optional(std::exchange(_unread, {}));
    _isAtEnd = !ReadMore();
  }
}

bool InputLines::ReadMore() {
  pollfd wait{.fd = _fileDescriptor, .events = POLLIN, .revents = 0};
  const int ready = poll(&wait, 1, kWaitMilliseconds);
  if (ready < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "stdin");
  if (ready <= 0) return true;
  char chunk[4096];
  const ssize_t count = read(_fileDescriptor, chunk, sizeof chunk);
  if (count < 0 && errno != EINTR && errno != EAGAIN) throw std::system_error(errno, std::generic_category(), "stdin");
  if (count > 0) _unread.append(chunk, static_cast<std::size_t>(count));
  return count != 0;
}

}  // namespace coloring
