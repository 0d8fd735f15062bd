#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/venom/EventHealerScannerProcessTarget.h"
#include "game/battle/venom/EventHealerScannerRemoveTarget.h"
#include "game/battle/venom/EventHealerScannerTargetStay.h"

#include <array>
#include <vector>

namespace engine {
class Collider;
class ComponentRegistry;
class GameObject;
}  // namespace engine

namespace drovelGame {

class VenomCommon;

// What a virus senses around it: after every frame's updates it finds the colliders of the scanned
// layers within its radius and reports each one inside ("stay", at every processed scan), each
// one that has left since ("remove", once) and then the frame itself ("process", every frame).
// An empty field is processed once, so "remove" comes on the first empty frame only. A frozen
// virus senses nothing: everything it held leaves at once.
class VenomScanner : public engine::Component {
 public:
  // Template fields: "Radius", "ScanLayers" (a layer mask), "delay" (least seconds between scans).
  static void Register(engine::ComponentRegistry& registry);

  static constexpr size_t kMaxResults = 25;

  VenomScanner() = default;
  // A copy scans the same circle, with listeners and findings of its own.
  VenomScanner(const VenomScanner& other)
      : Component(other), Radius(other.Radius), ScanLayers(other.ScanLayers), _delay(other._delay) {}

  float Radius = 1;
  int ScanLayers = 0;
  EventHealerScannerTargetStay EventOnTargetStay;
  EventHealerScannerRemoveTarget EventOnRemoveTarget;
  EventHealerScannerProcessTarget EventOnProcessTarget;

  // One virus's listeners on the three events, removed together; an empty listener is left out.
  struct Listeners {
    engine::Event<>::Id stay = 0, remove = 0, process = 0;
  };
  Listeners Listen(EventHealerScannerTargetStay::Listener onStay, EventHealerScannerRemoveTarget::Listener onRemove,
                   EventHealerScannerProcessTarget::Listener onProcess = {});
  void Unlisten(const Listeners& listeners);

  void Awake() override;
  void LateUpdate() override;
  // A scanner's findings belong to one life of its virus.
  void OnDisable() override;

 private:
  // The world position of the circle's centre.
  engine::Vec2 Center() const;
  // The virus is frozen: it holds on to nothing.
  bool IsSuspended() const;
  void ProcessTargets(int found);

  std::array<engine::Collider*, kMaxResults> _scannerResults{};
  std::vector<engine::Ref<engine::GameObject>> _venomObjects;
  std::vector<engine::Ref<engine::GameObject>> _cacheVenomObjects;
  std::vector<engine::Ref<engine::GameObject>> _spareObjects;  // room for the next scan's findings
  float _tempSinceTime = 0;
  float _delay = 0;
  bool _isUpdate = false;
  engine::Ref<VenomCommon> _venom;
};

}  // namespace drovelGame
