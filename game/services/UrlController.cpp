#include "game/services/UrlController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <utility>

namespace {

// What a form request does with its answer: the text to the caller on 200, a log line otherwise.
engine::HttpClient::Callback Deliver(UrlController::Answer action) {
  return [action = std::move(action)](const engine::HttpResponse& response) {
    if (response.status >= 400) {
      engine::log::Warn("{}{}", UrlController::kLogPrefix, response.error);
    } else if (response.status == 200) {
      if (action) action(response.body);
    } else {
      engine::log::Warn("{}{}", UrlController::kLogPrefix, response.status);
    }
  };
}

// What a fire-and-forget request does with its answer: only an error status is logged.
void Drop(const engine::HttpResponse& response) {
  if (response.status >= 400) engine::log::Warn("{}", response.error);
}

}  // namespace

void UrlController::Init() { Instance = engine::Ref<UrlController>(this); }

engine::FormFields UrlController::AppFields(const std::string& packName) {
  // The server expects these literal values, not the build's own version or platform.
  return {{"pkg_name", packName}, {"ver_code", "1"}, {"ver_name", "1"}, {"os", "android"}};
}

void UrlController::GetConfig(const std::string& packName, Answer action) {
  PostForm("/api/v1/getConfig", AppFields(packName), std::move(action));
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
  client().PostForm(url + "/" + eventName, postData, Drop);
}

void UrlController::GetUrl(const std::string& url, Answer action) {
  (void)action;
  client().Get(url, Drop);
}

void UrlController::OnDestroy() { client_.reset(); }

void UrlController::PostForm(const std::string& path, const engine::FormFields& fields, Answer action) {
  client().PostForm(path, fields, Deliver(std::move(action)));
}

engine::HttpClient& UrlController::client() {
  if (!client_) client_ = std::make_unique<engine::HttpClient>(world().dispatcher(), engine::HttpSettings{server_});
  return *client_;
}
