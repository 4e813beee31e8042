/*
 * Serves HTTP over a loopback socket from a thread of its own, one client at a time. The
 * constructor is done once the port is known and the thread accepts. The thread and the tests
 * share the answer, under a mutex, and an atomic count of requests that a test can wait on.
 */
#include "platform/loopback_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace coloring {

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port is left at 0, so the system picks a free one, which getsockname then reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* general = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(_listener, general, size) != 0 || listen(_listener, 4) != 0 || getsockname(_listener, general, &size) != 0) {
    throw std::runtime_error("Cannot listen on the loopback interface");
  }
  _port = ntohs(address.sin_port);
  _thread = std::thread([this] {
    for (int client = 0; (client = accept(_listener, nullptr, nullptr)) >= 0; close(client)) Serve(client);
  });
}

LoopbackServer::~LoopbackServer() {
  // This makes the blocked accept fail and so ends the thread's loop. The descriptor is closed
  // after the join, as the thread uses it until then.
  shutdown(_listener, SHUT_RDWR);
  _thread.join();
  close(_listener);
}

void LoopbackServer::Answer(int status, const std::string& body, const std::string& headers) {
  const std::lock_guard lock(_mutex);
  _answer = fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(), headers, body);
}

void LoopbackServer::Serve(int client) {
  char byte = 0;
  for (std::string request; !request.ends_with("\r\n\r\n"); request += byte) {
    if (read(client, &byte, 1) != 1) return;
  }
  ++_requestCount;
  _requestCount.notify_all();

  std::unique_lock lock(_mutex);
  // The copy lets Answer go on while a slow client is being sent to.
  const std::string answer = _answer;
  lock.unlock();
  if (!answer.empty()) {
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    shutdown(client, SHUT_WR);
  }
  // Until the client hangs up.
  while (read(client, &byte, 1) > 0) {
  }
}

}  // namespace coloring
