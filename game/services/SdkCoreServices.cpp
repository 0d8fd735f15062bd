/*
 * Answers the id query from the shared SdkUtils instance and passes view reports straight on to
 * GameAnalysisData.
 */
#include "game/services/SdkCoreServices.h"

#include "game/services/GameAnalysisData.h"
#include "game/services/SdkUtils.h"

namespace drovelGame {

std::string SdkCoreServices::GetGaID() { return SdkUtils::Instance().GetGaID(); }

void SdkCoreServices::ClickAndShowView(const std::string& viewName) { GameAnalysisData::ClickAndShowView(viewName); }

}  // namespace drovelGame
