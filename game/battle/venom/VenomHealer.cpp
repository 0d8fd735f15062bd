/*
 * Keeps the healer's links as a short list of owned modules, driven by its scanner's three
 * callbacks. A virus in the circle gets a module in OnTargetStay, StartHealing drops finished
 * links and steps the rest, and OnRemoveTarget ends the link of one that leaves. Pausing only
 * changes each module's factor, while reuse, death and disabling clear the whole list.
 */
#include "game/battle/venom/VenomHealer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/venom/VenomScanner.h"
#include "game/widgets/LineSprite.h"
#include "game/widgets/ParticleSystemWidget.h"

#include <algorithm>

namespace drovelGame {

void VenomHealer::Register(engine::ComponentRegistry& registry) {
  VenomCommon::Register<VenomHealer>(registry, "VenomHealer")
      .Field("Scanner", &VenomHealer::Scanner)
      .Field("LineTran", &VenomHealer::LineTran);
}

void VenomHealer::Awake() {
  VenomCommon::Awake();
  if (VenomScanner* scanner = Scanner.Get()) {
    // Registered once for the object's whole existence, across its pooled lives, so InitState
    // clears the links but leaves the listeners; OnDestroy removes them.
    _listeners = scanner->Listen([this](engine::GameObject* go) { OnTargetStay(go); },
                                 [this](engine::GameObject* go) { OnRemoveTarget(go); }, [this] { StartHealing(); });
  }
}

void VenomHealer::OnDisable() { ClearHealerModules(); }

void VenomHealer::OnDestroy() {
  VenomCommon::OnDestroy();
  if (VenomScanner* scanner = Scanner.Get()) scanner->Unlisten(_listeners);
}

void VenomHealer::KeepOwnSortingOrders(LayeredSortingOrders& orders) {
  if (LineSprite* line = LineTran.Get()) orders.Keep(line->Renderer());
}

void VenomHealer::InitState(const BallVO& ballVO) {
  VenomCommon::InitState(ballVO);
  ClearHealerModules();
}

void VenomHealer::Pause() {
  VenomCommon::Pause();
  for (const auto& module : *_healerModules) module->HealFactor = 0;
}

void VenomHealer::Continue() {
  VenomCommon::Continue();
  for (const auto& module : *_healerModules) module->HealFactor = 1;
}

void VenomHealer::OnDie() {
  VenomCommon::OnDie();
  ClearHealerModules();
}

void VenomHealer::OnTargetStay(engine::GameObject* go) {
  VenomCommon* venom = go ? go->GetComponent<VenomCommon>() : nullptr;
  if (!venom || static_cast<int>(_healerModules->size()) >= _maxHealCount) return;
  // Only a damaged virus qualifies: one with 40 hits left of 50 can be linked, one with 50 of 50
  // cannot.
  if (dynamic_cast<VenomHealer*>(venom) || venom->GetIsFullHitCount() || venom->GetIsDie()) return;
  // A frozen virus is not linked until it thaws.
  if (venom->GetSlowDownSpeed() == 0 || LinkTo(*venom)) return;
  auto& module =
      _healerModules->emplace_back(std::make_unique<HealerModule>(*this, *venom, LineTran.Get(), kHealRating));
  // A link made while paused waits for the battle like the others.
  if (_isPaused) module->HealFactor = 0;
}

void VenomHealer::OnRemoveTarget(engine::GameObject* go) {
  const VenomCommon* venom = go ? go->GetComponent<VenomCommon>() : nullptr;
  // A virus that was never linked gives null here, which RemoveTargetHealer ignores.
  if (venom) RemoveTargetHealer(LinkTo(*venom));
}

void VenomHealer::RemoveTargetHealer(HealerModule* healer) {
  if (!healer) return;
  auto it = std::ranges::find_if(*_healerModules, [healer](const auto& module) { return module.get() == healer; });
  if (it != _healerModules->end()) _healerModules->erase(it);  // a link ends with its module
}

void VenomHealer::StartHealing() {
  // Runs from the back because a removal shifts later entries down. With links A, B and C, erasing
  // B puts C in slot 1, and C has already been checked; a forward walk would skip it. Ending links
  // before the second loop keeps finished targets from getting another step.
  for (size_t i = _healerModules->size(); i-- > 0;) {
    HealerModule* module = (*_healerModules)[i].get();
    if (module->GetIsTargetFullHitCount() || module->GetIsTargetDie() || module->GetIsTargetFrozen()) {
      RemoveTargetHealer(module);
    }
  }
  const float deltaTime = world().time().deltaTime;
  for (const auto& module : *_healerModules) module->Step(deltaTime);
}

void VenomHealer::ClearHealerModules() { _healerModules->clear(); }

HealerModule* VenomHealer::LinkTo(const VenomCommon& target) const {
  for (const auto& module : *_healerModules) {
    if (module->Target.Get() == &target) return module.get();
  }
  return nullptr;
}

}  // namespace drovelGame
