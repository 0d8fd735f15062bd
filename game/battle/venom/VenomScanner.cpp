#include "game/battle/venom/VenomScanner.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/venom/VenomCommon.h"

#include <algorithm>
#include <span>
#include <utility>

namespace drovelGame {

void VenomScanner::Register(engine::ComponentRegistry& registry) {
  registry.Register<VenomScanner>("VenomScanner")
      .Field("Radius", &VenomScanner::Radius)
      .Field("ScanLayers", &VenomScanner::ScanLayers)
      .Field("delay", &VenomScanner::_delay);
}

VenomScanner::Listeners VenomScanner::Listen(EventHealerScannerTargetStay::Listener onStay,
                                             EventHealerScannerRemoveTarget::Listener onRemove,
                                             EventHealerScannerProcessTarget::Listener onProcess) {
  return {EventOnTargetStay.Add(std::move(onStay)), EventOnRemoveTarget.Add(std::move(onRemove)),
          EventOnProcessTarget.Add(std::move(onProcess))};
}

void VenomScanner::Unlisten(const Listeners& listeners) {
  EventOnTargetStay.Remove(listeners.stay);
  EventOnRemoveTarget.Remove(listeners.remove);
  EventOnProcessTarget.Remove(listeners.process);
}

void VenomScanner::Awake() { _venom = gameObject().GetComponentInParent<VenomCommon>(); }

void VenomScanner::LateUpdate() {
  _tempSinceTime += world().time().deltaTime;
  if (_tempSinceTime > _delay) {
    int found = 0;
    if (!IsSuspended()) {
      found = world().physics().OverlapCircle(Center(), Radius, ScanLayers, std::span(_scannerResults));
    }
    if (found > 0 || !_isUpdate) ProcessTargets(found);
    _isUpdate = found == 0;
    _tempSinceTime = 0;
  }
  EventOnProcessTarget.Raise();
}

void VenomScanner::OnDisable() {
  _venomObjects.clear();
  _cacheVenomObjects.clear();
  _tempSinceTime = 0;
  _isUpdate = false;
}

engine::Vec2 VenomScanner::Center() const {
  // Worked out through the parent, so that the scanner's own world values are never read: the
  // virus above it moves every frame, and each move marks again the children read since the last.
  const engine::Transform& node = transform();
  const engine::Transform* up = node.parent();
  return (up ? up->TransformPoint(node.localPosition()) : node.localPosition()).xy();
}

bool VenomScanner::IsSuspended() const {
  const VenomCommon* venom = _venom.Get();
  return venom && venom->GetSlowDownSpeed() == 0;
}

void VenomScanner::ProcessTargets(int found) {
  // Listeners may disable this scanner, which empties its lists, or destroy what it found: the
  // walks run over lists of their own, and each finding is tested before it is told. The lists'
  // room is kept from scan to scan.
  std::array<const engine::GameObject*, kMaxResults> here{};
  std::vector<engine::Ref<engine::GameObject>> current = std::exchange(_venomObjects, {});
  current.clear();
  for (size_t i = 0; i < static_cast<size_t>(found); ++i) {
    here[i] = &_scannerResults[i]->gameObject();
    current.emplace_back(&_scannerResults[i]->gameObject());
  }
  const auto foundHere = std::span(here).first(static_cast<size_t>(found));
  std::vector<engine::Ref<engine::GameObject>> previous =
      std::exchange(_cacheVenomObjects, std::exchange(_spareObjects, {}));
  _cacheVenomObjects.clear();
  _cacheVenomObjects.reserve(current.size());
  for (const auto& object : previous) {
    engine::GameObject* left = object.Get();
    if (left && std::ranges::find(foundHere, left) == foundHere.end()) EventOnRemoveTarget.Raise(left);
  }
  for (auto& object : current) {
    if (!object) continue;  // destroyed by a listener of an earlier one
    EventOnTargetStay.Raise(object.Get());
    _cacheVenomObjects.push_back(std::move(object));
  }
  previous.clear();
  current.clear();
  _spareObjects = std::move(previous);
  _venomObjects = std::move(current);
}

}  // namespace drovelGame
