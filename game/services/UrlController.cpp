/*
 * Sends form posts to the configuration server and passes the answers to callbacks. GetConfig,
 * SaveData and GetData go through PostForm, which asks ServerUsable first and wraps the callback
 * in Deliver, so a callback runs on status 200 alone. GetConfig adds a second filter that lets
 * only an https link through. PostUrl and GetUrl take a full address from the caller and drop the
 * answer. The server address is static and shared, while the HTTP client belongs to the component
 * and is made on first use, so UseServer has to come before that.
 */
#include "game/services/UrlController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpAddress.h"
#include "engine/util/AsciiLower.h"
#include "game/core/GameGlobalData.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view kBlank = " \t\r\n\f\v";

// The result is a view into `text`, which must outlive it.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlank);
  // Text that is blank throughout ends here; substr with npos as its start would throw.
  if (first == std::string_view::npos) return {};
  // For " ab\n" the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// `scheme` must be given in lower case, as only the address is lowered. An address shorter than
// the scheme simply compares unequal.
bool HasScheme(std::string_view address, std::string_view scheme) {
  return engine::AsciiLower(address.substr(0, scheme.size())) == scheme;
}

// An update link is opened in the browser: only an https address with a host will do, so that a
// captive portal's page or a broken answer never reaches the dialog.
bool IsUpdateLink(std::string_view text) {
  // The scheme is tested separately because Parse accepts plain http as well.
  return HasScheme(text, "https://") && engine::HttpAddress::Parse(text).has_value();
}

// What a form request does with its answer: the text to the caller on 200, a log line otherwise.
engine::HttpClient::Callback Deliver(UrlController::Answer action) {
  // The closure owns the callback, since the answer arrives after the requesting method has
  // returned.
  return [action = std::move(action)](const engine::HttpResponse& response) {
    if (response.status >= 400) {
      engine::log::Warn("{}{}", UrlController::kLogPrefix, response.error);
    } else if (response.status == 200) {
      if (action) action(response.body);
    } else {
      // A success status other than 200, such as 204, also ends here: it is logged and the
      // callback does not run.
      engine::log::Warn("{}{}", UrlController::kLogPrefix, response.status);
    }
  };
}

// What a fire-and-forget request does with its answer: only an error status is logged.
void Drop(const engine::HttpResponse& response) {
  if (response.status >= 400) engine::log::Warn("{}", response.error);
}

}  // namespace

// The latest component to call Init becomes the active one.
void UrlController::Init() { Instance = engine::Ref<UrlController>(this); }

engine::FormFields UrlController::AppFields(const std::string& packName) {
  // The server expects these literal values, not the build's own version or platform.
  return {{"pkg_name", packName}, {"ver_code", "1"}, {"ver_name", "1"}, {"os", "android"}};
}

std::string UrlController::ServerRefusal(const std::string& baseAddress) {
  const auto address = engine::HttpAddress::Parse(baseAddress);
  if (!address) return "not an http(s) address with a host: '" + baseAddress + "'";
  if (HasScheme(baseAddress, "https://")) return {};
  const std::string origin = engine::AsciiLower(address->origin);
  for (const char* loopback : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
    const std::string_view prefix(loopback);
    if (origin == prefix || (origin.starts_with(prefix) && origin[prefix.size()] == ':')) return {};
  }
  return "plain http is allowed only to this machine (127.0.0.1, localhost, [::1]); use https: '" + baseAddress + "'";
}

bool UrlController::ServerUsable() {
  // An unset server is a normal setup and gets an info line; a refused one gets a warning below.
  if (server_.empty()) {
    engine::log::Info("No configuration server set: the update check is skipped");
    return false;
  }
  if (const std::string refusal = ServerRefusal(server_); !refusal.empty()) {
    engine::log::Warn("Configuration server refused, the update check is skipped: {}", refusal);
    return false;
  }
  return true;
}

void UrlController::GetConfig(const std::string& packName, Answer action) {
  PostForm("/api/v1/getConfig", AppFields(packName), [action = std::move(action)](const std::string& body) {
    // Views into `body`, valid only during this callback; that is why the link is copied into a
    // string for `action`.
    const std::string_view link = Trimmed(body);
    if (link.empty()) {
      engine::log::Info("Configuration answer: no update offered");
      return;
    }
    if (!IsUpdateLink(link)) {
      // Shows at most 80 bytes, because a wrong answer may be a whole page.
      engine::log::Warn("Configuration answer ignored, not an https link: '{}'", link.substr(0, 80));
      return;
    }
    if (action) action(std::string(link));
  });
}

void UrlController::SaveData(const std::string& packName, const std::string& gaId, const std::string& userData,
                             Answer action) {
  engine::FormFields fields = AppFields(packName);
  fields.emplace_back("user_id", gaId);
  fields.emplace_back("user_data", userData);
  PostForm("/api/v1/saveData", fields, std::move(action));
}

void UrlController::GetData(const std::string& packName, const std::string& gaId, Answer action) {
  engine::FormFields fields = AppFields(packName);
  fields.emplace_back("user_id", gaId);
  PostForm("/api/v1/getData", fields, std::move(action));
}

void UrlController::PostUrl(const std::string& url, const std::string& eventName, const engine::FormFields& postData,
                            Answer action) {
  (void)action;
  // The slash is added here, so `url` should not end in one.
  client().PostForm(url + "/" + eventName, postData, Drop);
}

void UrlController::GetUrl(const std::string& url, Answer action) {
  (void)action;
  client().Get(url, Drop);
}

void UrlController::SetGameUser() {
  // Without this a second call would append every field again.
  _postData.clear();
  _postData.emplace_back("gameName", "Quellmark");
  // The desktop reads no hardware identifier: the record is never sent, and none is needed.
  _postData.emplace_back("mac", "");
  _postData.emplace_back("version", engine::AppInfo{}.version);
  _postData.emplace_back("platform", "release");
  _postData.emplace_back("gaid", drovelGame::GameGlobalData::GetGaid());
}

// A request made after this would build a new client.
void UrlController::OnDestroy() { client_.reset(); }

void UrlController::PostForm(const std::string& path, const engine::FormFields& fields, Answer action) {
  // The caller gets no signal here: `action` is dropped without being called.
  if (!ServerUsable()) return;
  client().PostForm(path, fields, Deliver(std::move(action)));
}

engine::HttpClient& UrlController::client() {
  if (!client_) {
    // The address is taken once, when the client is made; a later UseServer does not reconfigure
    // an existing client.
    engine::HttpSettings settings{server_};
    settings.maxBodyBytes = kMaxAnswerBytes;
    client_ = std::make_unique<engine::HttpClient>(world().dispatcher(), std::move(settings));
  }
  return *client_;
}
