/*
 * Keeps the first-greeting flag in step with PlayerPrefs and sends the greeting as a tip that
 * closes the story view when it ends.
 */
#include "game/screens/DialogueManager.h"

#include "game/core/ApplicationFacade.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageConfig.h"
#include "game/screens/DialogueView.h"

namespace drovelGame {

// A player with no stored value gets 0, which counts as not greeted yet.
void DialogueManager::InitShowFirshNpc() { ShowFirstNpc = PlayerPrefs::GetInt(KEY_SHOW_FIRST_NPC, 0); }

void DialogueManager::SetShowFirstNpc() {
  ShowFirstNpc = 1;
  PlayerPrefs::SetInt(KEY_SHOW_FIRST_NPC, ShowFirstNpc);
}

void DialogueManager::ShowFirstNpcTip() {
  UIViewManager::Instance().ShowView(Views::DIALOGUE_VIEW);
  DialogueVO line;
  line.npcID = 0;
  line.type = DialogueType::GameTip;
  line.content = LanguageConfig::level_start_npc;
  line.firstClickStart = true;
  line.callback = [] { UIViewManager::Instance().HideView(Views::STORY_VIEW); };
  // A tip travels as a single DialogueVO, not as the array that SHOW_DIALOGUE expects.
  ApplicationFacade::Instance().SendNotification(Mediators::SHOW_DIALOGUE_TIP, engine::mvc::Body::Record(line));
}

}  // namespace drovelGame
