#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/util/Event.h"
#include "game/core/UIView.h"
#include "game/screens/ScreenWidgets.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace drovelGame {

// The widgets of the rating prompt, held weakly: they go with the scene.
struct GradeWidgets {
  engine::Ref<engine::GameObject> tranStar;
  engine::Ref<engine::GameObject> tranContent;
  engine::Ref<engine::Button> btnExit;
  engine::Ref<engine::Button> btnConfirm;
  std::vector<engine::Ref<engine::Button>> btnStars;
  std::vector<engine::Ref<engine::Image>> imgStars;  // the lit star of each button
  engine::Ref<engine::Text> txtContent;              // what was typed into the feedback field
  engine::Ref<engine::Text> txtExit;
  engine::Ref<engine::Text> txtConfirm;
};

// The rating prompt: a star page and, for fewer than four stars, a feedback page.
class GradeView : public UIView, public GradeWidgets {
 public:
  static constexpr int kStarCount = 5;

  void OnLoad() override;
  void OnInit() override;
};

// Chooses the stars and answers the prompt. Its page and stars stay as they were between showings.
class GradeViewMediator : public engine::mvc::Mediator {
 public:
  GradeViewMediator(std::string name, const GradeView& view);
  ~GradeViewMediator() override;

  // Wires the controls and sets the static texts.
  void OnRegister() override;
  void OnRemove() override;

  // Star button i (0..4): stars 0..i lit.
  void ChooseStars(int i);
  // "btnSubmit": to the feedback page for fewer than four stars, else the prompt is answered.
  void Confirm();
  // "btnCancel": skips the prompt at this level.
  void Decline();

  int index() const { return _index; }
  bool isStarView() const { return _isStarView; }

 private:
  void Close();

  GradeWidgets view_;
  int _index = 5;
  bool _isStarView = true;
  screens::ButtonListeners listeners_;
};

}  // namespace drovelGame
