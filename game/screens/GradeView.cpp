/*
 * Runs a rating prompt with a star page and a text page. Choosing stars stores the count, and
 * Confirm either turns to the text page or finishes, depending on that count. Confirm and Decline
 * both finish through Close, then store their own outcome and report it to the analytics.
 */
#include "game/screens/GradeView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageConfig.h"
#include "game/services/AppUrl.h"
#include "game/services/GameAnalysisData.h"

#include <fmt/format.h>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

// The component T on the object at `path` below `root`, or null.
template <class T>
T* Bind(engine::GameObject* root, const std::string& path) {
  if (!root) return nullptr;
  engine::Transform* found = root->transform().Find(path);
  return found ? found->gameObject().GetComponent<T>() : nullptr;
}

engine::GameObject* BindObject(engine::GameObject* root, const std::string& path) {
  engine::Transform* found = root ? root->transform().Find(path) : nullptr;
  return found ? &found->gameObject() : nullptr;
}

}  // namespace

void GradeView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::GRADE_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORTEST));
}

void GradeView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  tranStar = BindObject(root, "tranStar");
  tranContent = BindObject(root, "tranContent");
  btnExit = Bind<engine::Button>(root, "btnCancel");
  btnConfirm = Bind<engine::Button>(root, "btnSubmit");
  txtExit = Bind<engine::Text>(root, "btnCancel/txt");
  txtConfirm = Bind<engine::Text>(root, "btnSubmit/txt");
  // Object names count from 1 and the lists from 0, so btn1 lands in slot 0. A button that is not
  // found still takes a slot as an empty ref, which keeps both lists aligned with the star
  // numbers.
  for (int n = 1; n <= kStarCount; ++n) {
    const std::string path = fmt::format("stars/starBtn/btn{}", n);
    btnStars.emplace_back(Bind<engine::Button>(tranStar.Get(), path));
    imgStars.emplace_back(Bind<engine::Image>(tranStar.Get(), path + "/star"));
  }
  txtContent = Bind<engine::Text>(tranContent.Get(), "inputContent/inputText");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<GradeViewMediator>(Mediators::GRADE, *this));
}

GradeViewMediator::GradeViewMediator(std::string name, const GradeView& view)
    : Mediator(std::move(name)), view_(view) {}

GradeViewMediator::~GradeViewMediator() { listeners_.Clear(); }

void GradeViewMediator::OnRegister() {
  for (int i = 0; i < static_cast<int>(view_.btnStars.size()); ++i) {
    // The index is captured by value, so each button keeps its own number after the loop moves on.
    listeners_.Listen(view_.btnStars[i], [this, i] { ChooseStars(i); });
  }
  listeners_.Listen(view_.btnConfirm, [this] { Confirm(); });
  listeners_.Listen(view_.btnExit, [this] { Decline(); });
  if (engine::Text* text = view_.txtExit.Get()) text->SetText(LanguageConfig::NO_THANKS);
  if (engine::Text* text = view_.txtConfirm.Get()) text->SetText(LanguageConfig::LUCKYDRAW_CONFIRM);
}

void GradeViewMediator::OnRemove() { listeners_.Clear(); }

// Takes a zero-based position and stores a count: i of 2 lights the images 0 to 2 and sets _index
// to 3.
void GradeViewMediator::ChooseStars(int i) {
  for (int n = 0; n < static_cast<int>(view_.imgStars.size()); ++n) {
    if (engine::Image* star = view_.imgStars[n].Get()) star->gameObject().SetActive(n <= i);
  }
  _index = i + 1;
}

void GradeViewMediator::Confirm() {
  // With five star buttons the limit is 4: one to three stars turn to the text page, four or five
  // finish at once and open the link. Clearing _isStarView lets the second press get past this
  // test.
  if (_isStarView && _index < static_cast<int>(view_.btnStars.size()) - 1) {
    _isStarView = false;
    if (engine::GameObject* page = view_.tranStar.Get()) page->SetActive(false);
    if (engine::GameObject* page = view_.tranContent.Get()) page->SetActive(true);
    return;
  }
  // The prompt's state and the rating are stored together.
  PlayerPrefs::Transaction transaction;
  Close();
  std::string typed;
  if (_isStarView) {
    AppUrl::Open(GD::GARDE_URL);
  } else if (engine::Text* text = view_.txtContent.Get()) {
    // The text is read only on the text page; a rating finished on the star page reports an empty
    // string.
    typed = text->text();
  }
  GD::IsEvaluate = 1;
  GD::SetIsEvaluate();
  GameAnalysisData::UserEvaluation(1, _index, typed);
}

// A refusal is stored with the level at which it was made, and reported with 0 stars and no text.
void GradeViewMediator::Decline() {
  PlayerPrefs::Transaction transaction;
  Close();
  GD::ActualLevelReject = GD::ActualLevel();
  GD::SetActualLevelReject();
  GameAnalysisData::UserEvaluation(0, 0, "");
}

// The shared end of both answers, so the grade state becomes 1 whether the player rated or
// refused. Turning to the text page does not come through here.
void GradeViewMediator::Close() {
  GD::SetGradeState(1);
  UIViewManager::Instance().HideView(Views::GRADE_VIEW);
}

}  // namespace drovelGame
