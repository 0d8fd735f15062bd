#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/SystemLanguage.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct AppInfo {
  std::string packageId = "com.vornalab.quellmark";
  std::string version = "1";
};

struct DeviceSettings {
  AppInfo app;
  Platform platform = Platform::Desktop;
  // The locale the system language is read from; empty: the environment's (LC_ALL, LC_MESSAGES,
  // LANG). The command line sets it to override the system.
  std::string locale;
  // What opens an http(s) address; empty: the desktop's opener. Tests inject one so that nothing
  // is launched; Android hands the address to the Java side.
  std::function<bool(const std::string&)> openUrl;
  // The device's standard short vibration; empty: a log line (the desktop has no motor).
  std::function<void()> vibrate;
};

// What the game asks of the device: vibration, opening a web address, app info, the platform and
// the system language.
class Device {
 public:
  explicit Device(DeviceSettings settings = {});

  void Vibrate() const;
  // Only http and https addresses are opened; anything else is refused and logged. False when
  // refused or when the opener failed.
  bool OpenUrl(std::string_view url) const;

  const AppInfo& appInfo() const { return settings_.app; }
  Platform platform() const { return settings_.platform; }
  SystemLanguage systemLanguage() const { return language_; }

 private:
  DeviceSettings settings_;
  SystemLanguage language_;
};

}  // namespace engine
