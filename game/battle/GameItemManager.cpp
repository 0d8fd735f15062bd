/*
 * Runs the item pool on the IsDirty flag: dirty items are free for Spawn, the others are in use
 * and are what Clean, Pause and Continue act on through ForInUse. List is the common entry for
 * these and drops references whose objects are gone. The AllItems methods repeat the work for each
 * pickup template path, which reaches the items spawned with that path as their key.
 */
#include "game/battle/GameItemManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"

#include <algorithm>

namespace drovelGame {

// The reference stays good across later insertions, as unordered_map does not move its elements,
// so Spawn may hold it while it loads.
std::vector<engine::Ref<GameItem>>& GameItemManager::List(const std::string& key) {
  std::vector<engine::Ref<GameItem>>& list = _poolDic[key];
  std::erase_if(list, [](const engine::Ref<GameItem>& ref) { return !ref; });
  return list;
}

bool GameItemManager::IsFree(const GameItem* item) {
  // A dirty item whose object is being destroyed must not be handed out again.
  return item && item->IsDirty() && !item->gameObject().IsDestroying();
}

template <typename Action>
void GameItemManager::ForInUse(const std::string& key, Action action) {
  // A copy: an object's hook may spawn into the same list.
  const std::vector<engine::Ref<GameItem>> list = List(key);
  for (const auto& ref : list) {
    if (GameItem* item = ref.Get(); item && !item->IsDirty()) action(*item);
  }
}

void GameItemManager::Clean(const std::string& key) {
  ForInUse(key, [](GameItem& item) { item.Clean(); });
}

void GameItemManager::Pause(const std::string& key) {
  ForInUse(key, [](GameItem& item) { item.Pause(); });
}

void GameItemManager::Continue(const std::string& key) {
  ForInUse(key, [](GameItem& item) { item.Continue(); });
}

void GameItemManager::Destroy(const std::string& key) {
  auto found = _poolDic.find(key);
  if (found == _poolDic.end()) return;
  // Moved out first, so that a Dispose which spawns under this key fills an empty list and does
  // not disturb the walk.
  const std::vector<engine::Ref<GameItem>> list = std::move(found->second);
  found->second.clear();
  for (const auto& ref : list) {
    if (GameItem* item = ref.Get()) item->Dispose();
  }
}

void GameItemManager::CleanAllItems() {
  for (const char* path : ResPath::ITEM_LIST) Clean(path);
}

void GameItemManager::PauseAllItems() {
  for (const char* path : ResPath::ITEM_LIST) Pause(path);
}

void GameItemManager::ContinueAllItems() {
  for (const char* path : ResPath::ITEM_LIST) Continue(path);
}

std::vector<GameItem*> GameItemManager::Items(const std::string& key) const {
  std::vector<GameItem*> items;
  auto found = _poolDic.find(key);
  if (found == _poolDic.end()) return items;
  for (const auto& ref : found->second) {
    if (GameItem* item = ref.Get()) items.push_back(item);
  }
  return items;
}

engine::Transform* GameItemManager::DefaultParent() {
  if (engine::GameObject* layer = _parent.Get()) return &layer->transform();
  engine::Transform* layer = UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE);
  // A missing layer is not remembered, so the next call asks again.
  if (layer) _parent = &layer->gameObject();
  return layer;
}

}  // namespace drovelGame
