/*
 * Runs each HTTP request on a thread of its own and brings the answer back through the dispatcher.
 * Start files the callback under an id and launches a worker; the worker performs the blocking
 * exchange and posts the response with that id, and Answer then finds and runs the callback.
 * Workers reach the client through a shared block whose pointers are cleared on destruction, so a
 * late worker finds null instead of a dead object. Finished threads are joined at the next Start
 * or in the destructor.
 */
#include "engine/platform/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/platform/HttpAddress.h"
#include "engine/util/MainThreadDispatcher.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// How long the destructor lets cut-off workers wind down before it leaves them to finish alone.
constexpr std::chrono::milliseconds kShutdownGrace{250};

std::string NoAnswerText(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection:
      return "Cannot connect to destination host";
    case httplib::Error::ConnectionTimeout:
      return "Connection timed out";
    case httplib::Error::Read:
      return "No answer from the server (read failed or timed out)";
    case httplib::Error::Write:
      return "Request could not be sent";
    case httplib::Error::Canceled:
      return "Request cancelled";
    case httplib::Error::SSLConnection:
      return "Secure connection failed";
    case httplib::Error::SSLLoadingCerts:
      return "Certificates could not be loaded";
    case httplib::Error::SSLServerVerification:
      return "Server certificate not trusted";
    default:
      return "Request failed: " + httplib::to_string(error);
  }
}

// Blocks until the exchange ends, so it belongs on a worker. Exceptions become a response with
// status 0, because one escaping a thread's function would end the process.
HttpResponse Perform(httplib::Client& connection, const std::string& target, bool post, const std::string& body,
                     size_t maxBodyBytes) {
  HttpResponse response;
  try {
    httplib::Request request;
    request.method = post ? "POST" : "GET";
    request.path = target;
    if (post) {
      request.body = body;
      request.set_header("Content-Type", "application/x-www-form-urlencoded");
    }
    // The body is taken piece by piece and the read stops once it is too large.
    std::string received;
    bool tooLarge = false;
    request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
      // Written as a subtraction that cannot wrap: with a limit of 100 and 90 bytes received, a
      // piece of 10 is taken and one of 11 stops the read.
      if (length > maxBodyBytes - std::min(received.size(), maxBodyBytes)) {
        tooLarge = true;
        return false;
      }
      received.append(data, length);
      return true;
    };
    httplib::Result result = connection.send(request);
    // Tested before the result, since stopping the receiver also makes send fail and the answer
    // would be reported as a cancelled request.
    if (tooLarge) {
      response.error = fmt::format("Answer larger than {} bytes, cut off", maxBodyBytes);
      log::Warn("HTTP answer to {} cut off: larger than {} bytes", target, maxBodyBytes);
      return response;
    }
    if (!result) {
      response.error = NoAnswerText(result.error());
      return response;
    }
    response.status = result->status;
    response.body = std::move(received);
    // An error status keeps its body, so the callback gets the status, the server's text and an
    // error message together.
    if (response.status >= 400) {
      response.error = fmt::format("HTTP/1.1 {}", response.status);
      if (!result->reason.empty()) response.error += " " + result->reason;
    }
  } catch (const std::exception& e) {
    response = HttpResponse{0, {}, std::string("Request failed: ") + e.what()};
  }
  return response;
}

}  // namespace

// What a worker may still reach after the client is gone.
struct HttpClient::Shared {
  // Guards both pointers below and the done flag of each worker.
  std::mutex mutex;
  std::condition_variable finished;
  HttpClient* client;                // null once the client is destroyed
  MainThreadDispatcher* dispatcher;  // likewise
};

struct HttpClient::Worker {
  std::thread thread;
  // Shared with the thread, so the destructor can stop the connection while it is in use and a
  // detached worker still owns it.
  std::shared_ptr<httplib::Client> connection;
  std::shared_ptr<bool> done;  // guarded by Shared::mutex
};

HttpClient::HttpClient(MainThreadDispatcher& dispatcher, HttpSettings settings)
    : settings_(std::move(settings)), shared_(std::make_shared<Shared>()) {
  shared_->client = this;
  shared_->dispatcher = &dispatcher;
}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->client = nullptr;
    shared_->dispatcher = nullptr;
  }
  // Cutting the sockets wakes workers blocked on a silent server.
  for (Worker& worker : workers_) worker.connection->stop();
  std::vector<char> finished;
  {
    std::unique_lock lock(shared_->mutex);
    shared_->finished.wait_for(lock, kShutdownGrace, [&] {
      for (const Worker& worker : workers_) {
        if (!*worker.done) return false;
      }
      return true;
    });
    // Read under the same lock as the wait. A worker that finishes after this moment is detached
    // like the slow ones.
    for (const Worker& worker : workers_) finished.push_back(*worker.done);
  }
  size_t index = 0;
  for (Worker& worker : workers_) {
    if (finished[index++]) {
      worker.thread.join();
    } else {
      // Still connecting: it owns what it uses and posts nothing now, so it may end on its own.
      worker.thread.detach();
    }
  }
}

