#pragma once

#include "engine/mvc/Facade.h"
#include "game/core/Singleton.h"

namespace drovelGame {

// The game's one facade: the proxies "GAMING", "MAIN", "PROPERTY" and the command bindings, made
// on its first use (at the latest when the view manager is made at start-up). The proxies and
// commands belong to the subsystems above the ground floor, so the start-up wiring hands over the
// function that registers them (UseBindings) before the facade is first used.
class ApplicationFacade : public engine::mvc::Facade, public Singleton<ApplicationFacade> {
 public:
  using Bindings = void (*)(ApplicationFacade& facade);
  // Registers the proxies and commands of every facade made from now on; null: none.
  static void UseBindings(Bindings bindings) { bindings_ = bindings; }

 protected:
  ApplicationFacade();

 private:
  static inline Bindings bindings_ = nullptr;
};

}  // namespace drovelGame
