/*
 * Routes ad requests two ways: rewarded videos go to the engine's ads service, while banners and
 * interstitials go to the backend that CreateSDK builds. StartSdk stores the keys, sets up the
 * sinks and creates the backend last, because the backend is started from the arguments as they
 * stand at that moment. An interstitial's callback waits in the sink mapped to its placement, and
 * a rewarded video's travels with the request itself.
 */
#include "game/services/AdManager.h"

#include "engine/core/Log.h"
#include "engine/platform/AdsService.h"
#include "game/core/GameGlobalData.h"
#include "game/services/AdBannerAction.h"
#include "game/services/AdInterAction.h"
#include "game/services/AdVideoAction.h"
#include "game/services/PelmoSdkAndroid.h"
#include "game/services/PelmoSdkAndroidSimpleton.h"

#include <memory>
#include <utility>

namespace drovelGame {

AdManager::AdManager() {
  if (service_) {
    service_->Initialize(androidId, false);
  } else {
    engine::log::Warn("AdManager has no ads service: no video will be ready");
  }
}

// Answers true for any placement; GetRewardedAdsReady is the call that asks the service.
bool AdManager::IsLoad(const std::string& id, const std::string& path) {
  (void)id;
  (void)path;
  return true;
}

void AdManager::ShowVideo(const std::string& id, const std::string& scene, Completion onComplete) {
  (void)id;
  (void)scene;
  ShowRewardedAds(std::move(onComplete));
}

void AdManager::ShowVideo(const std::string& id, const std::string& scene, Completion onComplete,
                          const engine::Object& owner) {
  // Stays empty when onComplete is empty, so the later null test still works. A wrapper around an
  // empty function would pass that test and throw when called.
  Completion bound;
  if (onComplete) {
    bound = [life = engine::Ref<const engine::Object>(&owner), onComplete = std::move(onComplete)](bool watched) {
      if (life) onComplete(watched);
    };
  }
  ShowVideo(id, scene, std::move(bound));
}

void AdManager::ShowRewardedAds(Completion callback) {
  engine::log::Info("rewarded video requested");
  // When no video can be shown the callback is dropped without being run, so a caller gets no
  // answer on this path.
  if (!service_ || !service_->IsReady()) {
    engine::log::Info("rewarded video not ready");
    return;
  }
  // Each request answers its own caller, once, however often the service reports.
  auto answered = std::make_shared<bool>(false);
  service_->Show(
      {}, [life = std::weak_ptr<const char>(life_), answered, callback = std::move(callback)](engine::AdResult result) {
        // The flag is shared because a std::function may be copied, and every copy must see the
        // same answer. If Finished is reported twice, the first report runs the callback with true
        // and the second returns here.
        if (life.expired() || *answered) return;
        *answered = true;
        if (callback) callback(result == engine::AdResult::Finished);
      });
}

void AdManager::ShowRewardedAds() {
  // The raw `this` is touched only after the other overload has checked life_. The result is
  // ignored, so onAdResult runs for an unfinished video too.
  ShowRewardedAds([this](bool) {
    if (onAdResult) onAdResult();
  });
}

bool AdManager::GetRewardedAdsReady() {
  rewardedVideoZone = "rewardedVideo";
  if (!service_) return false;
  // Either the named zone or the default one being ready is enough.
  return service_->IsReady(rewardedVideoZone) || service_->IsReady();
}

void AdManager::ShowInterstitial(const std::string& id, const std::string& scene, Completion onComplete) {
  // Test mode answers true at once, before this call returns, and involves no sink or backend.
  if (isTest) {
    if (onComplete) onComplete(true);
    return;
  }
  // Without a backend no show is made, so no request may wait for one.
  AdBase* backend = Backend("ShowInterstitial");
  if (!backend) return;
  // Queued before the show, as the close may be reported from another thread before
  // ShowInterstitial returns and would then find no request to answer.
  OnComplete(id, std::move(onComplete));
  backend->ShowInterstitial(id, scene);
}

void AdManager::OnComplete(const std::string& id, Completion callback) {
  // A placement without a sink has nowhere to queue, so its callback is dropped.
  if (auto found = _AdAction.find(id); found != _AdAction.end()) found->second->onComplete(id, std::move(callback));
}

void AdManager::LoadInterstitial(const std::string& id) {
  if (isTest) return;
  if (AdBase* backend = Backend("LoadInterstitial")) backend->LoadInterstitial(id);
}

void AdManager::LoadBanner(const std::string& id) {
  if (isTest) return;
  if (AdBase* backend = Backend("LoadBanner")) backend->LoadBanner(id);
}

void AdManager::ShowBanner(const std::string& id, const std::string& scene) {
  if (isTest) return;
  if (AdBase* backend = Backend("ShowBanner")) backend->ShowBanner(id, scene);
}

void AdManager::InitSdk(const std::string& appKey, const std::string& appSecret, const std::string& appChannel,
                        const std::string& umKey) {
  // A second call overwrites the four keys and leaves the rest of the record as it was.
  if (!_adArgs) _adArgs = std::make_unique<AdArgs>();
  _adArgs->Appkey = appKey;
  _adArgs->Appsecret = appSecret;
  _adArgs->Appchannel = appChannel;
  _adArgs->UMKey = umKey;
}

void AdManager::Adopt(std::shared_ptr<AdAction> sink, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    // A placement keeps the first sink mapped to it. The sink's other ids are still added.
    if (_AdAction.contains(id)) {
      engine::log::Error("CreateAdAction is contain:{}", id);
      continue;
    }
    _AdAction.emplace(id, sink);
  }
  // The move has to follow the loop, which copies the pointer for each id.
  sinks_.push_back(std::move(sink));
}