void HttpClient::PostForm(std::string_view url, const FormFields& fields, Callback done) {
  Start(url, true, EncodeForm(fields), std::move(done));
}

void HttpClient::Get(std::string_view url, Callback done) { Start(url, false, {}, std::move(done)); }

size_t HttpClient::InFlight() const {
  std::lock_guard lock(shared_->mutex);
  size_t running = 0;
  for (const Worker& worker : workers_) running += *worker.done ? 0 : 1;
  return running;
}

void HttpClient::Start(std::string_view url, bool post, std::string body, Callback done) {
  Reap();
  const uint64_t id = ++lastId_;
  // The callback stays with the client and the worker carries just the id, so no worker thread
  // runs or destroys it.
  callbacks_.emplace(id, std::move(done));
  auto post_answer = [shared = shared_, id](HttpResponse response) {
    // Posting under the lock keeps the client from going away between the check and the post.
    std::lock_guard lock(shared->mutex);
    if (!shared->dispatcher) return;
    shared->dispatcher->Post([shared, id, response = std::move(response)] {
      HttpClient* client = nullptr;
      {
        std::lock_guard inner(shared->mutex);
        client = shared->client;
      }
      // Called with the lock released: the callback may start another request, and Reap would then
      // lock the same non-recursive mutex. The client is looked up again because it may have been
      // destroyed after the post.
      if (client) client->Answer(id, response);
    });
  };

  const auto address = HttpAddress::Resolve(settings_.baseAddress, url);
  if (!address) {
    log::Warn("HTTP request refused, not an http(s) address: '{}'", url);
    post_answer(HttpResponse{0, {}, fmt::format("Not an http(s) address: {}", url)});
    return;
  }

  Worker worker;
  try {
    worker.connection = std::make_shared<httplib::Client>(address->origin);
  } catch (const std::exception& e) {
    post_answer(HttpResponse{0, {}, std::string("Request failed: ") + e.what()});
    return;
  }
  worker.connection->set_connection_timeout(settings_.connectTimeout);
  worker.connection->set_read_timeout(settings_.readTimeout);
  worker.connection->set_write_timeout(settings_.readTimeout);
  worker.done = std::make_shared<bool>(false);

  auto run = [shared = shared_, connection = worker.connection, doneFlag = worker.done, target = address->target, post,
              body = std::move(body), maxBody = settings_.maxBodyBytes, post_answer]() mutable {
    bool cutOff = false;
    {
      std::lock_guard lock(shared->mutex);
      // A worker that gets going after the client is destroyed skips its request, as the stop call
      // came before there was anything to cut.
      cutOff = shared->client == nullptr;
    }
    if (!cutOff) post_answer(Perform(*connection, target, post, body, maxBody));
    {
      std::lock_guard lock(shared->mutex);
      *doneFlag = true;
    }
    shared->finished.notify_all();
  };
  try {
    // If the thread cannot start, the worker never enters the list, so Reap has no threadless
    // entry to join. The failure is still answered, through this function's own copy of
    // post_answer.
    worker.thread = std::thread(std::move(run));
  } catch (const std::exception& e) {
    log::Error("HTTP request could not start: {}", e.what());
    post_answer(HttpResponse{0, {}, std::string("Request could not start: ") + e.what()});
    return;
  }
  workers_.push_back(std::move(worker));
}

void HttpClient::Answer(uint64_t id, const HttpResponse& response) {
  const auto found = callbacks_.find(id);
  if (found == callbacks_.end()) return;
  // Taken out of the map before it runs, so it runs at most once and may add new requests to the
  // map itself.
  Callback done = std::move(found->second);
  callbacks_.erase(found);
  if (done) done(response);
}

void HttpClient::Reap() {
  std::list<Worker> finished;
  {
    std::lock_guard lock(shared_->mutex);
    for (auto it = workers_.begin(); it != workers_.end();) {
      // Fetched before the splice, which moves the node into the other list; stepping on from it
      // afterwards would walk that list instead.
      auto next = std::next(it);
      if (*it->done) finished.splice(finished.end(), workers_, it);
      it = next;
    }
  }
  // Joined outside the lock and with little wait, since setting the flag is nearly a worker's last
  // act. Destroying a thread that is still joinable would terminate the program.
  for (Worker& worker : finished) worker.thread.join();
}

}  // namespace engine
