#pragma once

#include "engine/core/Object.h"
#include "game/battle/IEffectAction.h"
#include "game/core/Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace drovelGame {

class EffectBehaviour;

// The effect pools by order string, and the hit-effect handlers the battle looks up by effect key.
// Pooled objects are held weakly: a scene torn down under the pools leaves no dangling entry.
class EffectManager : public Singleton<EffectManager> {
 public:
  // An existing key keeps its handler.
  virtual void AddEffAction(unsigned key, std::unique_ptr<IEffectAction> action);
  // Null when the key was never registered.
  IEffectAction* GetEffAction(unsigned key) const;

  // Appends to the order's pool, creating it.
  void Add(const std::string& order, EffectBehaviour& effect);
  // Empties and drops the order's pool (the objects stay in the scene).
  void Remove(const std::string& order);
  // The first inactive object of the order, or null.
  EffectBehaviour* GetEffect(const std::string& order);

  // On every active object of the order.
  void Pause(const std::string& order);
  // Restarts their particles.
  void Play(const std::string& order);
  void Stop(const std::string& order);
  void Clean(const std::string& order);
  // Destroys every object of those orders and empties their pools.
  void Destroy(const std::vector<std::string>& orders);

 protected:
  EffectManager() = default;

 private:
  template <typename Action>
  void ForActive(const std::string& order, Action action);

  std::unordered_map<std::string, std::vector<engine::Ref<EffectBehaviour>>> _poolDic;
  std::map<unsigned, std::unique_ptr<IEffectAction>> _effDic;
};

}  // namespace drovelGame
