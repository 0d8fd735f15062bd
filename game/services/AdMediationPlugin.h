#pragma once

#include <functional>
#include <string>
#include <vector>

namespace drovelGame {

// The ad-mediation plugin an iOS build would carry. The game has no iOS build, so no plugin is
// made here; the iOS backend is written against this seam.
class AdMediationPlugin {
 public:
  using IdCallback = std::function<void(const std::string& id)>;
  using FailCallback = std::function<void(const std::string& id, const std::string& error)>;

  // What the plugin reports; an empty slot is not subscribed.
  struct Events {
    std::function<void(const std::string& id, float height)> bannerLoaded;
    IdCallback bannerClicked;
    FailCallback bannerFailed;
    IdCallback interstitialLoaded;
    FailCallback interstitialFailed;
    IdCallback interstitialShown;
    IdCallback interstitialClicked;
    IdCallback videoLoaded;
    FailCallback videoFailed;
    IdCallback videoShown;
    IdCallback videoClicked;
    std::function<void(const std::string& id, const std::string& type, float amount)> videoRewarded;
    IdCallback videoClosed;
  };

  virtual ~AdMediationPlugin() = default;
  virtual void Initialize(const std::string& appKey, const std::string& appSecret) = 0;
  virtual void LoadBanners(const std::vector<std::string>& ids) = 0;
  virtual void LoadInterstitials(const std::vector<std::string>& ids) = 0;
  virtual void LoadRewardedVideos(const std::vector<std::string>& ids) = 0;
  virtual void Subscribe(Events events) = 0;
  virtual void RequestRewardedVideo(const std::string& id, double latitude, double longitude) = 0;
  virtual void ShowRewardedVideo(const std::string& id, const std::string& scene) = 0;
  virtual bool IsRewardedVideoReady(const std::string& id) = 0;
};

}  // namespace drovelGame
