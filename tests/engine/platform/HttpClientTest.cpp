/*
 * Runs the HTTP client against loopback sockets: a plain server, a TLS server with a self-signed
 * certificate, a socket that stays silent and a port that refuses. The client takes the world's
 * dispatcher and its callbacks run on the main thread during frames, so the tests pump frames
 * while they wait. A request that fails before a usable response arrives is still answered, with
 * status 0. Destroying the client is the exception: it drops the pending answer.
 */
#include "engine/platform/HttpClient.h"

#include "FramePump.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::HttpClient;
using engine::HttpResponse;
using engine::HttpSettings;
using engine::World;
using namespace std::chrono_literals;

// A plain socket on a free loopback port; with `listening`, connections complete (into the
// backlog) but nothing ever answers.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(bool listening) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The zeroed address asks for port 0, which lets the system pick a free one, and getsockname
    // reads back its choice. If a step fails, port_ stays 0, so a test can tell that there is no
    // usable socket.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && (!listening || listen(fd_, 4) == 0) &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port_ = ntohs(address.sin_port);
    }
  }
  ~LoopbackSocket() { Close(); }
  void Close() {
    if (fd_ >= 0) close(fd_);
    // Marks the socket as closed, so the destructor after an explicit Close does not close the
    // same number again, which could by then belong to another descriptor.
    fd_ = -1;
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A real HTTP server on 127.0.0.1 that records the last form it received.
class LocalServer {
 public:
  LocalServer() {
    server_.Post("/api/v1/getConfig", [this](const httplib::Request& request, httplib::Response& response) {
      // The handler runs on a server thread while the test reads the recorded form from its own,
      // so both sides take the lock and the getters return copies.
      std::lock_guard lock(mutex_);
      lastBody_ = request.body;
      lastContentType_ = request.get_header_value("Content-Type");
      response.set_content("https://update.example/quellmark", "text/plain");
    });
    server_.Get("/empty", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
    server_.Get("/bytes", [](const httplib::Request& request, httplib::Response& response) {
      const size_t count = std::stoul(request.get_param_value("n"));
      // Chunked as well as with a length: the cap must hold whichever way the body comes.
      if (request.has_param("chunked")) {
        response.set_chunked_content_provider("text/plain",
                                              [count, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                                // The provider is called repeatedly until it reports
                                                // done, and sent keeps the running total between
                                                // calls. For n=4000 it writes four pieces of 1000
                                                // bytes and finishes on the fifth call. A failed
                                                // write returns false, which ends the transfer when
                                                // the client has hung up.
                                                if (sent >= count) {
                                                  sink.done();
                                                  return true;
                                                }
                                                const std::string piece(std::min<size_t>(1000, count - sent), 'x');
                                                sent += piece.size();
                                                return sink.write(piece.data(), piece.size());
                                              });
      } else {
        response.set_content(std::string(count, 'x'), "text/plain");
      }
    });
    // Binding before the thread starts means the port is known as soon as the constructor returns,
    // so base() can be used at once.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LocalServer() {
    // Stopping makes listen_after_bind return; without it the join would not end, and destroying a
    // thread that is still joinable terminates the program.
    server_.stop();
    thread_.join();
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string lastBody() {
    std::lock_guard lock(mutex_);
    return lastBody_;
  }
  std::string lastContentType() {
    std::lock_guard lock(mutex_);
    return lastContentType_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::string lastBody_;
  std::string lastContentType_;
};

// A TLS server on 127.0.0.1 whose certificate is self-signed, so no client may trust it.
class UntrustedTlsServer {
 public:
  // The certificate names its own subject as issuer and is signed with its own key. It is valid
  // from now for 3600 s, so its dates are no reason for a client to refuse it.
  UntrustedTlsServer() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")), cert_(X509_new()) {
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert_), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert_, name);
    X509_sign(cert_, key_, EVP_sha256());
    server_ = std::make_unique<httplib::SSLServer>(cert_, key_);
    server_->Get(
        "/", [](const httplib::Request&, httplib::Response& response) { response.set_content("hi", "text/plain"); });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
  }
  ~UntrustedTlsServer() {
    server_->stop();
    thread_.join();
    // The server was built from the raw certificate and key, so it goes before this object gives
    // up its own references to them.
    server_.reset();
    X509_free(cert_);
    EVP_PKEY_free(key_);
  }
  int port() const { return port_; }

 private:
  EVP_PKEY* key_;
  X509* cert_;
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
  std::thread thread_;
};

// One second for each timeout keeps failing cases short. The last one bounds the wait for an
// answer; the tests with a silent socket set their own.
HttpSettings Quick(std::string base) { return HttpSettings{std::move(base), 1000ms, 1000ms}; }

struct HttpClientTest : ::testing::Test {
  // As a fixture member the world outlives the clients, which are locals of the test bodies and
  // use its dispatcher.
  World world;
  std::optional<HttpResponse> answer;
  std::thread::id answeredOn;

  // The callback writes into the fixture, so a test that sends several requests must reset answer
  // in between, or Await returns at once with the old one.
  HttpClient::Callback Record() {
    return [this](const HttpResponse& response) {
      answer = response;
      answeredOn = std::this_thread::get_id();
    };
  }
  // Gives up after PumpFrames' default limit of 5 s, so callers must check that answer is set
  // before reading it.
  int Await() {
    return PumpFrames(world, [&] { return answer.has_value(); });
  }
};

TEST_F(HttpClientTest, FormPostSendsFieldsInOrderPercentEncodedAndIsAnsweredOnTheMainThread) {
  LocalServer server;
  HttpClient client(world.dispatcher(), Quick(server.base()));
  client.PostForm("/api/v1/getConfig",
                  {{"pkg_name", "com.vornalab.quellmark"}, {"ver_code", "1"}, {"os", "android"}, {"a b", "c&d=é/"}},
                  Record());
  EXPECT_FALSE(answer) << "the answer must wait for a frame";

  Await();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "https://update.example/quellmark");
  EXPECT_EQ(answer->error, "");
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  // The & and = inside the last value are escaped, so they cannot be taken for separators, and é
  // travels as its two UTF-8 bytes, C3 A9.
  EXPECT_EQ(server.lastBody(), "pkg_name=com.vornalab.quellmark&ver_code=1&os=android&a%20b=c%26d%3D%C3%A9%2F");
  EXPECT_EQ(server.lastContentType(), "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, StatusesWithoutAnErrorTextBelow400AndWithTheStatusLineFrom400) {
  LocalServer server;
  HttpClient client(world.dispatcher(), Quick(server.base()));

  client.Get(server.base() + "/empty", Record());
  Await();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 204);
  EXPECT_EQ(answer->error, "");

  answer.reset();
  client.Get("/no/such/page", Record());
  Await();
  ASSERT_TRUE(answer);
  // The server did answer here, so its own status is kept and the error text repeats the status
  // line, unlike the connection failures that give 0.
  EXPECT_EQ(answer->status, 404);
  EXPECT_EQ(answer->error, "HTTP/1.1 404 Not Found");
}

