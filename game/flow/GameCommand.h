#pragma once

#include "engine/mvc/Command.h"

#include <string>

namespace drovelGame {

// The game flow between the Main, Gaming and Result states, run anew for each of "GAME_MAIN",
// "GAME_START", "GAME_PASS", "GAME_FAIL", "GAME_CONTINUE" and "GAME_RESULT"; any other name does
// nothing.
class GameCommand : public engine::mvc::Command {
 public:
  void Execute(const engine::mvc::Notification& notification) override;

  // Opens the result screen with the revive offer after a fail. Static: its timer outlives the
  // command that started it.
  static void DelayOpenResult();

 private:
  void GameMain();
  void GameStart();
  void GamePass();
  void GameFail();
  void GameContinue(int useItem);
  void GameResult();

  static void ResetRunState();
  // Back home after a run.
  void CleanUpAfterRun();
  // The first home screen after launch (or any entry not from a result).
  void EnterFirstTime();
  static bool ShouldAskForRating();

  void SetUmStart(const std::string& type);
  void SetUmLevelSuccess();
  void SetUmLevelFial();
  void SetUmContinue(int type);
};

}  // namespace drovelGame
