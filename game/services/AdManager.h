#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/Singleton.h"
#include "game/services/AdAction.h"
#include "game/services/AdArgs.h"
#include "game/services/AdBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AdsService;
}

namespace drovelGame {

// The one object through which the screens ask for an ad. The live ad is the rewarded video of the
// engine's ads service; beside it sits a layer for an ad SDK backend that the game does not start.
class AdManager : public Singleton<AdManager> {
 public:
  using Completion = std::function<void(bool)>;

  static constexpr int TYPE_PELMO_ANDROID = 0;
  static constexpr int TYPE_PELMO_IOS = 1;
  static constexpr int TYPE_PELMO_ANDROID_SIMPLETON = 2;
  static constexpr const char* AD_INTERSTITIAL = "7d1c2b9e-5f3a-4e8b-9a6d-1c0f7e2b4a53";

  // The engine's ads service the rewarded videos come from: the executable (or a test) sets it
  // before the first use and clears it before the service goes. Without one no video is ever ready.
  static void UseService(engine::AdsService* service) { service_ = service; }

  bool isDebug = false;
  bool isTest = false;
  std::string androidId = "7816452";
  std::string iosId = "7816453";
  std::string rewardedVideoZone;
  // Result hook of the ShowRewardedAds without a callback of its own.
  std::function<void()> onAdResult;

  // Every offer may be shown: the answer is always true.
  virtual bool IsLoad(const std::string& id, const std::string& path);
  // A rewarded video whatever the placement and tag; see ShowRewardedAds.
  virtual void ShowVideo(const std::string& id, const std::string& scene, Completion onComplete);
  // The same, with the result dropped once `owner` is gone, so that it never reaches a caller that
  // no longer exists.
  void ShowVideo(const std::string& id, const std::string& scene, Completion onComplete, const engine::Object& owner);
  // When a video is ready it is shown and `callback` later runs once, on the main thread, with true
  // only when it was watched to the end; when none is ready it never runs. A result that comes
  // after this manager is gone is dropped.
  virtual void ShowRewardedAds(Completion callback);
  void ShowRewardedAds();
  bool GetRewardedAdsReady();

  void ShowInterstitial(const std::string& id, const std::string& scene, Completion onComplete);
  // The next show of the placement answers `callback`, when the placement has a sink. Each show
  // answers one request, the oldest of its placement.
  void OnComplete(const std::string& id, Completion callback);
  void LoadInterstitial(const std::string& id);
  void LoadBanner(const std::string& id);
  void ShowBanner(const std::string& id, const std::string& scene);
  void LoadVideo(const std::string& id) { (void)id; }

  void InitSdk(const std::string& appKey, const std::string& appSecret, const std::string& appChannel,
               const std::string& umKey);
  template <class T>
  void InitBanner(const std::vector<std::string>& ids) {
    InitKind<T>(ids, &AdArgs::BannerIDs, &AdArgs::BannerEvent);
  }
  template <class T>
  void InitInterstitial(const std::vector<std::string>& ids) {
    InitKind<T>(ids, &AdArgs::InterstitialIDs, &AdArgs::InterstitialEvent);
  }
  template <class T>
  void InitVideo(const std::vector<std::string>& ids) {
    InitKind<T>(ids, &AdArgs::VideoIDs, &AdArgs::VideoEvent);
  }
  // One new sink of class T for all the ids not yet mapped; an id mapped before keeps its sink.
  template <class T>
  std::shared_ptr<T> CreateAdAction(const std::vector<std::string>& ids) {
    std::shared_ptr<T> sink = AdAction::Create<T>();
    Adopt(sink, ids);
    return sink;
  }
  // Makes and starts the backend of the type; a type without a backend leaves none, and so does an
  // empty ad secret (said in the log).
  void CreateSDK(int type);
  // The whole set-up of a backend of the type with the game's keys and placements: the record, the
  // banner, interstitial and video sinks, then the backend. The game on the desktop starts none
  // unless told to.
  void StartSdk(int type);

  AdBase* advertisement() const { return _advertisement.get(); }
  const AdArgs* adArgs() const { return _adArgs.get(); }
  // The sink of a placement, or null.
  AdAction* ActionFor(const std::string& id) const;

 protected:
  AdManager();

 private:
  template <class T>
  void InitKind(const std::vector<std::string>& ids, std::vector<std::string> AdArgs::*idsField,
                std::shared_ptr<AdEventListen> AdArgs::*eventField) {
    if (!_adArgs) {
      engine::log::Error("AdArgs参数为空,请先执行InitSdkID");
      return;
    }
    (*_adArgs).*idsField = ids;
    (*_adArgs).*eventField = CreateAdAction<T>(ids)->Adevent();
  }
  void Adopt(std::shared_ptr<AdAction> sink, const std::vector<std::string>& ids);
  // The backend, or null after a warning naming the operation that needed it.
  AdBase* Backend(const char* operation) const;

  static inline engine::AdsService* service_ = nullptr;

  std::unique_ptr<AdBase> _advertisement;
  std::unique_ptr<AdArgs> _adArgs;
  std::map<std::string, std::shared_ptr<AdAction>> _AdAction;
  // Every sink made, mapped or not: their event sets may be in the backend's hands.
  std::vector<std::shared_ptr<AdAction>> sinks_;
  // Pending results hold it weakly and are dropped once the manager is gone.
  std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

}  // namespace drovelGame
