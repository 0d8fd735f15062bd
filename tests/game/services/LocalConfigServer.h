#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace drovelGame::testing {

// A real HTTP server on 127.0.0.1 standing in for the configuration server: every request is
// recorded, and every path answers the status and body the test sets.
class LocalConfigServer {
 public:
  struct Received {
    std::string method, path, body, contentType;
  };

  LocalConfigServer() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      received_.push_back({request.method, request.path, request.body, request.get_header_value("Content-Type")});
      response.status = status_;
      if (!body_.empty()) response.set_content(body_, "text/plain");
    };
    server_.Post(".*", answer);
    server_.Get(".*", answer);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the server runs would be missed and the join would wait for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalConfigServer() {
    server_.stop();
    thread_.join();
  }

  void Answer(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<Received> received() {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Received> received_;
  int status_ = 200;
  std::string body_;
};

}  // namespace drovelGame::testing
