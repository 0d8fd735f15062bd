#pragma once

#include "engine/core/Object.h"
#include "game/core/UIView.h"
#include "game/screens/backdrop/BackgroundMediatorBase.h"

#include <array>
#include <string>

namespace engine {
class RawImage;
class RectTransform;
}  // namespace engine

namespace drovelGame {

// The backdrop of one still picture per background, on the lowest layer.
class OldBackgroundView : public UIView {
 public:
  void OnLoad() override;
  void OnInit() override;
  void OnRemove() override;

  std::array<engine::Ref<engine::RectTransform>, 1> TranBgs;  // "TranBg0"
  engine::Ref<engine::RawImage> RImgBg;                       // the picture on TranBgs[0]
};

// Shows the current level's picture, zoomed by the base's rules on its one layer.
class OldBackgroundViewMediator : public BackgroundMediatorBase {
 public:
  OldBackgroundViewMediator(std::string name, const OldBackgroundView& view);

  int curID() const { return _curID; }

 protected:
  void OnBgInit() override;
  void ShowLevel() override;
  void ShowTest(int index) override;
  engine::RectTransform* ZoomLayer() const override;

 private:
  // Shows picture `index` of the backgrounds (0-based); a missing picture leaves the image empty.
  void ShowTexture(int index);

  std::array<engine::Ref<engine::RectTransform>, 1> tranBgs_;
  engine::Ref<engine::RawImage> rImgBg_;
  int _curID = 0;
};

}  // namespace drovelGame
