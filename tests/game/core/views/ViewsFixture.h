#pragma once

#include "engine/core/Log.h"
#include "BuildPaths.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/mvc/Mediator.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Singleton.h"
#include "game/core/UIView.h"
#include "game/core/UIViewManager.h"
#include "tests/game/GameFixture.h"
#include "tests/game/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace drovelGame::testing {

// Writes one line per notification of the names it lists, with whether the watched view was shown
// at that moment.
inline std::unique_ptr<NotificationRecorder> WatchNotifications(std::string name, std::vector<std::string> names,
                                                                std::vector<std::string>& lines,
                                                                const UIView* watched = nullptr) {
  return RecordNotifications(std::move(name), std::move(names),
                             [&lines, watched](const engine::mvc::Notification& notification) {
                               lines.push_back(notification.GetName() + (watched && watched->IsShow() ? " shown" : ""));
                             });
}

// A screen built the way every screen is: its template under layer 80 on the first show, then its
// panel bound and its mediator "TEST" registered. It hides at once, 0.3 s later (as the home
// screen does after its out animation) or with the base scale-out of its panel.
class TestView : public UIView {
 public:
  enum class HideKind { AtOnce, Later, ScaleOut };

  TestView(std::vector<std::string>& lines, std::string path = "GameUI/TestView/ui_testview")
      : lines_(lines), path_(std::move(path)) {}

  HideKind hideKind = HideKind::AtOnce;
  int loads = 0, inits = 0, registers = 0;
  engine::Transform* panel = nullptr;

  void OnRegister() override { ++registers; }
  void OnLoad() override {
    UIView::OnLoad();
    ++loads;
    CreateView(path_, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORT));
  }
  void OnInit() override {
    UIView::OnInit();
    ++inits;
    panel = Root()->transform().Find("Panel");
    ApplicationFacade::Instance().RegisterMediator(
        WatchNotifications("TEST", std::vector<std::string>{"TEST_INIT"}, lines_, this));
  }
  void OnShow(Callback callback) override {
    UIView::OnShow(std::move(callback));
    if (hideKind == HideKind::ScaleOut && panel) Show(*panel, {1, 1, 1});
  }
  void OnHide(Callback callback) override {
    switch (hideKind) {
      case HideKind::AtOnce:
        UIView::OnHide(std::move(callback));
        break;
      case HideKind::Later:
        HideLater(0.3f, std::move(callback));
        break;
      case HideKind::ScaleOut:
        if (panel) Hide(*panel, std::move(callback));
        break;
    }
  }

 private:
  std::vector<std::string>& lines_;
  std::string path_;
};

// A fresh view manager and facade in a scene with nothing in it; the screen templates of the tests
// are found before the game's assets.
class ViewsFixture : public GameFixture {
 protected:
  ViewsFixture() : previousRoots_(engine::Resources::Roots()) {
    std::vector<std::string> roots{
        (std::filesystem::path(QUELLMARK_ASSET_DIR).parent_path() / "tests/game/core/views/fixtures").string()};
    roots.insert(roots.end(), previousRoots_.begin(), previousRoots_.end());
    engine::Resources::SetRoots(std::move(roots));
  }
  ~ViewsFixture() override { engine::Resources::SetRoots(previousRoots_); }

  UIViewManager& views() { return UIViewManager::Instance(); }
  // Lines of the notifications `names`, sent to a mediator that watches `watched`.
  void Watch(std::vector<std::string> names, const UIView* watched = nullptr) {
    ApplicationFacade::Instance().RegisterMediator(WatchNotifications("WATCH", std::move(names), lines, watched));
  }
  int CountRoots(const std::string& name) const {
    int count = 0;
    for (const auto& root : world.roots()) count += root->name() == name ? 1 : 0;
    return count;
  }

  std::vector<std::string> previousRoots_;
  engine::log::Capture log;
  std::vector<std::string> lines;
};

}  // namespace drovelGame::testing