TEST_F(HttpClientTest, AnAnswerLargerThanTheCapIsCutOffWithStatusZero) {
  LocalServer server;
  HttpSettings settings = Quick(server.base());
  settings.maxBodyBytes = 4096;
  HttpClient client(world.dispatcher(), settings);
  struct Case {
    const char* query;
    int status;
    size_t bodySize;
  };
  // The cap is inclusive: 4096 bytes pass and 4097 do not. A body above it is dropped whole,
  // leaving size 0 and not the first 4096 bytes. The chunked cases announce no length up front, so
  // the client has to count what arrives.
  for (const Case c : {Case{"/bytes?n=4096", 200, 4096}, Case{"/bytes?n=4097", 0, 0}, Case{"/bytes?n=3000000", 0, 0},
                       Case{"/bytes?n=3000000&chunked=1", 0, 0}, Case{"/bytes?n=4000&chunked=1", 200, 4000}}) {
    SCOPED_TRACE(c.query);
    answer.reset();
    engine::log::Capture log;
    client.Get(c.query, Record());
    Await();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status);
    EXPECT_EQ(answer->body.size(), c.bodySize);
    EXPECT_EQ(log.Contains("larger than 4096 bytes"), c.status == 0);
  }
}

TEST_F(HttpClientTest, SilentServerTimesOutWithStatusZeroWhileFramesKeepRunning) {
  LoopbackSocket silent(true);
  ASSERT_NE(silent.port(), 0);
  HttpClient client(world.dispatcher(),
                    HttpSettings{"http://127.0.0.1:" + std::to_string(silent.port()), 1000ms, 300ms});
  client.Get("/api", Record());
  // The request counts as in flight as soon as Get returns, and no longer once its callback has
  // run.
  EXPECT_EQ(client.InFlight(), 1u);

  // At 2 ms each, 300 ms has room for up to about 150 frames, so asking for more than 20 leaves a
  // wide margin on a slow machine.
  const int frames = Await();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_FALSE(answer->error.empty());
  // 300 ms of silence at a frame per ~2 ms: the loop went on all the while.
  EXPECT_GT(frames, 20);
  EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, RefusedConnectionAnswersStatusZero) {
  // Binding without listening yields a port number that was free a moment ago; once closed, a
  // connection to it is refused at once and does not time out.
  LoopbackSocket closed(false);
  const int port = closed.port();
  closed.Close();  // nothing listens there now
  HttpClient client(world.dispatcher(), Quick("http://127.0.0.1:" + std::to_string(port)));
  client.PostForm("/api/v1/getConfig", {{"os", "android"}}, Record());
  Await();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_EQ(answer->error, "Cannot connect to destination host");
}

