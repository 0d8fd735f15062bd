#include "game/services/UrlController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/platform/FramePump.h"
#include "tests/game/core/GameFlowFixture.h"
#include "tests/game/services/LocalConfigServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kConfigForm = "pkg_name=com.vornalab.quellmark&ver_code=1&ver_name=1&os=android";

// A loopback port that nothing listens on: connections are refused at once.
int ClosedPort() {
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
    PumpFrames(world, [&] { return !answers.empty() || log.Contains(UrlController::kLogPrefix); });
  }

  LocalConfigServer server;
  engine::World world;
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

TEST_F(UrlControllerTest, OnlyA200ReachesTheCallerAndEveryOtherStatusIsLoggedOnce) {
  struct Case {
    int status;
    std::string body;
    std::optional<std::string> answer;  // what the caller gets, if anything
    std::string logLine;                // what is logged instead
  };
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
    engine::log::Capture log;
    client->GetConfig("com.vornalab.quellmark", Record());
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

TEST_F(UrlControllerTest, WithoutAConnectionTheStatusIsZeroAndNothingElseHappens) {
  UrlController::UseServer("http://127.0.0.1:" + std::to_string(ClosedPort()));
  UrlController* offline = world.CreateObject("Offline")->AddComponent<UrlController>();
  engine::log::Capture log;
  offline->GetConfig("com.vornalab.quellmark", Record());
  AwaitAnswer(log);
  world.StepFrames(2);

  EXPECT_THAT(answers, IsEmpty());
  EXPECT_TRUE(log.Contains("[UrlController]request.responseCode = 0"));
}

TEST_F(UrlControllerTest, TheUserDataRequestsAddTheirFieldsAfterTheConfigurationFields) {
  engine::log::Capture log;
  client->SaveData("com.vornalab.quellmark", "ga 1", "a=b&c", Record());
  AwaitAnswer(log);
  answers.clear();
  client->GetData("com.vornalab.quellmark", "ga 1", Record());
  AwaitAnswer(log);

  const auto received = server.received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].path, "/api/v1/saveData");
  EXPECT_EQ(received[0].body, std::string(kConfigForm) + "&user_id=ga%201&user_data=a%3Db%26c");
  EXPECT_EQ(received[1].path, "/api/v1/getData");
  EXPECT_EQ(received[1].body, std::string(kConfigForm) + "&user_id=ga%201");
}

TEST_F(UrlControllerTest, FreeRequestsNeverCallBackAndLogAnErrorStatusAlone) {
  server.Answer(403, "no");
  engine::log::Capture log;
  client->PostUrl(server.base() + "/events", "level", {{"lvId", "3"}}, Record());
  client->GetUrl(server.base() + "/ping", Record());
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
  EXPECT_FALSE(log.Contains(UrlController::kLogPrefix));
}

TEST_F(UrlControllerTest, AnAnswerAfterTheClientIsGoneIsDropped) {
  server.Answer(200, "https://store.example/new");
  client->GetConfig("com.vornalab.quellmark", Record());
  world.DestroyImmediate(&client->gameObject());
  PumpFrames(world, [&] { return !server.received().empty(); });
  world.StepFrames(3);
  EXPECT_THAT(answers, IsEmpty());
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
