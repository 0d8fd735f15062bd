#pragma once

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace drovelGame::testing {

// The view manager with its layers in an empty scene, the player state on a fresh store, and one
// screen of type V registered under `name`.
template <class V>
class ScreenFixture : public GameFixture {
 protected:
  explicit ScreenFixture(std::string name) : name_(std::move(name)) {
    views().Init();
    views().RegisterView(name_, std::make_unique<V>());
  }

  static UIViewManager& views() { return UIViewManager::Instance(); }
  V& Show() {
    views().ShowView(name_);
    return *views().GetView<V>(name_);
  }
  V* view() { return views().GetView<V>(name_); }
  template <class M>
  static M* Mediator(const std::string& name) {
    return ApplicationFacade::Instance().RetrieveMediatorAs<M>(name);
  }
  engine::log::Capture log;

 private:
  std::string name_;
};

}  // namespace drovelGame::testing
