#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectLink.h"

namespace engine {

class ComponentRegistry;

// Clips the widgets below it to its own rectangle: outside it they are not drawn and take no
// touches (a scroll list's viewport).
class RectMask : public Component {
 public:
  static void Register(ComponentRegistry& registry);
  void Awake() override;

 private:
  RectLink<RectMask> link_;
};

}  // namespace engine
