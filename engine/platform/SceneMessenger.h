#pragma once

#include <string>

namespace engine {

class World;

// Messages from outside the game (the Java side) to a scene object, by the object's name and a
// method name with one text argument, delivered on the main thread.
class SceneMessenger {
 public:
  explicit SceneMessenger(World& world) : world_(&world) {}

  // Safe from any thread while the world lives; delivery waits for the start of the next frame.
  void Post(std::string objectName, std::string method, std::string text) const;
  // On the main thread. A message to no active object of that name, or that no component of it
  // handles, is logged and dropped.
  void Deliver(const std::string& objectName, const std::string& method, const std::string& text) const;

 private:
  World* world_;
};

}  // namespace engine
