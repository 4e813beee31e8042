// A real HTTP server on this machine that gives every request the answer a test has set.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace coloring {

// Until an answer is set it takes requests and says nothing.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/config"; }

  // Each header line ends in "\r\n".
  void Answer(int status, const std::string& body, const std::string& headers = {});

  int RequestCount() const { return _requestCount; }
  void WaitForRequest() const { _requestCount.wait(0); }

 private:
  void Serve(int client);

  int _listener;
  int _port = 0;
  std::mutex _mutex;
  std::string _answer;
  std::atomic<int> _requestCount = 0;
  std::thread _thread;
};

}  // namespace coloring
