#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameTestState.h"

#include <string>

class UrlController;

namespace drovelGame {

// The start-up component on the scene object: runs the start-up once when it is created and opens
// the first screen when the scene starts.
class GameManager : public engine::Component {
 public:
  // The scene's configuration-request component.
  engine::Ref<UrlController> urlController;
  // Shows the debug screen.
  bool isTest = false;
  bool withOutSDK = false;
  GameTestState testState = GameTestState::NoTest;

  // Start-up. Without its config tables the game cannot run: start-up stops and says why.
  void Awake() override;
  void Start() override;
  bool StartUpFailed() const { return !startUpError_.empty(); }
  const std::string& StartUpError() const { return startUpError_; }

  // The first screen; the argument is not used.
  void JumpToGame(bool unused);
  // The configuration request's answer: a non-empty text is an update link to offer.
  void TestAction(const std::string& text);
  // Registers the seven hit-effect handlers.
  void InitEff();

 private:
  void RegisterViews();

  std::string startUpError_;
};

}  // namespace drovelGame
