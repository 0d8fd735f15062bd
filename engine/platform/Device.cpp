/*
 * Forwards vibration and address requests to the functions in its settings, falling back to a log
 * line or the desktop opener.
 */
#include "engine/platform/Device.h"

#include "engine/core/Log.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/HttpAddress.h"

namespace engine {

// The language is read once, from settings_ and not from the moved-from parameter, so settings_
// must stay declared before language_.
Device::Device(DeviceSettings settings)
    : settings_(std::move(settings)),
      language_(LanguageFromLocale(settings_.locale.empty() ? EnvironmentLocale() : settings_.locale)) {
  if (!settings_.openUrl) settings_.openUrl = OpenWithDesktopOpener;
}

void Device::Vibrate() const {
  if (settings_.vibrate) {
    settings_.vibrate();
  } else {
    log::Info("Vibrate");
  }
}

bool Device::OpenUrl(std::string_view url) const {
  if (!HttpAddress::Parse(url)) {
    log::Warn("OpenUrl refused, not an http(s) address: '{}'", url);
    return false;
  }
  return settings_.openUrl(std::string(url));
}

}  // namespace engine
