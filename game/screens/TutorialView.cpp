/*
 * Draws the tutorial overlay and moves the tutorial on as the player presses. The view finds the
 * widgets and hands them to the mediator, which reacts to three notifications: one opens the
 * how-to-play panel, two point at a button of the upgrade panel. A pointed-at button is hidden and
 * replaced by a clone under the overlay's root. Pressing the clone raises the real button's click,
 * puts that button back and then runs the step's continuation. copy_ and original_ are set
 * together and mark a step in progress.
 */
#include "game/screens/TutorialView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageConfig.h"
#include "game/screens/DialogueView.h"
#include "game/screens/ScreenWidgets.h"

namespace drovelGame {
namespace {

using GD = GameGlobalData;
using screens::Find;
using screens::FindObject;
using screens::SetActive;
using screens::SetText;

// Lets a widget that is already gone pass on as null instead of being dereferenced.
engine::GameObject* ObjectOf(const engine::Component* component) {
  return component ? &component->gameObject() : nullptr;
}

}  // namespace

void TutorialView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::TUTORIAL_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORTEST));
}

void TutorialView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  rectTranBg = FindObject(root, "ImgBg");
  rectTranFinger = Find<engine::RectTransform>(root, "TranFinger");
  rectTranFingerRow = Find<engine::RectTransform>(root, "TranFinger2");
  rectTranTip = Find<engine::RectTransform>(root, "ImgTip");
  engine::GameObject* panel = FindObject(root, "TranGamingTip");
  tranGamingTip = panel;
  tranPlane = FindObject(panel, "ImgMark/ImgPlane");
  txtTip = Find<engine::Text>(root, "ImgTip/TxtTip");
  btnComfirn = Find<engine::Button>(panel, "BtnComfirn");
  // The mediator takes its own copy of the widget references, so they must all be looked up before
  // this.
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<TutorialViewMediator>(Mediators::TUTORIAL, *this, engine::Ref<engine::GameObject>(root)));
}

TutorialViewMediator::TutorialViewMediator(std::string name, const TutorialWidgets& view,
                                           const engine::Ref<engine::GameObject>& root)
    : Mediator(std::move(name)), view_(view), root_(root) {}

// Puts a hidden original button back if the mediator goes in the middle of a step. After OnRemove
// both references are empty and this second call changes nothing.
TutorialViewMediator::~TutorialViewMediator() { DropCopy(); }

std::vector<std::string> TutorialViewMediator::ListNotificationInterests() const {
  return {Mediators::TUTORIAL_GAMING_TIP, Mediators::TUTORIAL_OPEN_UPGAREDVIEW, Mediators::TUTORIAL_UPGARED_POWER};
}

void TutorialViewMediator::OnRegister() {
  listeners_.Listen(view_.btnComfirn, [this] { OnClickComfirn(); });
}

void TutorialViewMediator::OnRemove() {
  listeners_.Clear();
  DropCopy();
}

void TutorialViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  const std::string& name = notification.GetName();
  // Handled ahead of the record check, since this notification is acted on without a TutorialStep.
  if (name == Mediators::TUTORIAL_GAMING_TIP) {
    ShowGamingTip();
    return;
  }
  const TutorialStep* step = notification.BodyRecord<TutorialStep>();
  if (!step || !step->button) return;
  if (name == Mediators::TUTORIAL_OPEN_UPGAREDVIEW) {
    ShowOpenUpGradeView(*step);
  } else if (name == Mediators::TUTORIAL_UPGARED_POWER) {
    ShowUpGradePower(*step);
  }
}

void TutorialViewMediator::ShowGamingTip() {
  // Stored at once: a player who quits before the confirm does not see the panel again.
  GD::SetTutorialStat(1);
  SetActive(view_.rectTranBg.Get(), true);
  SetActive(view_.tranGamingTip.Get(), true);
}

void TutorialViewMediator::OnClickComfirn() {
  ResumeBattle();
  SetActive(view_.tranGamingTip.Get(), false);
  SetActive(view_.rectTranBg.Get(), false);
}

