#pragma once

#include "engine/platform/AndroidBridge.h"
#include "game/services/AdBase.h"
#include "game/services/Simpleton.h"

#include <memory>

namespace drovelGame {

// The backend over the SDK's simplified API, addressed by placement id. The SDK names the ad type
// of each report ("interest", "reward", anything else a banner), which picks the event set it goes to.
class PelmoSdkAndroidSimpleton : public AdBase {
 public:
  static constexpr const char* INTER = "interest";
  static constexpr const char* VIDEO = "reward";

  // Over the game's bridge to the Java side (SdkUtils), or the one given.
  PelmoSdkAndroidSimpleton();
  explicit PelmoSdkAndroidSimpleton(engine::AndroidBridge& bridge);
  ~PelmoSdkAndroidSimpleton() override;

  void Init(const AdArgs& args) override;
  void ShowBanner(const std::string& id, const std::string& scene) override;
  void ShowInterstitial(const std::string& id, const std::string& scene) override;
  void ShowVideo(const std::string& id, const std::string& scene) override;
  void SetDebug(bool isDebug) override;
  bool IsLoad(const std::string& id) override;

  // Shared with the SDK's threads, which report through it while this backend lives.
  struct Reports;

 private:
  engine::AndroidBridge& bridge_;
  std::shared_ptr<Simpleton> simpleton_;
  std::shared_ptr<Reports> reports_;
};

}  // namespace drovelGame
