/*
 * Connects the game's ad events to a mediation plugin. Init starts the plugin, requests ads for
 * each kind that has ids, and gathers the matching event slots into one set that it subscribes at
 * the end. Later loads, shows and readiness checks go to the plugin for rewarded videos only. Each
 * call that AdBase also handles goes to the base first.
 */
#include "game/services/PelmoSdkIOS.h"

#include "engine/core/Log.h"

#include <memory>

namespace drovelGame {

namespace {

// A slot that reports into `event`'s member `slot`, when the set and the slot are there.
template <auto Slot>
auto Into(const std::shared_ptr<AdEventListen>& event) {
  // The lambda shares ownership of the event set, so the set lives as long as the plugin keeps the
  // callback. The slot is looked up at each call, so a handler assigned after Init is still
  // reached, and an empty one is skipped.
  return [event](const auto&... args) {
    if (event && (*event).*Slot) ((*event).*Slot)(args...);
  };
}

}  // namespace

void PelmoSdkIOS::Init(const AdArgs& args) {
  AdBase::Init(args);
  plugin_.Initialize(args.Appkey, args.Appsecret);
  AdMediationPlugin::Events events;
  // A kind without ids is neither requested nor given handlers; its members of `events` stay
  // empty.
  if (!isEmpty(args.BannerIDs)) {
    plugin_.LoadBanners(args.BannerIDs);
    // The plugin's banner report has a second value that OnLoad does not take, so this wrapper
    // drops it and passes on the id.
    events.bannerLoaded = [load = Into<&AdEventListen::OnLoad>(args.BannerEvent)](const std::string& id, float) {
      load(id);
    };
    events.bannerClicked = Into<&AdEventListen::OnClick>(args.BannerEvent);
    events.bannerFailed = Into<&AdEventListen::OnError>(args.BannerEvent);
  }
  if (!isEmpty(args.InterstitialIDs)) {
    plugin_.LoadInterstitials(args.InterstitialIDs);
    events.interstitialLoaded = Into<&AdEventListen::OnLoad>(args.InterstitialEvent);
    events.interstitialFailed = Into<&AdEventListen::OnError>(args.InterstitialEvent);
    events.interstitialShown = Into<&AdEventListen::OnShow>(args.InterstitialEvent);
    events.interstitialClicked = Into<&AdEventListen::OnClick>(args.InterstitialEvent);
  }
  if (!isEmpty(args.VideoIDs)) {
    plugin_.LoadRewardedVideos(args.VideoIDs);
    events.videoLoaded = Into<&AdEventListen::OnLoad>(args.VideoEvent);
    events.videoFailed = Into<&AdEventListen::OnError>(args.VideoEvent);
    events.videoShown = Into<&AdEventListen::OnShow>(args.VideoEvent);
    events.videoClicked = Into<&AdEventListen::OnClick>(args.VideoEvent);
    events.videoRewarded = Into<&AdEventListen::OnReward>(args.VideoEvent);
    events.videoClosed = Into<&AdEventListen::OnClose>(args.VideoEvent);
  }
  plugin_.Subscribe(std::move(events));
}

void PelmoSdkIOS::LoadVideo(const std::string& id) {
  AdBase::LoadVideo(id);
  plugin_.RequestRewardedVideo(id, kNoLocation, kNoLocation);
}

void PelmoSdkIOS::ShowVideo(const std::string& id, const std::string& scene) {
  AdBase::ShowVideo(id, scene);
  plugin_.ShowRewardedVideo(id, scene);
}

// Whatever id is given, the question put to the plugin is whether a rewarded video is ready.
bool PelmoSdkIOS::IsLoad(const std::string& id) {
  const bool ready = plugin_.IsRewardedVideoReady(id);
  if (_isDebug) engine::log::Info("IsLoad---------------------------:{}@@{}", id, ready ? "True" : "False");
  return ready;
}

}  // namespace drovelGame
