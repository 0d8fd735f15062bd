#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/util/Event.h"
#include "game/core/config/ConfigRecords.h"

#include <list>
#include <map>
#include <vector>

namespace engine {
class ComponentRegistry;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace drovelGame {

class LevelBackGroundComponent;
class LevelItemComponent;

// The older level map: numbered nodes scattered along a zigzag path over a parallax backdrop.
// Only nine nodes and eight lines exist; a node that scrolls far out of view is moved to the other
// end with the next or previous level. Template fields: "subObj" (an inactive node carrying
// LevelItemComponent), "lineObj" (an inactive line, pivot at its top), "tranConetent" (the
// scrolled content, pivot at its top), "scrollRect", "bgComponent".
class LevelViewComponent : public engine::Component {
 public:
  static constexpr int kNodeCount = 9;
  static constexpr int kLevelCount = 20;
  static constexpr float kRecycleY = 15;
  static constexpr float kHalfSpread = 450;
  static constexpr float kBackdropScale = 4000;
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::GameObject> subObj;
  engine::Ref<engine::GameObject> lineObj;
  engine::Ref<engine::RectTransform> tranConetent;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<LevelBackGroundComponent> bgComponent;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Builds the first nodes from `start` (rounded down to a multiple of ten) over the level values.
  void Init(int start, std::vector<int> datas);
  void OnValueChanged(engine::Vec2 position);
  void OnClickCurLevel();

  const std::list<engine::Ref<LevelItemComponent>>& linkedList() const { return _linkedList; }
  const std::vector<engine::Ref<engine::RectTransform>>& lineList() const { return _lineList; }
  int lineIndex() const { return _lineIndex; }
  const std::map<int, WeaponStruct>& weaponJson() const { return _weaponJson; }

 private:
  void CreateSubLevel(int index);
  void CreateSubLine();
  void UpdateNextNode();
  void UpdatePreNode();
  // Places and fills `node` as node `index`.
  void SetNode(LevelItemComponent& node, int index);
  float NodeY(int index) const;
  // Lays `line` from node `from` to node `to`.
  static void JoinLine(engine::RectTransform& line, const LevelItemComponent& from, const LevelItemComponent& to);

  float _height = 0;
  float _height_half = 0;
  int _lineIndex = 0;
  int _dataStart = 0;
  float _startOffSet = 200;
  float _space = 300;
  std::vector<engine::Ref<engine::RectTransform>> _lineList;
  std::list<engine::Ref<LevelItemComponent>> _linkedList;
  std::vector<int> _datas;
  float _dir = 0;
  std::map<int, WeaponStruct> _weaponJson;
  engine::Event<engine::Vec2>::Id scrollId_ = 0;
};

}  // namespace drovelGame
