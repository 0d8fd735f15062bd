/*
 * Draws a battle effect's remaining time as a line along corner points that shortens as time
 * passes. SetItem and SetBattleItem are the two ways in: each records the corner count, hooks the
 * effect's countdown and time-out, and sets picture and colour. After that the effect drives the
 * icon: countdown reports redraw the line, and the time-out destroys the icon's object.
 */
#include "game/screens/UIItemIconRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/boosters/BattleItemBase.h"
#include "game/battle/items/ItemBase.h"

#include <algorithm>
#include <cmath>

namespace drovelGame {
namespace {

constexpr engine::Color kBoosterTrace{0.99215686f, 1.f, 0.21568628f, 1.f};

}  // namespace

void UIItemIconRenderer::Register(engine::ComponentRegistry& registry) {
  registry.Register<UIItemIconRenderer>("UIItemIconRenderer")
      .Field("CountDown", &UIItemIconRenderer::CountDown)
      .Field("CountDownPosTran", &UIItemIconRenderer::CountDownPosTran)
      .Field("Icon", &UIItemIconRenderer::Icon);
}

void UIItemIconRenderer::SetItem(ItemBase& item) {
  _item = &item;
  _posCount = CountDownPosTran ? CountDownPosTran->transform().childCount() : 0;
  // The pickup outlives or outlasts its icon either way: the listeners hold the icon weakly.
  const engine::Ref<UIItemIconRenderer> self(this);
  countDownListener_ = item.EventItemCountDownUpdate->Add([self](float elapsed, float duration) {
    if (UIItemIconRenderer* icon = self.Get()) icon->UpdateCountDown(elapsed, duration);
  });
  timeOutListener_ = item.EventItemTimeOut->Add([self] {
    if (UIItemIconRenderer* icon = self.Get()) icon->ItemTimeOut();
  });
  if (engine::Image* image = Icon.Get()) image->SetSprite(item.ItemIconSprite);
  SetLineColor(item.CDLineColor);
}

// Assigning the callbacks replaces whatever was installed before. _item is not set on this path,
// so OnDestroy has nothing to unhook for a booster and the weak reference turns late calls into
// no-ops.
void UIItemIconRenderer::SetBattleItem(BattleItemBase& item) {
  _posCount = CountDownPosTran ? CountDownPosTran->transform().childCount() : 0;
  const engine::Ref<UIItemIconRenderer> self(this);
  item.ActionItemCountDownUpdate = [self](float elapsed, float duration) {
    if (UIItemIconRenderer* icon = self.Get()) icon->UpdateCountDown(elapsed, duration);
  };
  item.ActionItemTimeOut = [self] {
    if (UIItemIconRenderer* icon = self.Get()) icon->ItemTimeOut();
  };
  if (engine::Image* image = Icon.Get())
    image->SetSprite(engine::AtlasLibrary::LoadSprite(BATTLE_ITEM_ATLAS, item.ItemIconName));
  SetLineColor(kBoosterTrace);
}

void UIItemIconRenderer::UpdateCountDown(float elapsed, float duration) {
  engine::LineRenderer* line = CountDown.Get();
  engine::Transform* corners = CountDownPosTran ? &CountDownPosTran->transform() : nullptr;
  const int n = _posCount - 1;
  // A segment needs two corners, and the child count is checked again because GetChild below
  // reaches index _posCount - 1.
  if (!line || !corners || n < 1 || corners->childCount() < _posCount) return;
  const float share = duration > 0 ? std::clamp(elapsed / duration, 0.f, 1.f) : 1.f;
  // The trace's remaining length in segments: with 5 corners (n = 4) and 3 of 8 elapsed, share is
  // 0.375 and t is 2.5, giving corners 0, 1, 2 and a point halfway from 2 to 3.
  const float t = (1 - share) * static_cast<float>(n);
  const int a = static_cast<int>(std::floor(t));
  // At the start t equals n and a would name a segment past the last, so k steps back to n - 1 and
  // f = 1 ends the line on the last corner.
  const float f = t < static_cast<float>(n) ? t - static_cast<float>(a) : 1.f;
  const int k = a >= n ? a - 1 : a;
  auto corner = [corners](int i) { return corners->GetChild(i)->position(); };
  line->SetPositionCount(k + 2);
  for (int i = 0; i <= k; ++i) {
    const engine::Vec3 p = corner(i);
    line->SetPosition(i, {p.x, p.y, i % 2 == 0 ? 0.f : -0.5f});
  }
  const engine::Vec3 end = engine::Vec3::Lerp(corner(k), corner(k + 1), f);
  line->SetPosition(k + 1, {end.x, end.y, -1.f});
}

void UIItemIconRenderer::ItemTimeOut() { world().Destroy(&gameObject()); }

void UIItemIconRenderer::OnDestroy() {
  if (ItemBase* item = _item.Get()) {
    item->EventItemCountDownUpdate->Remove(countDownListener_);
    item->EventItemTimeOut->Remove(timeOutListener_);
  }
}

void UIItemIconRenderer::SetLineColor(engine::Color color) {
  if (engine::LineRenderer* line = CountDown.Get()) {
    line->SetStartColor(color);
    line->SetEndColor(color);
  }
}

}  // namespace drovelGame
