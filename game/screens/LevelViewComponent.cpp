/*
 * Builds a small set of nodes and joining lines once, then reuses them as the player scrolls.
 * _linkedList holds the nodes in level order, and _lineList is a ring in which _lineIndex marks
 * the line between the first two nodes. LateUpdate moves a node from one end to the other and
 * re-lays one line with it, so the list and the ring must change together. Scrolling also shifts
 * the backdrop, and clicking a node opens a dialog whose callback closes the map and starts the
 * game.
 */
#include "game/screens/LevelViewComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/mvc/Body.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Mediators.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"
#include "game/screens/DialogData.h"
#include "game/screens/LevelItemComponent.h"
#include "game/screens/backdrop/LevelBackGroundComponent.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace drovelGame {

void LevelViewComponent::Register(engine::ComponentRegistry& registry) {
  registry.Register<LevelViewComponent>("LevelViewComponent")
      .Field("subObj", &LevelViewComponent::subObj)
      .Field("lineObj", &LevelViewComponent::lineObj)
      .Field("tranConetent", &LevelViewComponent::tranConetent)
      .Field("scrollRect", &LevelViewComponent::scrollRect)
      .Field("bgComponent", &LevelViewComponent::bgComponent);
}

void LevelViewComponent::Start() {
  // The tables were read at start-up; the map only reads them.
  std::vector<int> levels(kLevelCount);
  // The level values are 0 to 19, so each node's value equals its index.
  std::iota(levels.begin(), levels.end(), 0);
  Init(0, std::move(levels));
  if (engine::ScrollRect* strip = scrollRect.Get()) {
    scrollId_ = strip->onValueChanged.Add([this](engine::Vec2 position) { OnValueChanged(position); });
  }
}

void LevelViewComponent::OnDestroy() {
  // The listener captures this component and must go before it does.
  if (engine::ScrollRect* strip = scrollRect.Get(); strip && scrollId_ != 0) strip->onValueChanged.Remove(scrollId_);
  scrollId_ = 0;
}

void LevelViewComponent::Init(int start, std::vector<int> datas) {
  _datas = std::move(datas);
  _weaponJson.clear();
  // Keyed by unlock level, so SetNode can look a level up directly. When several weapons share a
  // level, emplace keeps the first.
  for (const WeaponStruct& weapon : GameJson::Instance().WeaponJson) _weaponJson.emplace(weapon.UnLockLevel, weapon);
  engine::RectTransform* content = tranConetent.Get();
  if (!content) {
    engine::log::Warn("LevelViewComponent content is null");
    return;
  }
  content->SetSizeDelta({content->sizeDelta().x, static_cast<float>(_datas.size() / 6) * 1800});
  // Read back after the resize, and before any node is made, because NodeY works from half this
  // height.
  _height = content->rect().height;
  _height_half = _height / 2;
  // A negative start counts as 0, and 17 gives 17 / 10 * 10 = 10.
  _dataStart = std::max(start, 0) / 10 * 10;
  // The first node is made outside the loop because a line needs two nodes; this gives one line
  // fewer than nodes.
  CreateSubLevel(_dataStart);
  for (int i = 1; i < kNodeCount; ++i) {
    CreateSubLevel(_dataStart + i);
    CreateSubLine();
  }
  // The offsets cancel out: at a height of 5400 this is 200 - 2700 + 2500 = 0.
  content->SetAnchoredPosition({content->anchoredPosition().x, _startOffSet - _height_half + NodeY(0)});
}

// Depends on the index alone, so a reused node lands in the right place. At a height of 5400, node
// 0 is at 2700 - 200 = 2500 and node 1 is 300 lower, at 2200.
float LevelViewComponent::NodeY(int index) const {
  return _height_half - _startOffSet - _space * static_cast<float>(index);
}

void LevelViewComponent::SetNode(LevelItemComponent& node, int index) {
  const int value = index >= 0 && index < static_cast<int>(_datas.size()) ? _datas[static_cast<size_t>(index)] : 0;
  node.SetDate(value, index);
  node.SetUnLock(_weaponJson.contains(value));
  node.gameObject().SetName(std::to_string(index));
  // The node's Awake fills tran; while it is null the node is not placed.
  if (engine::RectTransform* rect = node.tran.Get()) {
    // Drawn anew on every call, so a level may come back at another x. Its line must be laid after
    // this, never before.
    const int x = world().random().Range(-static_cast<int>(kHalfSpread), static_cast<int>(kHalfSpread));
    rect->SetAnchoredPosition({static_cast<float>(x), NodeY(index)});
  }
}

void LevelViewComponent::CreateSubLevel(int index) {
  engine::GameObject* original = subObj.Get();
  engine::RectTransform* content = tranConetent.Get();
  if (!original || !content || index >= static_cast<int>(_datas.size())) return;
  engine::GameObject* copy = world().Clone(*original, &content->transform());
  copy->SetActive(true);
  auto* node = copy->GetComponent<LevelItemComponent>();
  if (!node) {
    engine::log::Warn("LevelViewComponent subObj lacks LevelItemComponent");
    return;
  }
  SetNode(*node, index);
  // Added once per copy and kept when the node is reused. The handler is the same for all nodes
  // and is not told which one was clicked.
  if (engine::Button* button = node->btnClick.Get()) button->onClick.Add([this] { OnClickCurLevel(); });
  _linkedList.emplace_back(node);
}

