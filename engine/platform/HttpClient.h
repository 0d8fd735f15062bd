#pragma once

#include "engine/platform/FormEncoding.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class MainThreadDispatcher;

struct HttpSettings {
  // Scheme, host, optional port and path prefix that request paths are taken under
  // ("https://config.example.net"); a setting of the build, never written into the code.
  std::string baseAddress;
  std::chrono::milliseconds connectTimeout{10'000};
  // How long the answer may be silent, both while it is sent and while it is read.
  std::chrono::milliseconds readTimeout{15'000};
  // An answer whose body grows past this is cut off while it is read and reported with status 0,
  // so that a hostile or broken server cannot fill the memory.
  size_t maxBodyBytes = 1 << 20;
};

struct HttpResponse {
  // 0 when no answer came: no connection, refused, timed out, or an unusable address.
  int status = 0;
  std::string body;
  // Empty for an answer below 400; "HTTP/1.1 404 Not Found" for an error status; otherwise why no
  // answer came.
  std::string error;
};

// HTTP(S) requests that run on worker threads and are answered on the main thread through the
// dispatcher, at the start of a frame after the answer came. A request never blocks a frame, and
// destroying the client never waits on a silent server: unanswered requests are cut off and their
// callbacks dropped. Destroy the client before the dispatcher it posts to. Use from the main thread.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient(MainThreadDispatcher& dispatcher, HttpSettings settings);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // `url` is an absolute http(s) address or a path under the base address.
  void PostForm(std::string_view url, const FormFields& fields, Callback done);
  void Get(std::string_view url, Callback done);

  // Requests whose worker has not finished yet.
  size_t InFlight() const;
  const HttpSettings& settings() const { return settings_; }

 private:
  struct Shared;
  struct Worker;

  void Start(std::string_view url, bool post, std::string body, Callback done);
  void Answer(uint64_t id, const HttpResponse& response);
  void Reap();

  HttpSettings settings_;
  std::shared_ptr<Shared> shared_;
  std::list<Worker> workers_;
  std::unordered_map<uint64_t, Callback> callbacks_;  // kept on the main thread, never on a worker
  uint64_t lastId_ = 0;
};

}  // namespace engine
