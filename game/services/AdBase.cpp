/*
 * Writes a debug line for each ad operation and does nothing more, so a backend can override just
 * the operations it supports. The flag starts false, so nothing is written until SetDebug turns it
 * on.
 */
#include "game/services/AdBase.h"

#include "engine/core/Log.h"

namespace drovelGame {

void AdBase::Init(const AdArgs& args) {
  (void)args;
  // Appears only if SetDebug(true) came before Init.
  if (_isDebug) engine::log::Info("PelmoSdk 初始化");
}

void AdBase::LoadBanner(const std::string& id) {
  if (_isDebug) engine::log::Info("LoadBanner-----------------------:{}", id);
}

void AdBase::LoadInterstitial(const std::string& id) {
  if (_isDebug) engine::log::Info("LoadInterstitial-----------------------:{}", id);
}

void AdBase::LoadVideo(const std::string& id) {
  if (_isDebug) engine::log::Info("LoadVideo-----------------------:{}", id);
}

void AdBase::ShowBanner(const std::string& id, const std::string& scene) {
  // The placement comes before the @@ and the scene after it, as in `banner1@@shop`.
  if (_isDebug) engine::log::Info("ShowBanner---------------------------:{}@@{}", id, scene);
}

void AdBase::ShowInterstitial(const std::string& id, const std::string& scene) {
  if (_isDebug) engine::log::Info("ShowInterstitial---------------------------:{}@@{}", id, scene);
}

void AdBase::ShowVideo(const std::string& id, const std::string& scene) {
  if (_isDebug) engine::log::Info("ShowVideo---------------------------:{}@@{}", id, scene);
}

}  // namespace drovelGame