TEST_F(HttpClientTest, HttpsToAPlainServerFailsItsHandshakeWithStatusZero) {
  LocalServer server;
  HttpClient client(world.dispatcher(),
                    Quick("https://127.0.0.1:" + server.base().substr(server.base().rfind(':') + 1)));
  client.PostForm("/api/v1/getConfig", {{"os", "android"}}, Record());
  Await();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_EQ(answer->error, "Secure connection failed");
}

TEST_F(HttpClientTest, HttpsRefusesAServerWhoseCertificateIsNotTrusted) {
  UntrustedTlsServer server;
  HttpClient client(world.dispatcher(), Quick("https://127.0.0.1:" + std::to_string(server.port())));
  client.Get("/", Record());
  Await();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  // An untrusted certificate has its own error text, apart from the general handshake failure in
  // the test above.
  EXPECT_EQ(answer->error, "Server certificate not trusted");
}

TEST_F(HttpClientTest, AddressesThatAreNotHttpAreRefusedLoggedAndAnsweredWithStatusZero) {
  engine::log::Capture log;
  // Without a base even a well-formed path such as /api/v1/getConfig has no host to go to, so it
  // is refused like the foreign schemes.
  HttpClient client(world.dispatcher(), HttpSettings{});  // no base address set
  std::vector<HttpResponse> answers;
  for (const char* url : {"/api/v1/getConfig", "ftp://127.0.0.1/file", "file:///etc/passwd", "http://"}) {
    client.Get(url, [&](const HttpResponse& response) { answers.push_back(response); });
  }
  // Refused requests are answered too, so the loop can wait for exactly one answer per address.
  PumpFrames(world, [&] { return answers.size() == 4; });
  ASSERT_EQ(answers.size(), 4u);
  for (const HttpResponse& response : answers) {
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
  }
  EXPECT_EQ(log.Count("HTTP request refused"), 4);
}

TEST_F(HttpClientTest, DestroyingTheClientCutsOffASilentRequestAndDropsItsAnswer) {
  LoopbackSocket silent(true);
  bool called = false;
  // The optional lets the test destroy the client at a chosen moment while the world goes on
  // stepping frames.
  std::optional<HttpClient> client;
  client.emplace(world.dispatcher(),
                 HttpSettings{"http://127.0.0.1:" + std::to_string(silent.port()), 1000ms, 30'000ms});
  client->Get("/api", [&](const HttpResponse&) { called = true; });
  std::this_thread::sleep_for(100ms);  // let the request reach its wait for the answer

  const auto start = std::chrono::steady_clock::now();
  client.reset();
  // Quitting must not wait out the 30 s read timeout.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  // These frames would deliver an answer still waiting in the dispatcher. The callback also refers
  // to a local of this test, so a late call after the client is gone must not happen.
  world.StepFrames(3);
  EXPECT_FALSE(called);
}

}  // namespace
