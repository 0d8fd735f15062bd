/*
 * Runs the three ad kinds on the Android ad SDK and translates its callbacks into the game's ad
 * events. Init starts the SDK, stores the event sets and wires one wrapper per kind; loads and
 * shows then go to these wrappers. SDK callbacks do not carry the game's ad id, so each show
 * records it in the kind's AdShowQueue and the handlers take it from there. The handlers reach
 * this state through weak pointers, so they do nothing once the backend is gone.
 */
#include "game/services/PelmoSdkAndroid.h"

#include "engine/core/Log.h"
#include "game/services/AdShowQueue.h"
#include "game/services/SdkUtils.h"

#include <atomic>
#include <functional>

namespace drovelGame {

// The state shared between the backend, which owns it, and the handlers, which lock it only for
// the length of one report.
struct PelmoSdkAndroid::Reports {
  struct Kind {
    const char* name;
    std::shared_ptr<AdEventListen> event;  // set once by Init, before the SDK can report
    AdShowQueue shows;
  };
  // Atomic because SetDebug can change it while a handler on another thread reads it.
  std::atomic<bool> debug = false;
  Kind banner{"banner", {}, {}};
  Kind interstitial{"interstitial", {}, {}};
  Kind video{"video", {}, {}};
};

namespace {

using Kind = PelmoSdkAndroid::Reports::Kind;
using KindOf = Kind PelmoSdkAndroid::Reports::*;

// Whether a report ends the kind's show under way (its close or its failure) or only names it.
enum class Ends { Nothing, Show };

// A wrapper callback that reports into the kind's event set while the backend lives.
AdCallback Handler(const std::weak_ptr<PelmoSdkAndroid::Reports>& weak, KindOf kindOf, const char* callback, Ends ends,
                   std::function<void(AdEventListen&, const std::string&)> report) {
  return [weak, kindOf, callback, ends, report = std::move(report)] {
    const std::shared_ptr<PelmoSdkAndroid::Reports> reports = weak.lock();
    if (!reports) return;
    Kind& kind = (*reports).*kindOf;
    if (reports->debug) engine::log::Info("{} {}", kind.name, callback);
    // The id is taken before the event check, so the queue advances even when no event set was
    // given. Ends::Show closes the show under way, while Nothing leaves it for later reports.
    const std::string id = ends == Ends::Show ? kind.shows.Answer() : kind.shows.Current();
    if (kind.event) report(*kind.event, id);
  };
}

AdErrorCallback ErrorHandler(const std::weak_ptr<PelmoSdkAndroid::Reports>& weak, KindOf kindOf) {
  return [weak, kindOf](int code, const std::string& message) {
    const std::shared_ptr<PelmoSdkAndroid::Reports> reports = weak.lock();
    if (!reports) return;
    Kind& kind = (*reports).*kindOf;
    if (reports->debug) engine::log::Info("{} CallBack_AdError{}, {}", kind.name, code, message);
    // A failure ends the show under way, if one is.
    const std::string id = kind.shows.Answer();
    // Code and message are joined without a separator: 3 and "no fill" become "3no fill".
    if (kind.event && kind.event->OnError) kind.event->OnError(id, std::to_string(code) + message);
  };
}

void Load(AdEventListen& e, const std::string& id) {
  if (e.OnLoad) e.OnLoad(id);
}
void Show(AdEventListen& e, const std::string& id) {
  if (e.OnShow) e.OnShow(id);
}
void Click(AdEventListen& e, const std::string& id) {
  if (e.OnClick) e.OnClick(id);
}
void Close(AdEventListen& e, const std::string& id) {
  if (e.OnClose) e.OnClose(id);
}
void Reward(AdEventListen& e, const std::string& id) {
  // The wrapper's reward callback brings no details, so the event gets an empty name and an amount
  // of 0.
  if (e.OnReward) e.OnReward(id, "", 0);
}

}  // namespace

PelmoSdkAndroid::PelmoSdkAndroid() : PelmoSdkAndroid(SdkUtils::Instance().bridge()) {}

PelmoSdkAndroid::PelmoSdkAndroid(engine::AndroidBridge& bridge)
    : bridge_(bridge), sdk_(bridge), reports_(std::make_shared<Reports>()) {}

// Releasing reports_ makes later locks fail; a handler already running keeps the state alive until
// it returns.
PelmoSdkAndroid::~PelmoSdkAndroid() = default;

void PelmoSdkAndroid::Init(const AdArgs& args) {
  AdBase::Init(args);
  // Has to come before init, which hands the secret to the bridge as a call argument.
  bridge_.KeepOutOfLog(args.Appsecret);
  sdk_.init(args.Appkey, args.Appsecret, PelmoSdk::CHANNEL_GOOGLEPLAY);
  // The events are stored before any listener is registered, because the handlers read these
  // pointers without a lock.
  reports_->banner.event = args.BannerEvent;
  reports_->interstitial.event = args.InterstitialEvent;
  reports_->video.event = args.VideoEvent;
  // Only the first id of each list gets a wrapper; a kind with an empty list has none, so its
  // loads are skipped and its shows only log a warning.
  if (!isEmpty(args.BannerIDs)) WireBanner(args.BannerIDs.front());
  if (!isEmpty(args.InterstitialIDs)) WireInterstitial(args.InterstitialIDs.front());
  if (!isEmpty(args.VideoIDs)) WireVideo(args.VideoIDs.front());
}

void PelmoSdkAndroid::WireBanner(const std::string& id) {
  _banner = std::make_unique<PelmoBannerAd>(bridge_, id);
  const KindOf kind = &Reports::banner;
  // A banner never closes: its show is over once it is on screen.
  _banner->CallBack_AdLoad = Handler(reports_, kind, "CallBack_AdLoad", Ends::Nothing, Load);
  _banner->CallBack_AdShow = Handler(reports_, kind, "CallBack_AdShow", Ends::Show, Show);
  _banner->CallBack_AdClick = Handler(reports_, kind, "CallBack_AdClick", Ends::Nothing, Click);
  _banner->CallBack_AdError = ErrorHandler(reports_, kind);
  // Registration comes last because it copies the callbacks as they stand; one assigned after it
  // would not be heard.
  _banner->registCallBack();
}

void PelmoSdkAndroid::WireInterstitial(const std::string& id) {
  _interstitial = std::make_unique<PelmoInterstitialAd>(bridge_, id);
  const KindOf kind = &Reports::interstitial;
  _interstitial->CallBack_AdLoad = Handler(reports_, kind, "CallBack_AdLoad", Ends::Nothing, Load);
  _interstitial->CallBack_AdShow = Handler(reports_, kind, "CallBack_AdShow", Ends::Nothing, Show);
  _interstitial->CallBack_AdClick = Handler(reports_, kind, "CallBack_AdClick", Ends::Nothing, Click);
  // The show stays current through its show and click reports, so all of them carry the same id
  // until the close or an error ends it.
  _interstitial->CallBack_AdClose = Handler(reports_, kind, "CallBack_AdClose", Ends::Show, Close);
  _interstitial->CallBack_AdError = ErrorHandler(reports_, kind);
  _interstitial->registCallBack();
}

void PelmoSdkAndroid::WireVideo(const std::string& id) {
  _video = PelmoVideoAd::getInstance(bridge_, id);
  const KindOf kind = &Reports::video;
  _video->CallBack_AdLoad = Handler(reports_, kind, "CallBack_AdLoad", Ends::Nothing, Load);
  _video->CallBack_AdShow = Handler(reports_, kind, "CallBack_AdShow", Ends::Nothing, Show);
  _video->CallBack_AdClick = Handler(reports_, kind, "CallBack_AdClick", Ends::Nothing, Click);
  _video->CallBack_AdClose = Handler(reports_, kind, "CallBack_AdClose", Ends::Show, Close);
  // A reward does not end the show, so the close that follows can still name the same id.
  _video->CallBack_AdReward = Handler(reports_, kind, "CallBack_AdReward", Ends::Nothing, Reward);
  _video->CallBack_AdError = ErrorHandler(reports_, kind);
  _video->registCallBack();
}

void PelmoSdkAndroid::LoadBanner(const std::string& id) {
  AdBase::LoadBanner(id);
  // The id goes to the base only; the wrapper loads the placement it was created with in Init. The
  // other two loads work the same way.
  if (_banner) _banner->loadAd();
}

void PelmoSdkAndroid::LoadInterstitial(const std::string& id) {
  AdBase::LoadInterstitial(id);
  if (_interstitial) _interstitial->loadAd();
}

void PelmoSdkAndroid::LoadVideo(const std::string& id) {
  AdBase::LoadVideo(id);
  if (_video) _video->loadAd();
}

void PelmoSdkAndroid::ShowBanner(const std::string& id, const std::string& scene) {
  AdBase::ShowBanner(id, scene);
  if (!_banner) return engine::log::Warn("PelmoSdkAndroid has no banner placement for {}", id);
  // Recorded before showAd, since the show runs on the UI thread and its report could otherwise
  // look for the id before it is there.
  reports_->banner.shows.Asked(id);
  _banner->showAd();
}

void PelmoSdkAndroid::ShowInterstitial(const std::string& id, const std::string& scene) {
  AdBase::ShowInterstitial(id, scene);
  if (!_interstitial) return engine::log::Warn("PelmoSdkAndroid has no interstitial placement for {}", id);
  reports_->interstitial.shows.Asked(id);
  _interstitial->showAd();
}

void PelmoSdkAndroid::ShowVideo(const std::string& id, const std::string& scene) {
  AdBase::ShowVideo(id, scene);
  // Returning before Asked matters: an id queued without a show would never be answered and could
  // be matched to a later one.
  if (!_video) return engine::log::Warn("PelmoSdkAndroid has no video placement for {}", id);
  reports_->video.shows.Asked(id);
  _video->showAd();
}

void PelmoSdkAndroid::SetDebug(bool isDebug) {
  AdBase::SetDebug(isDebug);
  reports_->debug = isDebug;
  // The SDK's own log is only ever switched on here; passing false stops the handlers' log lines
  // but leaves that log as it is.
  if (isDebug) sdk_.debugMode();
}

}  // namespace drovelGame
