#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/FormEncoding.h"
#include "engine/platform/HttpClient.h"

#include <functional>
#include <memory>
#include <string>

// The client of the maker's configuration server (a scene behaviour, outside the game namespace):
// form posts whose answers come back on the main thread. Only the configuration request is made;
// the others are there for the server's other services.
class UrlController : public engine::Component {
 public:
  using Answer = std::function<void(const std::string& text)>;

  static constexpr const char* kLogPrefix = "[UrlController]request.responseCode = ";

  // The active client, set by Init.
  static inline engine::Ref<UrlController> Instance;

  // The configuration server's address ("https://config.example.net"): a setting of the build or
  // the command line, handed in before the first request. Without one every request fails as if
  // there were no connection.
  static void UseServer(std::string baseAddress) { server_ = std::move(baseAddress); }

  virtual void Init();
  // Asks whether an update is offered; `action` gets the answer text when the server answers 200.
  virtual void GetConfig(const std::string& packName, Answer action);
  void SaveData(const std::string& packName, const std::string& gaId, const std::string& userData, Answer action);
  void GetData(const std::string& packName, const std::string& gaId, Answer action);
  // Fire-and-forget: the answer is read and dropped, `action` is never called.
  void PostUrl(const std::string& url, const std::string& eventName, const engine::FormFields& postData, Answer action);
  void GetUrl(const std::string& url, Answer action);

  void OnDestroy() override;

 private:
  // The fields every form request starts with.
  static engine::FormFields AppFields(const std::string& packName);
  void PostForm(const std::string& path, const engine::FormFields& fields, Answer action);
  engine::HttpClient& client();

  static inline std::string server_;
  // Made on the first request; going with the component drops the answers still to come.
  std::unique_ptr<engine::HttpClient> client_;
};