void TutorialViewMediator::ShowOpenUpGradeView(const TutorialStep& step) {
  // A step already on screen is not laid over itself.
  if (copy_) return;
  // The overlay's first show (a restart in the middle of the tutorial) brings the how-to-play
  // panel of its template: it belongs to the first level only.
  SetActive(view_.tranGamingTip.Get(), false);
  SetActive(view_.rectTranBg.Get(), true);
  SetActive(ObjectOf(view_.rectTranTip.Get()), true);
  SetActive(ObjectOf(view_.rectTranFingerRow.Get()), true);
  // The state is set before the command is sent because TutorialCommand chooses its step by it. By
  // then CopyButton has dropped the old copy, so the next step is not turned away by the copy_
  // test.
  engine::GameObject* copy = CopyButton(step, [] {
    // Not stored: a player who quits now starts again at the tab.
    GD::TutorialState = 2;
    ApplicationFacade::Instance().SendNotification(Commands::TUTORIAL_SET_STEP);
  });
  // This is the clone's own child of that name, not the overlay's tip.
  if (copy) SetActive(FindObject(copy, "ImgTip"), true);
  SetText(view_.txtTip, LanguageConfig::TUTORIAL_UPGARDEVIEW);
  const engine::Vec3 p = step.position;
  // Offsets are in world units from the step's position: for a button at (1, 2) the tip goes to
  // (-4.3, 3.5) and the finger to (-3, 2).
  if (engine::RectTransform* tip = view_.rectTranTip.Get()) tip->transform().SetPosition({p.x - 5.3f, p.y + 1.5f, 0});
  if (engine::RectTransform* finger = view_.rectTranFingerRow.Get())
    finger->transform().SetPosition(p + engine::Vec3{-4, 0, 0});
}

void TutorialViewMediator::ShowUpGradePower(const TutorialStep& step) {
  if (copy_) return;
  // Swaps the fingers only. The backdrop and the tip are still up from the tab step, which has to
  // come first because it is what sets state 2.
  SetActive(ObjectOf(view_.rectTranFinger.Get()), true);
  SetActive(ObjectOf(view_.rectTranFingerRow.Get()), false);
  CopyButton(step, [] {
    // State 3 is stored and has no case in TutorialCommand, so no further step follows.
    GD::SetTutorialStat(3);
    UIViewManager::Instance().HideView(Views::TUTORIAL_VIEW);
  });
  SetText(view_.txtTip, LanguageConfig::TUTORIAL_UPGRADE_POWER);
  const engine::Vec3 q = step.position;
  // For a button at (1, 2) the tip goes to (-1.35, 7) and the finger to (1, 4).
  if (engine::RectTransform* tip = view_.rectTranTip.Get()) tip->transform().SetPosition({q.x - 2.35f, q.y + 5, 0});
  if (engine::RectTransform* finger = view_.rectTranFinger.Get())
    finger->transform().SetPosition(q + engine::Vec3{0, 2, 0});
}

engine::GameObject* TutorialViewMediator::CopyButton(const TutorialStep& step, std::function<void()> next) {
  engine::World* world = engine::World::Current();
  engine::Button* original = step.button.Get();
  engine::GameObject* root = root_.Get();
  // Checked before anything changes, so on failure the original button stays visible and copy_
  // stays empty.
  if (!world || !original || !root) return nullptr;
  engine::GameObject* copy = world->Clone(original->gameObject(), &root->transform());
  engine::Button* press = copy ? copy->GetComponent<engine::Button>() : nullptr;
  if (!press) return nullptr;
  if (!copy->activeSelf()) copy->SetActive(true);
  // Placed after the clone has its new parent, so it covers the given spot whatever layout the
  // original sat in.
  copy->transform().SetPosition(step.position);
  copy->transform().SetLocalScale({1, 1, 1});
  // Hidden until DropCopy, so that the button is not seen twice.
  original->gameObject().SetActive(false);
  copy_ = copy;
  original_ = step.button;
  press->onClick.Add([life = std::weak_ptr<char>(life_), this, next = std::move(next)] {
    // An expired token means `this` is gone and must not be read. An empty copy_ means the step is
    // already over, so a repeated click does nothing.
    if (life.expired() || !copy_) return;
    // The order matters: DropCopy clears original_, so the real click comes first, and next()
    // comes last because it may start another step that needs copy_ empty.
    if (engine::Button* button = original_.Get()) button->onClick.Raise();
    DropCopy();
    next();
  });
  return copy;
}

void TutorialViewMediator::DropCopy() {
  if (engine::GameObject* copy = copy_.Get()) {
    // Hidden at once; the object itself goes at the end of the frame, out of its own click.
    copy->SetActive(false);
    if (engine::World* world = engine::World::Current()) world->Destroy(copy);
  }
  copy_ = {};
  // Done even when the copy has already gone, so the upgrade panel gets its button back.
  if (engine::Button* button = original_.Get()) button->gameObject().SetActive(true);
  original_ = {};
}

}  // namespace drovelGame
