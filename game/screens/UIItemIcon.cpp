/*
 * Lays out icons in a column by child order. AppendChild puts a new icon straight into the last
 * slot, and Update slides each child towards the slot of its current index, so the icons behind a
 * removed one close the gap by themselves.
 */
#include "game/screens/UIItemIcon.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace drovelGame {

void UIItemIcon::Register(engine::ComponentRegistry& registry) {
  registry.Register<UIItemIcon>("UIItemIcon")
      .Field("GridSize", &UIItemIcon::GridSize)
      .Field("ApproachSpeed", &UIItemIcon::ApproachSpeed);
}

void UIItemIcon::Awake() { _rectTran = engine::RectTransform::Find(gameObject()); }

void UIItemIcon::AppendChild(engine::GameObject& icon) {
  engine::Transform& column = transform();
  icon.transform().SetParent(&column, false);
  icon.transform().SetAsLastSibling();
  if (engine::RectTransform* rect = engine::RectTransform::Find(icon)) {
    // The count already includes the new icon: as the third child it gets slot 2.
    rect->SetAnchoredPosition(Slot(column.childCount() - 1, GridSize));
  }
}

void UIItemIcon::Update() {
  // At a speed of 10, a frame of 0.02 seconds covers 0.2 of the remaining distance. The clamp
  // makes a long frame land on the slot instead of overshooting.
  const float step = std::clamp(world().time().deltaTime * ApproachSpeed, 0.f, 1.f);
  engine::Transform& column = transform();
  for (int i = 0; i < column.childCount(); ++i) {
    engine::RectTransform* rect = engine::RectTransform::Find(column.GetChild(i)->gameObject());
    if (!rect) continue;
    rect->SetAnchoredPosition(engine::Vec2::Lerp(rect->anchoredPosition(), Slot(i, GridSize), step));
  }
}

}  // namespace drovelGame
