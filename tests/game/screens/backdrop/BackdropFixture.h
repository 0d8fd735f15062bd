#pragma once

#include "engine/core/Resources.h"
#include "TestPaths.h"
#include "engine/mvc/Body.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ApplicationFacade.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/Views.h"
#include "game/core/config/GameJson.h"
#include "tests/game/screens/ScreensFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace drovelGame::testing {

// A backdrop view V registered as "BACKGROUND_VIEW" over the layers, with a Level table whose rows
// carry the given background numbers. The small scroller templates of tests/fixtures/backdrop are
// found before the game's assets.
template <class V>
class BackdropFixture : public ScreenFixture<V> {
 protected:
  BackdropFixture() : ScreenFixture<V>(Views::BACKGROUND_VIEW), previousRoots_(engine::Resources::Roots()) {
    GameJson::Instance().Reset();
    RegisterGameComponents();
    std::vector<std::string> roots{std::string(TEST_FIXTURE_DIR) + "/backdrop"};
    roots.insert(roots.end(), previousRoots_.begin(), previousRoots_.end());
    engine::Resources::SetRoots(std::move(roots));
  }
  ~BackdropFixture() override {
    GameJson::Instance().Reset();
    engine::Resources::SetRoots(previousRoots_);
  }

  static void Levels(const std::vector<int>& bgIds) {
    std::vector<LevelStruct> rows(bgIds.size());
    for (size_t i = 0; i < bgIds.size(); ++i) rows[i].BgID = bgIds[i];
    GameJson::Instance().LevelJson.Assign(std::move(rows));
  }
  static void Send(const std::string& name, engine::mvc::Body body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  // Start-up's show of the backdrop.
  V& Start() {
    this->views().ShowView(Views::BACKGROUND_VIEW, Mediators::BG_INIT);
    return *this->view();
  }
  static float Scale(const engine::RectTransform& layer) { return layer.transform().localScale().x; }

 private:
  std::vector<std::string> previousRoots_;
};

}  // namespace drovelGame::testing
