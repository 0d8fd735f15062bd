/*
 * Runs the HTTP client against a local server and checks what is posted, what reaches the caller
 * and what is only logged. A request is started on the main thread, its answer waits in the
 * world's dispatcher, and the callback runs when a frame is stepped, so the tests pump frames
 * before they look at the recorded answers. The server address is static and shared by the
 * clients; a test that needs another one sets it first and then creates a new client. The last two
 * tests start the whole game flow with the same client.
 */
#include "game/services/UrlController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/platform/FramePump.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/game/services/LocalConfigServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The four fields that open each form body here; the user data requests append theirs after them.
constexpr const char* kConfigForm = "pkg_name=com.vornalab.quellmark&ver_code=1&ver_name=1&os=android";

// A loopback port that nothing listens on: connections are refused at once.
int ClosedPort() {
  // The zeroed address asks for port 0, so the system picks a free port on bind; getsockname reads
  // which one, and closing without listen leaves nobody to answer there.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

class UrlControllerTest : public ::testing::Test {
 protected:
  UrlControllerTest() {
    // Set before the client is created; the destructor clears it again because the setting is
    // static and the server dies with the fixture.
    UrlController::UseServer(server.base());
    client = world.CreateObject("UrlController")->AddComponent<UrlController>();
    client->Init();
  }
  ~UrlControllerTest() override { UrlController::UseServer({}); }

  UrlController::Answer Record() {
    return [this](const std::string& text) { answers.push_back(text); };
  }
  // Steps frames until the request has been answered (or logged) on the main thread.
  void AwaitAnswer(const engine::log::Capture& log) {
    // Either outcome ends the wait. An answer or a logged error left from an earlier request would
    // end it at once, so tests with several requests clear the answers or take a new log capture.
    PumpFrames(world, [&] { return !answers.empty() || log.Contains(UrlController::kLogPrefix); });
  }

  // Declared before the world, so it is destroyed after the world and its clients.
  LocalConfigServer server;
  engine::World world;
  // Owned by its game object in the world; it dangles once that object is destroyed.
  UrlController* client = nullptr;
  std::vector<std::string> answers;
};

TEST_F(UrlControllerTest, TheConfigurationRequestPostsThePackageWithTheFixedVersionAndSystem) {
  server.Answer(200, "https://store.example/new");
  engine::log::Capture log;
  client->GetConfig("com.vornalab.quellmark", Record());
  AwaitAnswer(log);

  ASSERT_EQ(server.received().size(), 1u);
  const auto request = server.received()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/api/v1/getConfig");
  EXPECT_EQ(request.body, kConfigForm);
  EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
  EXPECT_THAT(answers, ElementsAre("https://store.example/new"));
  EXPECT_EQ(UrlController::Instance.Get(), client);
}

TEST_F(UrlControllerTest, OnlyA200ReachesTheCallerOfAFormRequestAndEveryOtherStatusIsLoggedOnce) {
  struct Case {
    int status;
    std::string body;
    std::optional<std::string> answer;  // what the caller gets, if anything
    std::string logLine;                // what is logged instead
  };
  // An empty answer and no answer differ: a 200 with an empty body still calls back with an empty
  // text, while nullopt means the callback must not run at all. 404 and 500 are logged with their
  // full status line, 302 and 204 by number.
  const std::vector<Case> cases = {
      {200, "", "", ""},
      {200, "not a link {\"url\": 5}", "not a link {\"url\": 5}", ""},
      {404, "gone", std::nullopt, "[UrlController]request.responseCode = HTTP/1.1 404 Not Found"},
      {500, "", std::nullopt, "[UrlController]request.responseCode = HTTP/1.1 500 Internal Server Error"},
      {302, "", std::nullopt, "[UrlController]request.responseCode = 302"},
      {204, "", std::nullopt, "[UrlController]request.responseCode = 204"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    answers.clear();
    server.Answer(c.status, c.body);
    // New for each case, since a failure logged by the previous one would end the wait too early.
    engine::log::Capture log;
    client->GetData("com.vornalab.quellmark", "ga", Record());
    PumpFrames(world, [&] { return !answers.empty() || log.Contains(UrlController::kLogPrefix); });
    world.StepFrames(2);  // nothing else arrives later

    if (c.answer) {
      EXPECT_THAT(answers, ElementsAre(*c.answer));
      EXPECT_FALSE(log.Contains(UrlController::kLogPrefix));
    } else {
      EXPECT_THAT(answers, IsEmpty());
      EXPECT_TRUE(log.Contains(c.logLine));
    }
  }
}

TEST_F(UrlControllerTest, TheConfigurationAnswerIsTakenOnlyAsAnHttpsLink) {
  struct Case {
    std::string body;
    std::optional<std::string> link;  // what start-up is handed, if anything
  };
  // White space around the link is cut off and an upper-case scheme passes unchanged. Links with
  // an inner space, a user part, no host or another scheme are refused. The last body is 22 bytes
  // over the limit, because its 22-character start comes before a full limit's worth of letters.
  const std::vector<Case> cases = {
      {"https://store.example/new", "https://store.example/new"},
      {" \r\n\thttps://store.example/new?v=2\n", "https://store.example/new?v=2"},
      {"HTTPS://Store.Example/x", "HTTPS://Store.Example/x"},
      {"", std::nullopt},
      {" \n ", std::nullopt},
      {"http://store.example/new", std::nullopt},
      {"<html><body>Sign in to the hotel wifi</body></html>", std::nullopt},
      {"https://", std::nullopt},
      {"https://store.example/a b", std::nullopt},
      {"https://user@store.example/", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"https://store.example/" + std::string(UrlController::kMaxAnswerBytes, 'a'), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 60));
    answers.clear();
    server.Answer(200, c.body);
    engine::log::Capture log;
    client->GetConfig("com.vornalab.quellmark", Record());
    PumpFrames(world, [&] {
      // A refused link calls nothing back, so the wait also ends on the log line that reports it.
      return !answers.empty() || log.Contains("Configuration answer") || log.Contains(UrlController::kLogPrefix);
    });
    world.StepFrames(2);
    if (c.link) {
      EXPECT_THAT(answers, ElementsAre(*c.link));
    } else {
      EXPECT_THAT(answers, IsEmpty());
      EXPECT_TRUE(log.Contains("Configuration answer") || log.Contains("cut off"));
    }
  }
}

TEST_F(UrlControllerTest, TheServerMustBeHttpsOrThisMachine) {
  struct Case {
    std::string server;
    bool asked;
  };
  const std::string port = ":" + std::to_string(ClosedPort());
  const Case cases[] = {
      {"https://config.example.net", true},  // refused by the closed port later, but asked
      {"http://127.0.0.1" + port, true},       {"http://localhost" + port, true},
      {"http://[::1]" + port, true},           {"http://config.example.net", false},
      {"http://localhost.example.net", false}, {"http://127.0.0.1.example.net", false},
      {"ftp://config.example.net", false},     {"config.example.net", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server);
    // An empty refusal text means the server is accepted. Names that merely begin like this
    // machine's names are refused, so the whole host has to match, not its start.
    EXPECT_EQ(UrlController::ServerRefusal(c.server).empty(), c.asked);
  }
  // A refused server is never contacted and says why in one line.
  UrlController::UseServer("http://127.0.0.2" + port);
  UrlController* plain = world.CreateObject("Plain")->AddComponent<UrlController>();
  engine::log::Capture log;
  plain->GetConfig("com.vornalab.quellmark", Record());
  world.StepFrames(3);
  EXPECT_EQ(log.Count("Configuration server refused"), 1);
  // One line in total: no error status follows the refusal, so no request was tried.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(UrlControllerTest, WithoutAServerTheRequestIsSkippedWithOneClearLine) {
  UrlController::UseServer({});
  UrlController* unset = world.CreateObject("Unset")->AddComponent<UrlController>();
  engine::log::Capture log;
  unset->GetConfig("com.vornalab.quellmark", Record());
  world.StepFrames(3);
  EXPECT_EQ(log.Count("No configuration server set: the update check is skipped"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(UrlControllerTest, TheUserRecordIsBuiltInItsOrderAndNeverSent) {
  client->SetGameUser();
  client->SetGameUser();  // built anew, not appended to
  EXPECT_THAT(client->postData(), ElementsAre(std::pair<std::string, std::string>{"gameName", "Quellmark"},
                                              std::pair<std::string, std::string>{"mac", ""},
                                              std::pair<std::string, std::string>{"version", "1"},
                                              std::pair<std::string, std::string>{"platform", "release"},
                                              std::pair<std::string, std::string>{"gaid", ""}));
  world.StepFrames(2);
  EXPECT_THAT(server.received(), IsEmpty());
}

TEST_F(UrlControllerTest, WithoutAConnectionTheStatusIsZeroAndNothingElseHappens) {
  UrlController::UseServer("http://127.0.0.1:" + std::to_string(ClosedPort()));
  UrlController* offline = world.CreateObject("Offline")->AddComponent<UrlController>();
  engine::log::Capture log;
  offline->GetConfig("com.vornalab.quellmark", Record());
  AwaitAnswer(log);
  world.StepFrames(2);

  EXPECT_THAT(answers, IsEmpty());
  // With no HTTP answer there is no status line, so the bare number 0 is logged.
  EXPECT_TRUE(log.Contains("[UrlController]request.responseCode = 0"));
}

TEST_F(UrlControllerTest, TheUserDataRequestsAddTheirFieldsAfterTheConfigurationFields) {
  engine::log::Capture log;
  client->SaveData("com.vornalab.quellmark", "ga 1", "a=b&c", Record());
  AwaitAnswer(log);
  // Without this the first answer would end the second wait at once, before the second request had
  // arrived.
  answers.clear();
  client->GetData("com.vornalab.quellmark", "ga 1", Record());
  AwaitAnswer(log);

  const auto received = server.received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].path, "/api/v1/saveData");
  // Reserved characters are percent-encoded: the space becomes %20, = becomes %3D and & becomes
  // %26, so a=b&c stays one value and does not open a new field c.
  EXPECT_EQ(received[0].body, std::string(kConfigForm) + "&user_id=ga%201&user_data=a%3Db%26c");
  EXPECT_EQ(received[1].path, "/api/v1/getData");
  EXPECT_EQ(received[1].body, std::string(kConfigForm) + "&user_id=ga%201");
}

TEST_F(UrlControllerTest, FreeRequestsNeverCallBackAndLogAnErrorStatusAlone) {
  server.Answer(403, "no");
  engine::log::Capture log;
  client->PostUrl(server.base() + "/events", "level", {{"lvId", "3"}}, Record());
  client->GetUrl(server.base() + "/ping", Record());
  // There is no callback to wait for, so the wait needs both the logged status and the arrival of
  // both requests.
  PumpFrames(world, [&] { return log.Contains("HTTP/1.1 403 Forbidden") && server.received().size() == 2; });
  world.StepFrames(2);

  // The two run side by side, so they may arrive in either order.
  auto received = server.received();
  ASSERT_EQ(received.size(), 2u);
  if (received[0].method != "POST") std::swap(received[0], received[1]);
  EXPECT_EQ(received[0].path, "/events/level");
  EXPECT_EQ(received[0].body, "lvId=3");
  EXPECT_EQ(received[1].method, "GET");
  EXPECT_EQ(received[1].path, "/ping");
  EXPECT_THAT(answers, IsEmpty());
  // The status line is logged without the prefix the form requests use.
  EXPECT_FALSE(log.Contains(UrlController::kLogPrefix));
}

TEST_F(UrlControllerTest, AnAnswerAfterTheClientIsGoneIsDropped) {
  server.Answer(200, "https://store.example/new");
  client->GetConfig("com.vornalab.quellmark", Record());
  // No frame runs until the answer waits on the main thread's queue: it is truly in flight.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Polls without stepping a frame, since a frame would deliver the answer while the client still
  // exists. After five seconds the loop gives up and the check below fails.
  while (world.dispatcher().Pending() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(world.dispatcher().Pending(), 1u);
  world.DestroyImmediate(&client->gameObject());
  world.StepFrames(3);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(world.dispatcher().Pending(), 0u) << "the answer came and was dropped";
}

// Start-up with the real client: the server's answer reaches the game flow.
class UpdateOffer : public GameFlowFixture {
 protected:
  UpdateOffer() {
    UrlController::UseServer(server.base());
    InstallStandIns();
  }
  ~UpdateOffer() override { UrlController::UseServer({}); }

  void StartScene() {
    engine::GameObject* scene = world.CreateObject("GameManager");
    // Inactive while it is put together, so the manager has its URL client assigned before the
    // object is switched on and start-up begins.
    scene->SetActive(false);
    GameManager* manager = scene->AddComponent<GameManager>();
    manager->urlController = scene->AddComponent<UrlController>();
    scene->SetActive(true);
  }

  LocalConfigServer server;
};

TEST_F(UpdateOffer, ALinkInTheAnswerBecomesTheUpdateLinkAndOpensTheDownloadDialog) {
  server.Answer(200, "https://store.example/quellmark-2");
  StartScene();
  PumpFrames(world, [&] { return trace.Has("send DIALOG_DOWNLOAD"); });

  EXPECT_EQ(GameGlobalData::GARDE_URL, "https://store.example/quellmark-2");
  EXPECT_TRUE(trace.Has("show DIALOG_VIEW DIALOG_DOWNLOAD"));
  ASSERT_EQ(server.received().size(), 1u);
  EXPECT_EQ(server.received()[0].body, kConfigForm);
}

TEST_F(UpdateOffer, ARefusedRequestOffersNothingAndTheGameStartsNormally) {
  // Kept before start-up, to show that the refused request leaves the link as it was.
  const std::string storePage = GameGlobalData::GARDE_URL;
  server.Answer(404, "");
  engine::log::Capture log;
  StartScene();
  PumpFrames(world, [&] { return log.Contains(UrlController::kLogPrefix); });
  world.StepFrames(2);

  EXPECT_TRUE(log.Contains("[UrlController]request.responseCode = HTTP/1.1 404 Not Found"));
  EXPECT_FALSE(trace.Has("show DIALOG_VIEW DIALOG_DOWNLOAD"));
  EXPECT_EQ(GameGlobalData::GARDE_URL, storePage);
  EXPECT_EQ(GameGlobalData::GameState, GameState::Main);
}

}  // namespace
}  // namespace drovelGame::testing
