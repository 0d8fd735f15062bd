/*
 * Sends the game's ad requests to the Java SDK by placement id and routes the SDK's reports back
 * to the event set of the ad type they name. Init stores the event sets, fills the Simpleton
 * callbacks, registers them and only then starts the ad kinds. The callbacks reach the shared
 * state through weak pointers, because a report can arrive on an SDK thread after the backend is
 * gone. Interstitial and video shows are queued per kind, so that an error, which names no
 * placement, can be matched to a show.
 */
#include "game/services/PelmoSdkAndroidSimpleton.h"

#include "engine/core/Log.h"
#include "game/services/AdShowQueue.h"
#include "game/services/SdkUtils.h"

#include <atomic>
#include <fmt/format.h>

namespace drovelGame {

struct PelmoSdkAndroidSimpleton::Reports {
  struct Kind {
    std::shared_ptr<AdEventListen> event;  // set once by Init, before the SDK can report
    AdShowQueue shows;
  };
  // Atomic because SetDebug writes it while SDK threads may be reading it in DebugLine.
  std::atomic<bool> debug = false;
  Kind _bannerEvent, _interEvent, _videoEvent;

  // Two exact texts are matched and the rest falls through: "interest" gives _interEvent, "reward"
  // gives _videoEvent, and "banner" or an unknown type gives _bannerEvent.
  Kind& Route(const std::string& adType) {
    if (adType == INTER) return _interEvent;
    if (adType == VIDEO) return _videoEvent;
    return _bannerEvent;
  }
};

namespace {

using Reports = PelmoSdkAndroidSimpleton::Reports;

// A line naming a report, to the engine log and to the SDK's, while debug is on.
void DebugLine(Reports& reports, Simpleton& simpleton, const std::string& line) {
  if (!reports.debug) return;
  engine::log::Info("{}", line);
  simpleton.AndroidLogE(line);
}

// Runs `report` with both shared parts while the backend lives; dropped after.
template <typename F>
auto WhileAlive(std::weak_ptr<Reports> reports, std::weak_ptr<Simpleton> simpleton, F report) {
  // Simpleton stores the callbacks made here, so capturing a strong pointer to it would make it
  // own itself and never be destroyed. Locking both parts for the length of the call keeps them
  // alive until the report is done.
  return [reports, simpleton, report](const auto&... args) {
    std::shared_ptr<Reports> r = reports.lock();
    std::shared_ptr<Simpleton> s = simpleton.lock();
    if (r && s) report(*r, *s, args...);
  };
}

}  // namespace

PelmoSdkAndroidSimpleton::PelmoSdkAndroidSimpleton() : PelmoSdkAndroidSimpleton(SdkUtils::Instance().bridge()) {}

PelmoSdkAndroidSimpleton::PelmoSdkAndroidSimpleton(engine::AndroidBridge& bridge)
    : bridge_(bridge), simpleton_(std::make_shared<Simpleton>(bridge)), reports_(std::make_shared<Reports>()) {}

// Letting go of the two shared parts is what silences the callbacks: their weak pointers no longer
// lock. A report that has already locked both still runs to its end.
PelmoSdkAndroidSimpleton::~PelmoSdkAndroidSimpleton() = default;

void PelmoSdkAndroidSimpleton::Init(const AdArgs& args) {
  AdBase::Init(args);
  reports_->_bannerEvent.event = args.BannerEvent;
  reports_->_interEvent.event = args.InterstitialEvent;
  reports_->_videoEvent.event = args.VideoEvent;

  auto initListener = std::make_shared<Simpleton::PelmoSDKInitListenerProxy>();
  const std::weak_ptr<Simpleton> simpleton = simpleton_;
  initListener->onInitSuccess = [simpleton] {
    if (auto s = simpleton.lock()) s->AndroidLogE("PelmoSDK初始化成功-----PelmoSDKInitSucess");
  };
  initListener->onInitFailed = [simpleton](const std::string& message) {
    if (auto s = simpleton.lock()) s->AndroidLogE("PelmoSDK初始化失败-----errorMessage=" + message);
  };
  // Must come before init, which passes the secret through this same bridge.
  bridge_.KeepOutOfLog(args.Appsecret);
  simpleton_->init(args.Appkey, args.Appsecret, std::move(initListener));

  simpleton_->callback_adload =
      WhileAlive(reports_, simpleton, [](Reports& r, Simpleton& s, const std::string& adType, const std::string& id) {
        DebugLine(r, s, fmt::format("OnLoaded adType={} id={}", adType, id));
        Reports::Kind& kind = r.Route(adType);
        if (kind.event && kind.event->OnLoad) kind.event->OnLoad(id);
      });
  simpleton_->callback_reward = WhileAlive(reports_, simpleton, [](Reports& r, Simpleton& s, const std::string& id) {
    DebugLine(r, s, fmt::format("OnRewarded id={}", id));
    // The SDK's reward report carries only the placement id, so the reward name and amount are
    // fixed here.
    if (r._videoEvent.event && r._videoEvent.event->OnReward) r._videoEvent.event->OnReward(id, "video", 0);
  });
  simpleton_->callback_error =
      WhileAlive(reports_, simpleton, [](Reports& r, Simpleton& s, const std::string& adType, const std::string& msg) {
        DebugLine(r, s, fmt::format("OnError adType={} message={}", adType, msg));
        Reports::Kind& kind = r.Route(adType);
        // The SDK names no placement for an error: it ends the kind's show under way, when one
        // waits, else the message stands in the placement's place.
        const std::string id = kind.shows.AnswerOldest().value_or(msg);
        // With a show of "a" waiting, the error "timeout" arrives as OnError("a", "timeout"); with
        // none waiting it arrives as OnError("timeout", "timeout").
        if (kind.event && kind.event->OnError) kind.event->OnError(id, msg);
      });
  simpleton_->callback_closed =
      WhileAlive(reports_, simpleton, [](Reports& r, Simpleton& s, const std::string& adType, const std::string& id) {
        DebugLine(r, s, fmt::format("OnClosed adType={} id={}", adType, id));
        Reports::Kind& kind = r.Route(adType);
        // The show is settled before OnClose runs, so a handler that asks for the next show at
        // once does not have that new entry answered by this close.
        kind.shows.Answer(id);
        if (kind.event && kind.event->OnClose) kind.event->OnClose(id);
      });
  // Copies the callbacks into the listener, so they must all be assigned above; the ad kinds start
  // below, once their reports have somewhere to go.
  simpleton_->registCallBack();

  if (!isEmpty(args.BannerIDs)) simpleton_->initBannerAd(args.BannerIDs);
  if (!isEmpty(args.InterstitialIDs)) simpleton_->initInterstitialAd(args.InterstitialIDs);
  if (!isEmpty(args.VideoIDs)) simpleton_->initRewardedVideoAd(args.VideoIDs);
}

void PelmoSdkAndroidSimpleton::ShowBanner(const std::string& id, const std::string& scene) {
  AdBase::ShowBanner(id, scene);
  simpleton_->showBannerAd(id, scene);
}

void PelmoSdkAndroidSimpleton::ShowInterstitial(const std::string& id, const std::string& scene) {
  AdBase::ShowInterstitial(id, scene);
  // Queued before the SDK is called, since an error may come back on another thread before the
  // call returns.
  reports_->_interEvent.shows.Asked(id);
  simpleton_->showInterstitialAd(id, scene);
}

void PelmoSdkAndroidSimpleton::ShowVideo(const std::string& id, const std::string& scene) {
  AdBase::ShowVideo(id, scene);
  reports_->_videoEvent.shows.Asked(id);
  simpleton_->showVideoAd(id, scene);
}

void PelmoSdkAndroidSimpleton::SetDebug(bool isDebug) {
  AdBase::SetDebug(isDebug);
  // The callbacks hold Reports and not the backend, so they need their own copy of the flag.
  reports_->debug = isDebug;
  if (isDebug) simpleton_->logMode();
}

bool PelmoSdkAndroidSimpleton::IsLoad(const std::string& id) {
  const bool loaded = simpleton_->IsLoadedAd(id);
  if (_isDebug) engine::log::Info("IsLoad---------------------------:{}@@{}", id, loaded ? "True" : "False");
  return loaded;
}

}  // namespace drovelGame
