#pragma once

#include "game/services/AdEventListen.h"

#include <memory>
#include <string>
#include <vector>

namespace drovelGame {

// What an ad backend is started with: the SDK's keys, the placements of each ad kind and the event
// sets through which it reports them.
struct AdArgs {
  std::string Appkey;
  std::string Appsecret;
  std::string Appchannel;
  std::string UMKey;
  std::vector<std::string> BannerIDs;
  std::vector<std::string> InterstitialIDs;
  std::vector<std::string> VideoIDs;
  // Each starts as a new, empty set; a kind whose sink has no events of its own sets it to null.
  std::shared_ptr<AdEventListen> BannerEvent = std::make_shared<AdEventListen>();
  std::shared_ptr<AdEventListen> InterstitialEvent = std::make_shared<AdEventListen>();
  std::shared_ptr<AdEventListen> VideoEvent = std::make_shared<AdEventListen>();
};

}  // namespace drovelGame
