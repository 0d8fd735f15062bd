/*
 * Fills one reusable node of the older level map and manages its unlock badge. Awake looks up the
 * object's own RectTransform, which the map needs to place the node. The map then calls SetDate
 * and SetUnLock whenever it gives the node a level, so both must overwrite what the previous level
 * left.
 */
#include "game/screens/LevelItemComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenWidgets.h"

#include <string>

namespace drovelGame {

void LevelUnLockComponent::Register(engine::ComponentRegistry& registry) {
  registry.Register<LevelUnLockComponent>("LevelUnLockComponent")
      .Field("btnClick", &LevelUnLockComponent::btnClick)
      .Field("txtContent", &LevelUnLockComponent::txtContent);
}

void LevelUnLockComponent::Awake() { tran = gameObject().GetComponent<engine::RectTransform>(); }

void LevelItemComponent::Register(engine::ComponentRegistry& registry) {
  registry.Register<LevelItemComponent>("LevelItemComponent")
      .Field("btnClick", &LevelItemComponent::btnClick)
      .Field("txtContent", &LevelItemComponent::txtContent);
}

void LevelItemComponent::Awake() { tran = gameObject().GetComponent<engine::RectTransform>(); }

void LevelItemComponent::SetDate(int value, int nodeIndex) {
  data = value;
  index = nodeIndex;
  if (engine::Text* text = txtContent.Get()) text->SetText(std::to_string(value));
}

void LevelItemComponent::SetUnLock(bool unlocked) {
  if (!unlocked) {
    if (LevelUnLockComponent* badge = _unLockComponent.Get()) screens::SetActive(&badge->gameObject(), false);
    return;
  }
  // The badge is made as a child of the node and kept, so a reused node toggles it instead of
  // building another. If Instantiate fails, the reference stays null and the next call with true
  // tries again.
  if (!_unLockComponent.Get()) {
    engine::GameObject* object = world().Instantiate(LevelUnLockComponent::kTemplate, &transform());
    _unLockComponent = object ? object->GetComponent<LevelUnLockComponent>() : nullptr;
  }
  if (LevelUnLockComponent* badge = _unLockComponent.Get()) screens::SetActive(&badge->gameObject(), true);
}

}  // namespace drovelGame
