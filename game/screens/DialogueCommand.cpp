/*
 * Turns the level-start and level-result checks into at most one NPC line each. A check walks its
 * half of the table, TakeRow decides whether a matching row is due, and SetDialogue opens the view
 * and sends the line. The start action is either handed to that line or run at once.
 */
#include "game/screens/DialogueCommand.h"

#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/config/GameJson.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageManager.h"
#include "game/screens/DialogueView.h"

#include <vector>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

const std::vector<NpcLevelStruct>& Rows() { return GameJson::Instance().NpcLevelStruct.Rows(); }

}  // namespace

void DialogueCommand::Execute(const engine::mvc::Notification& notification) {
  if (notification.GetName() == Commands::DIALOGUE_CHECK_START) {
    CheckStart(notification.BodyAction());
  } else if (notification.GetName() == Commands::DIALOGUE_CHECK_RESULT) {
    CheckResult();
  }
}

void DialogueCommand::CheckStart(std::function<void()> start) {
  const std::vector<NpcLevelStruct>& rows = Rows();
  for (size_t i = 0; i < rows.size(); i += 2) {
    if (rows[i].Level != GD::ActualLevel()) continue;
    // A matching row that is not due does not end the search; a later row for the same level may
    // still be shown.
    if (TakeRow(rows[i])) {
      SetDialogue(rows[i], std::move(start));
      return;
    }
  }
  // No line took the action, so it runs now; otherwise the start would be lost.
  if (start) start();
}

void DialogueCommand::CheckResult() {
  const std::vector<NpcLevelStruct>& rows = Rows();
  // A row with Level 5 matches once ActualLevel is 6.
  for (size_t i = 1; i < rows.size(); i += 2) {
    // The level just passed: ActualLevel already counts the next one.
    if (rows[i].Level + 1 != GD::ActualLevel()) continue;
    if (TakeRow(rows[i])) {
      SetDialogue(rows[i], {});
      return;
    }
  }
}

bool DialogueCommand::TakeRow(const NpcLevelStruct& row) {
  if (row.Repeat == 1) return true;
  // Without NpcData nothing could be remembered, so a once-only row is then held back.
  if (row.Repeat != 0 || !GD::NpcData || GD::NpcData->Contains(row.ID)) return false;
  GD::NpcData->SaveNpcLevelID(row.ID);
  return true;
}

void DialogueCommand::SetDialogue(const NpcLevelStruct& row, std::function<void()> action) {
  // The view comes first, because the mediator that receives the line is registered when that view
  // initialises.
  UIViewManager::Instance().ShowView(Views::DIALOGUE_VIEW);
  DialogueVO line;
  line.npcID = row.NpcID;
  line.content = LanguageManager::Instance().GetLanguage().GetTxt(row.LanguageID);
  // The table's number is cast unchecked, so it has to be one of DialogueType's values, 0 to 2.
  line.type = static_cast<DialogueType>(row.LocationType);
  line.moveSpeed = 0.5f;
  line.callback = std::move(action);
  ApplicationFacade::Instance().SendNotification(Mediators::SHOW_DIALOGUE,
                                                 engine::mvc::Body::Record(std::vector<DialogueVO>{line}));
}

}  // namespace drovelGame