void LevelViewComponent::CreateSubLine() {
  engine::GameObject* original = lineObj.Get();
  engine::RectTransform* content = tranConetent.Get();
  if (!original || !content || _linkedList.size() < 2) return;
  engine::GameObject* copy = world().Clone(*original, &content->transform());
  copy->SetActive(true);
  auto* line = copy->GetComponent<engine::RectTransform>();
  if (!line) return;
  // Lines sit under the nodes.
  copy->transform().SetSiblingIndex(0);
  const LevelItemComponent* last = _linkedList.back().Get();
  const LevelItemComponent* previous = std::prev(_linkedList.end(), 2)->Get();
  if (last && previous) JoinLine(*line, *previous, *last);
  _lineList.emplace_back(line);
}

// Places the line's start on the first node, stretches it to the distance and turns it. From (0,
// 2500) to (300, 2200) the delta is (300, -300), so the length is about 424 and the angle
// atan2(300, 300), or 45 degrees. A node straight below gives 0. The width is kept.
void LevelViewComponent::JoinLine(engine::RectTransform& line, const LevelItemComponent& from,
                                  const LevelItemComponent& to) {
  const engine::RectTransform* a = from.tran.Get();
  const engine::RectTransform* b = to.tran.Get();
  if (!a || !b) return;
  const engine::Vec2 start = a->anchoredPosition();
  const engine::Vec2 delta = b->anchoredPosition() - start;
  line.SetAnchoredPosition(start);
  line.SetSizeDelta({line.sizeDelta().x, std::hypot(delta.x, delta.y)});
  // Turned from pointing straight down towards the next node.
  line.transform().SetLocalRotation(std::atan2(delta.x, -delta.y) * 180.f / std::numbers::pi_v<float>);
}

void LevelViewComponent::LateUpdate() {
  // Scrolling on towards later levels lifts the top nodes out of view: they come back at the
  // bottom; scrolling back does the reverse. One node a frame.
  for (const auto& item : _linkedList) {
    const LevelItemComponent* node = item.Get();
    if (!node) continue;
    const float y = node->transform().position().y;
    if (y > kRecycleY) {
      UpdateNextNode();
      // Moving a node erases its list entry, which the loop's iterator may point to, so the loop
      // must not go on.
      return;
    }
    if (y < -kRecycleY) {
      UpdatePreNode();
      return;
    }
  }
}

void LevelViewComponent::UpdateNextNode() {
  if (_linkedList.empty() || _lineList.empty()) return;
  LevelItemComponent* last = _linkedList.back().Get();
  if (!last) return;
  const int idx = last->index + 1;
  if (idx >= static_cast<int>(_datas.size())) return;
  engine::Ref<LevelItemComponent> moved = _linkedList.front();
  _linkedList.pop_front();
  LevelItemComponent* node = moved.Get();
  if (!node) return;
  SetNode(*node, idx);
  _linkedList.push_back(moved);
  if (engine::RectTransform* line = _lineList[static_cast<size_t>(_lineIndex)].Get()) JoinLine(*line, *last, *node);
  _lineIndex = (_lineIndex + 1) % static_cast<int>(_lineList.size());
}

// The reverse of UpdateNextNode: the index steps back before the line is used, since the line just
// behind it in the ring is the lowest one.
void LevelViewComponent::UpdatePreNode() {
  if (_linkedList.empty() || _lineList.empty()) return;
  LevelItemComponent* first = _linkedList.front().Get();
  if (!first) return;
  const int idx = first->index - 1;
  if (idx < 0) return;
  engine::Ref<LevelItemComponent> moved = _linkedList.back();
  _linkedList.pop_back();
  LevelItemComponent* node = moved.Get();
  if (!node) return;
  SetNode(*node, idx);
  _linkedList.push_front(moved);
  const int count = static_cast<int>(_lineList.size());
  // In C++ the remainder of a negative number is not positive, so count is added: with 8 lines, 0
  // steps back to (-1 + 8) % 8 = 7.
  _lineIndex = ((_lineIndex - 1) % count + count) % count;
  if (engine::RectTransform* line = _lineList[static_cast<size_t>(_lineIndex)].Get()) JoinLine(*line, *node, *first);
}

void LevelViewComponent::OnValueChanged(engine::Vec2 position) {
  // The backdrop gets the change since the last event, not the position: moving from 0.50 to 0.51
  // passes about 40.
  if (LevelBackGroundComponent* backdrop = bgComponent.Get()) backdrop->OnUpdate((position.y - _dir) * kBackdropScale);
  _dir = position.y;
}

void LevelViewComponent::OnClickCurLevel() {
  engine::log::Info("LevelViewComponent OnClickCurLevel");
  DialogData dialog;
  dialog.content = LanguageConfig::dialog_content;
  // Captures nothing, so it can run whether or not this component still exists.
  dialog.callback = [] {
    UIViewManager::Instance().HideView(Views::LEVEL_VIEW);
    ApplicationFacade::Instance().SendNotification(Mediators::MAIN_START_GAME);
  };
  UIViewManager::Instance().ShowView(Views::DIALOG_VIEW);
  ApplicationFacade::Instance().SendNotification(Mediators::DIALOG_COMMON,
                                                 engine::mvc::Body::Record(std::move(dialog)));
}

}  // namespace drovelGame