AdAction* AdManager::ActionFor(const std::string& id) const {
  const auto found = _AdAction.find(id);
  return found == _AdAction.end() ? nullptr : found->second.get();
}

void AdManager::CreateSDK(int type) {
  if (type != TYPE_PELMO_ANDROID && type != TYPE_PELMO_ANDROID_SIMPLETON) return;
  // A backend without its start-up record starts from an empty one.
  const AdArgs args = _adArgs ? *_adArgs : AdArgs{};
  if (args.Appsecret.empty()) {
    engine::log::Warn("The ad SDK backend stays off: the ad secret is empty (AD_SECRET, see ad-keys.txt)");
    return;
  }
  if (type == TYPE_PELMO_ANDROID_SIMPLETON) {
    _advertisement = std::make_unique<PelmoSdkAndroidSimpleton>();
    // Set before Init, so whatever Init writes under the flag follows isDebug. The other branch
    // sets it afterwards.
    _advertisement->SetDebug(isDebug);
    _advertisement->Init(args);
  } else {
    _advertisement = std::make_unique<PelmoSdkAndroid>();
    _advertisement->Init(args);
    _advertisement->SetDebug(isDebug);
  }
}

void AdManager::StartSdk(int type) {
  InitSdk(GameGlobalData::AD_APPKEY, GameGlobalData::AD_SECRET, GameGlobalData::AD_CHANNEL, GameGlobalData::AD_UMENKEY);
  const std::string banner = GameGlobalData::AD_BANNER;
  // An unset banner id becomes an empty list rather than a list holding an empty id, since a
  // backend takes an empty list to mean that the kind is not set up.
  InitBanner<AdBannerAction>(banner.empty() ? std::vector<std::string>{} : std::vector<std::string>{banner});
  InitInterstitial<AdInterAction>({AD_INTERSTITIAL});
  InitVideo<AdVideoAction>({GameGlobalData::AD_VEDIO});
  CreateSDK(type);
}

// Returns null after the warning when no backend was created, so each caller tests the result
// before using it.
AdBase* AdManager::Backend(const char* operation) const {
  if (!_advertisement) engine::log::Warn("AdManager has no ad backend for {}", operation);
  return _advertisement.get();
}

}  // namespace drovelGame
