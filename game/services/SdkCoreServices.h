#pragma once

#include "game/core/CoreServices.h"

#include <string>

namespace drovelGame {

// The ground floor's services answered by the SDK and the analytics: the advertising id from
// SdkUtils, shown views reported through GameAnalysisData, the snapshot from the Android side. Stateless, so one static
// serves.
class SdkCoreServices final : public CoreServices {
 public:
  std::string GetGaID() override;
  void ClickAndShowView(const std::string& viewName) override;
  std::string GetReloadData() override;
};

}  // namespace drovelGame
