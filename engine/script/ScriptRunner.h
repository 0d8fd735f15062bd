#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/script/Script.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class KeyValueStore;
class World;

// What a play script needs of the program that runs it.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // Runs the game for this long: fixed frames headless, real time in a window.
  virtual void Advance(double seconds) = 0;
  // Each returns an error text, empty on success.
  virtual std::string Screenshot(const std::string& file) = 0;
  virtual std::string SetLanguage(const std::string& code) = 0;
  // Sets the injected local clock; later waits advance it.
  virtual std::string SetClock(const std::string& localDateTime) = 0;
  virtual std::string SetAds(const std::string& answer) = 0;
  // From now on a call of the Java side's `method` is answered by its message `message` to the
  // game's callback object.
  virtual std::string SetBridgeReply(const std::string& method, const std::string& message) {
    (void)method;
    (void)message;
    return "this program has no Java side to script";
  }
  // True once the run may go no further (a bound reached, the window closed, a stop asked for):
  // the script ends there without an error.
  virtual bool Finished() const { return false; }
};

// Plays a script against the running game the way a finger would, and checks the stored state.
class ScriptRunner {
 public:
  ScriptRunner(World& world, const KeyValueStore& store, ScriptHost& host, std::ostream& out);

  // Runs the commands in order until the end or `quit`; the first failing command stops the run
  // and is answered with its line and reason.
  std::optional<ScriptError> Run(const std::vector<ScriptCommand>& commands);

  // The stored value as the script writes it (ints as decimals, floats in their shortest form,
  // texts as they are), or nothing when the key is not stored.
  static std::optional<std::string> StoredText(const KeyValueStore& store, const std::string& key);

 private:
  std::string Execute(const ScriptCommand& command);
  // Reference position (1080 x 1920 from the top left) to screen pixels from the bottom left.
  Vec2 ToScreen(double x, double y) const;
  GameObject* FindWidget(const std::string& nameOrPath) const;
  std::string Tap(const std::string& nameOrPath);
  // The text the widget shows (its own text, else the first active one under it), or an error.
  std::string ShownText(const std::string& nameOrPath, std::string& text) const;
  void Frame();

  World& world_;
  const KeyValueStore& store_;
  ScriptHost& host_;
  std::ostream& out_;
  log::Capture log_;
  Vec2 finger_;
  bool quit_ = false;
};

}  // namespace engine
