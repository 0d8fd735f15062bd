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

  // The longest answer the server may give; a longer one is cut off and ignored.
  static constexpr size_t kMaxAnswerBytes = 4096;

  // The configuration server's address ("https://config.example.net"): a setting of the build or
  // the command line, handed in before the first request. Without an acceptable one no request is
  // made (one log line says why) and no answer ever comes.
  static void UseServer(std::string baseAddress) { server_ = std::move(baseAddress); }
  // Empty when `baseAddress` may be the server: https, or plain http to this machine's loopback
  // address (a local test server); otherwise why not, in plain words.
  static std::string ServerRefusal(const std::string& baseAddress);

  virtual void Init();
  // Asks whether an update is offered; `action` gets the update link when the server answers 200
  // with an https address (surrounding white space trimmed). Any other body is logged and ignored;
  // an empty one means no update.
  virtual void GetConfig(const std::string& packName, Answer action);
  void SaveData(const std::string& packName, const std::string& gaId, const std::string& userData, Answer action);
  void GetData(const std::string& packName, const std::string& gaId, Answer action);
  // Fire-and-forget: the answer is read and dropped, `action` is never called.
  void PostUrl(const std::string& url, const std::string& eventName, const engine::FormFields& postData, Answer action);
  void GetUrl(const std::string& url, Answer action);

  // Fills the user record (cleared first): game name, device identifier, version, "release" and
  // the advertising id. The record is kept for the server's user services and never sent.
  void SetGameUser();
  const engine::FormFields& postData() const { return _postData; }

  void OnDestroy() override;

 private:
  // The fields every form request starts with.
  static engine::FormFields AppFields(const std::string& packName);
  void PostForm(const std::string& path, const engine::FormFields& fields, Answer action);
  // False (and said once in the log) when there is no acceptable server to ask.
  static bool ServerUsable();
  engine::HttpClient& client();

  static inline std::string server_;
  engine::FormFields _postData;
  // Made on the first request; going with the component drops the answers still to come.
  std::unique_ptr<engine::HttpClient> client_;
};
