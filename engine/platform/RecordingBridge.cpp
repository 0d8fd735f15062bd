/*
 * Takes the place of Java by writing calls down and answering from tables. A method call goes
 * through Record and then Answer, which sends any scripted message and picks the result;
 * construction, field access and listener creation are only recorded. One mutex guards the record,
 * the scripts, the secrets and the messenger. Record and Answer each take it in turn, so calls
 * from two threads may be recorded before either is answered.
 */
#include "engine/platform/RecordingBridge.h"

#include "engine/core/Log.h"
#include "engine/platform/SceneMessenger.h"

namespace engine {
namespace {

// Carries just a text, which becomes the target name when the object is called later: an object
// made by New("a.B", {"x"}) is recorded as new a.B("x").
class PlaceholderHandle : public JavaObject::Handle {
 public:
  explicit PlaceholderHandle(std::string description) : description_(std::move(description)) {}
  std::string Describe() const override { return description_; }

 private:
  std::string description_;
};

}  // namespace

JavaValue RecordingBridge::InvokeStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                                        const JavaReturn& returns) {
  Record(std::string(className), method, args);
  return Answer(method, returns);
}

JavaValue RecordingBridge::Invoke(const JavaObject& target, std::string_view method, const JavaArgs& args,
                                  const JavaReturn& returns) {
  Record(target.Describe(), method, args);
  return Answer(method, returns);
}

JavaObject RecordingBridge::New(std::string_view className, const JavaArgs& args) {
  Record(std::string(className), "<init>", args);
  return Placeholder(fmt::format("new {}({})", className, DescribeJavaArgs(args)), std::string(className));
}

JavaObject RecordingBridge::GetStaticObject(std::string_view className, std::string_view field,
                                            std::string_view fieldType) {
  Record(std::string(className), field, {});
  return Placeholder(fmt::format("{}.{}", className, field), std::string(fieldType));
}

void RecordingBridge::SetStaticField(std::string_view className, std::string_view field, const JavaArg& value) {
  Record(fmt::format("{}.{}", className, field), "=", {value});
}

JavaObject RecordingBridge::Implement(std::string_view interfaceName, const std::shared_ptr<JavaListener>&) {
  Record(std::string(interfaceName), "<proxy>", {});
  return Placeholder(fmt::format("proxy {}", interfaceName), std::string(interfaceName));
}

// Not recorded, unlike the other ways to get an object, so it leaves no entry in calls().
JavaObject RecordingBridge::CurrentActivity() { return Placeholder("activity", "android.app.Activity"); }

// Returns a copy, so the caller can walk it without the lock while other threads go on recording.
std::vector<RecordingBridge::RecordedCall> RecordingBridge::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

void RecordingBridge::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

void RecordingBridge::KeepOutOfLog(std::string secret) {
  // An empty secret would match at every position and the replacing loop in Record would not end.
  if (secret.empty()) return;
  std::lock_guard lock(mutex_);
  secrets_.push_back(std::move(secret));
}

void RecordingBridge::Record(std::string target, std::string_view method, const JavaArgs& args) {
  // The target may be a placeholder that names the arguments it was made with.
  std::string line = fmt::format("Java call (recorded): {} {}({})", target, method, DescribeJavaArgs(args));
  // The target is moved from only here, after the log line has been built from it.
  RecordedCall call{std::move(target), std::string(method), {}};
  for (const JavaArg& arg : args) call.args.push_back(DescribeJavaArg(arg));
  std::lock_guard lock(mutex_);
  constexpr std::string_view kRedacted = "<redacted>";
  for (const std::string& secret : secrets_) {
    // Each search resumes after the inserted mark, so a secret that is itself part of the mark,
    // such as "red", is not found in it again and again.
    for (size_t at = line.find(secret); at != std::string::npos; at = line.find(secret, at + kRedacted.size())) {
      line.replace(at, secret.size(), kRedacted);
    }
  }
  log::Info("{}", line);
  calls_.push_back(std::move(call));
}

void RecordingBridge::SetAnswer(std::string method, JavaValue value) {
  std::lock_guard lock(mutex_);
  answers_.insert_or_assign(std::move(method), std::move(value));
}

void RecordingBridge::SetReply(std::string method, std::string objectName, std::string message, std::string text) {
  std::lock_guard lock(mutex_);
  replies_.insert_or_assign(std::move(method), Reply{std::move(objectName), std::move(message), std::move(text)});
}

// Waits for the mutex that Answer holds while it posts, so once this returns no call is still
// using the previous messenger.
void RecordingBridge::SetMessenger(const SceneMessenger* messenger) {
  std::lock_guard lock(mutex_);
  messenger_ = messenger;
}

JavaValue RecordingBridge::Answer(std::string_view method, const JavaReturn& returns) {
  std::lock_guard lock(mutex_);
  // The maps compare with std::less<>, so a string_view is looked up without making a string. The
  // message goes out even when no result was scripted for the method.
  if (const auto reply = replies_.find(method); reply != replies_.end()) {
    if (messenger_) {
      messenger_->Post(reply->second.objectName, reply->second.message, reply->second.text);
    } else {
      log::Warn("Java message {} to {} dropped: no messenger", reply->second.message, reply->second.objectName);
    }
  }
  const auto answer = answers_.find(method);
  // The alternatives of a value are in the order of the result kinds.
  if (answer != answers_.end() && answer->second.index() == static_cast<size_t>(returns.kind)) return answer->second;
  return EmptyJavaValue(returns.kind);
}

JavaObject RecordingBridge::Placeholder(std::string description, std::string typeName) {
  return JavaObject(std::make_shared<PlaceholderHandle>(std::move(description)), std::move(typeName));
}

}  // namespace engine
