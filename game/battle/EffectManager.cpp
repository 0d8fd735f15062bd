/*
 * Keeps pools of effects by order name and hit-effect handlers by number. An effect is free when
 * its game object is inactive, so GetEffect picks the first such one, and the caller has to
 * activate it before asking again or it gets the same one. Pause, Play, Stop and Clean go through
 * ForActive and so reach only the active effects of one order.
 */
#include "game/battle/EffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/effects/EffectBehaviour.h"

namespace drovelGame {

void EffectManager::AddEffAction(unsigned key, std::unique_ptr<IEffectAction> action) {
  // On a key already taken the action passed in is destroyed on return, as this method owns it.
  if (!action || _effDic.contains(key)) return;
  _effDic.emplace(key, std::move(action));
}

IEffectAction* EffectManager::GetEffAction(unsigned key) const {
  auto found = _effDic.find(key);
  return found == _effDic.end() ? nullptr : found->second.get();
}

void EffectManager::Add(const std::string& order, EffectBehaviour& effect) { _poolDic[order].emplace_back(&effect); }

// Forgets the list only; unlike Destroy, it does not destroy the effects' objects.
void EffectManager::Remove(const std::string& order) { _poolDic.erase(order); }

EffectBehaviour* EffectManager::GetEffect(const std::string& order) {
  auto found = _poolDic.find(order);
  if (found == _poolDic.end()) return nullptr;
  for (const auto& ref : found->second) {
    EffectBehaviour* effect = ref.Get();
    // An object already being destroyed is passed over, since it would vanish after being handed
    // out.
    if (effect && !effect->gameObject().IsDestroying() && !effect->gameObject().activeSelf()) return effect;
  }
  return nullptr;
}

template <typename Action>
void EffectManager::ForActive(const std::string& order, Action action) {
  auto found = _poolDic.find(order);
  if (found == _poolDic.end()) return;
  // A copy: an action may change the pools (a clean can never add, but the list stays safe to walk).
  const std::vector<engine::Ref<EffectBehaviour>> pool = found->second;
  for (const auto& ref : pool) {
    // Tested at each effect's turn, so one that an earlier action switched off is skipped.
    if (EffectBehaviour* effect = ref.Get(); effect && effect->gameObject().activeSelf()) action(*effect);
  }
}

void EffectManager::Pause(const std::string& order) {
  ForActive(order, [](EffectBehaviour& effect) { effect.Pause(); });
}

void EffectManager::Play(const std::string& order) {
  ForActive(order, [](EffectBehaviour& effect) { effect.Play(); });
}

void EffectManager::Stop(const std::string& order) {
  ForActive(order, [](EffectBehaviour& effect) { effect.Stop(); });
}

void EffectManager::Clean(const std::string& order) {
  ForActive(order, [](EffectBehaviour& effect) { effect.Clean(); });
}

void EffectManager::Destroy(const std::vector<std::string>& orders) {
  for (const std::string& order : orders) {
    auto found = _poolDic.find(order);
    if (found == _poolDic.end()) continue;
    for (const auto& ref : found->second) {
      if (EffectBehaviour* effect = ref.Get()) effect->world().Destroy(&effect->gameObject());
    }
    found->second.clear();
  }
}

}  // namespace drovelGame
